// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The window's own speed: what a person waits for between pressing
// "Zeichnen" or letting go of the window's edge and seeing the new picture.

#include "paint_box.h"
#include "picture_generator.h"
#include "presentation.h"
#include "random_source.h"
#include "spin_edit.h"
#include "tavorlin_application.h"
#include "utavorlin.h"

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr int PanelWidth = 161;
const QSize FullHd(1920, 1080);

// The window, which stops the run at its first error box: a measurement
// that went through one would be worthless.
class MeasuredForm : public tavorlin::qt::TForm1 {
public:
    void showError(const std::string& /*title*/, const std::string& text) override
    {
        std::fprintf(stderr, "error box: %s\n", text.c_str());
        std::abort();
    }
};

tavorlin::qt::TForm1* form = nullptr;

void typeInto(tavorlin::qt::SpinEdit* spin, int value)
{
    spin->findChild<QLineEdit*>()->setText(QString::number(value));
}

// Resizes the window so the paint box gets `box`, and waits for the paint
// request that follows, which is when the new picture is on screen.
bool resizePaintBoxTo(QSize box)
{
    if (form->Paintbox1->size() == box)
        return true;
    const int before = form->generationCount();
    form->resize(box.width() + PanelWidth, box.height());
    // A resize that never paints would hang the run; give up instead.
    for (int i = 0; i < 1000 && form->generationCount() == before; ++i)
        QCoreApplication::processEvents();
    return form->generationCount() != before && form->Paintbox1->size() == box;
}

// (a) The picture core alone: one generation at count 100, 1000 x 1000,
// nothing presented.
void BM_GenerationInCore(benchmark::State& state)
{
    tavorlin::RandomSource rng(1);
    tavorlin::PictureGenerator gen(rng);
    tavorlin::PictureParameters p;
    p.count = 100;
    p.width = 1000;
    p.height = 1000;
    for (auto _ : state) {
        gen.Button1Click(p);
        benchmark::DoNotOptimize(gen.offScreen().image().constBits());
    }
}
BENCHMARK(BM_GenerationInCore)->Unit(benchmark::kMicrosecond);

// The fields at the most a picture can cost and the paint box at 1920 x 1080,
// as the press benchmarks start; false, with the run marked failed, if the
// box did not get there.
bool largestPressAtFullHd(benchmark::State& state)
{
    typeInto(form->Spin1(), 100);
    typeInto(form->Spin2(), 1000);
    typeInto(form->Spin3(), 1000);
    if (resizePaintBoxTo(FullHd))
        return true;
    state.SkipWithError("the paint box did not reach 1920 x 1080");
    return false;
}

// (b) A press of "Zeichnen" with the same values and the paint box at
// 1920 x 1080. The press repaints synchronously, so when click() returns the
// pixels are in the paint box.
void BM_ButtonPress(benchmark::State& state)
{
    if (!largestPressAtFullHd(state))
        return;
    const int before = form->generationCount();
    for (auto _ : state) {
        form->Button1->click();
        benchmark::DoNotOptimize(form->Paintbox1->image().constBits());
    }
    // Every press drew, and the last one is what the paint box holds.
    tavorlin::PixelImage expected;
    tavorlin::composePresentation(form->picture().offScreen().image(), tavorlin::toSize(FullHd), expected);
    if (form->generationCount() - before != state.iterations() ||
        form->Paintbox1->image() != tavorlin::asQImage(expected))
        state.SkipWithError("a press did not put its picture into the paint box");
}
BENCHMARK(BM_ButtonPress)->Unit(benchmark::kMicrosecond);

// (c) A resize that leaves the paint box at 1920 x 1080, until the new
// picture is on screen. It alternates with a size a few pixels smaller so
// that every iteration really resizes.
void BM_ResizeToFullHd(benchmark::State& state)
{
    typeInto(form->Spin1(), 100);
    typeInto(form->Spin2(), 1000);
    typeInto(form->Spin3(), 1000);
    const QSize sizes[] = {FullHd, FullHd - QSize(4, 2)};
    int next = form->Paintbox1->size() == sizes[0] ? 1 : 0;
    for (auto _ : state) {
        if (!resizePaintBoxTo(sizes[next])) {
            state.SkipWithError("a resize did not repaint the paint box");
            return;
        }
        next ^= 1;
    }
}
BENCHMARK(BM_ResizeToFullHd)->Unit(benchmark::kMicrosecond);

// (d) The floor of any presentation: one straight copy of a 1920 x 1080 bitmap.
void BM_CopyFullHd(benchmark::State& state)
{
    QImage source(FullHd, QImage::Format_RGB32);
    source.fill(0xff336699u);
    QImage target(FullHd, QImage::Format_RGB32);
    for (auto _ : state) {
        std::memcpy(target.bits(), source.constBits(), static_cast<std::size_t>(source.sizeInBytes()));
        benchmark::DoNotOptimize(target.constBits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyFullHd)->Unit(benchmark::kMicrosecond);

// Resident memory now, in KiB; -1 where the system does not tell.
double residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    return -1;
}

// (e) The memory over 10,000 presses with the values of (b): resident
// memory after 10, 100, 1,000 and 10,000 of them, as counters, in one run.
// Flat after the first few pictures is the goal.
void BM_MemoryOver10000Presses(benchmark::State& state)
{
    if (!largestPressAtFullHd(state))
        return;
    for (auto _ : state) {
        for (int press = 1; press <= 10000; ++press) {
            form->Button1->click();
            if (press == 10 || press == 100 || press == 1000 || press == 10000)
                state.counters["kib_after_" + std::to_string(press)] = residentKiB();
        }
    }
}
BENCHMARK(BM_MemoryOver10000Presses)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The window is measured, not looked at.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    tavorlin::qt::Application app(argc, argv);
    auto window = std::make_unique<MeasuredForm>();
    form = window.get();
    form->show();
    for (int i = 0; i < 10 && form->generationCount() < 2; ++i)
        QCoreApplication::processEvents();

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
