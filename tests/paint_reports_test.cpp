// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Which of the platform's reports of a part of the window are paint requests, as sequences of facts.

#include "paint_reports.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tavorlin::PaintReports;
using tavorlin::Rect;
using tavorlin::Region;

constexpr tavorlin::Size Box{810, 665};
constexpr Rect WholeBox{0, 0, 810, 665};
// The window in the paint box's pixels: Panel3 lies left of it.
constexpr Rect WholeWindow{-161, 0, 810, 665};
constexpr Rect Part{250, 150, 450, 270};

enum class Fact { Painted, ShownOutsidePaint, OtherWindowActive };

struct Happened {
    Fact fact;
    Rect clip; // what a paint request drew
};

// What happened, in order; then a report of `reported`, and the part to
// repaint (empty: the report repeats the last paint).
struct ReportCase {
    const char* name;
    std::vector<Happened> before;
    Rect reported;
    Rect repainted;
};

const Happened PaintedAll{Fact::Painted, WholeBox};
const Happened ShownOutside{Fact::ShownOutsidePaint, {}};
const Happened OtherWindow{Fact::OtherWindowActive, {}};

class Reports : public testing::TestWithParam<ReportCase> {};

TEST_P(Reports, RepaintWhatMayShowSomethingElseThanTheLastPaint)
{
    const ReportCase& c = GetParam();
    PaintReports reports;
    for (const Happened& h : c.before) {
        switch (h.fact) {
        case Fact::Painted:
            reports.painted(h.clip);
            break;
        case Fact::ShownOutsidePaint:
            reports.shownOutsidePaint();
            break;
        case Fact::OtherWindowActive:
            reports.otherWindowActive();
            break;
        }
    }
    const Region repaint = reports.toRepaint(c.reported, Box);
    EXPECT_EQ(repaint.rects(), Region(c.repainted).rects());
}

// clang-format off
const ReportCase reportCases[] = {
    // Mapping, resizing or activating the window reports all of it again.
    {"WholeBoxAfterItsPaint", {PaintedAll}, WholeBox, {}},
    {"WholeWindowAfterThePaintOfTheBox", {PaintedAll}, WholeWindow, {}},
    {"WholeWindowAfterAnotherWindow", {PaintedAll, OtherWindow}, WholeWindow, {}},
    {"WholeWindowAfterAPartialPaint", {{Fact::Painted, Part}}, WholeWindow, WholeBox},
    {"WholeWindowAfterAPictureOutsidePaint", {PaintedAll, ShownOutside}, WholeWindow, WholeBox},
    {"WholeWindowBeforeAnyPaint", {}, WholeWindow, WholeBox},
    // A part: the one a resize added, drawn by then, or one uncovered.
    {"PartAfterThePaintOfTheBox", {PaintedAll}, Part, {}},
    {"PartUncoveredAfterAnotherWindow", {PaintedAll, OtherWindow}, Part, Part},
    {"PartAfterAPictureOutsidePaint", {PaintedAll, ShownOutside}, Part, Part},
    {"PartBeyondTheLastPaint", {{Fact::Painted, {0, 0, 400, 300}}}, {300, 200, 500, 400}, {300, 200, 500, 400}},
    {"PartInsideTheLastPaint", {{Fact::Painted, {0, 0, 400, 300}}}, {100, 100, 200, 200}, {}},
    {"APaintSinceAnotherWindow", {PaintedAll, OtherWindow, PaintedAll}, Part, {}},
    {"ThePanelsPartIsLeftOut", {PaintedAll, OtherWindow}, {-61, 300, 100, 350}, {0, 300, 100, 350}},
    {"OnlyThePanel", {PaintedAll, OtherWindow}, {-150, 10, -10, 300}, {}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Sequences, Reports, testing::ValuesIn(reportCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(Reports, AnLShapedReportKeepsItsRectangles)
{
    PaintReports reports;
    reports.painted(WholeBox);
    reports.otherWindowActive();
    Region l;
    l.add(Rect{100, 100, 400, 160});
    l.add(Rect{100, 160, 160, 500});
    EXPECT_EQ(reports.toRepaint(l, Box).rects(), l.rects());
}

} // namespace
