// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The spin edit's elements: the input a spin button to assistive tools, its step buttons for the pointer.

#include "spin_edit.h"

#include "dom.h"

namespace tavorlin::web {

using emscripten::val;

namespace {

val stepButton(val box, const char* className)
{
    val step = create("div", box);
    step.set("className", val(className));
    setStyle(step, "width", px(form::StepButtonWidth));
    setAttribute(step, "aria-hidden", val("true"));
    // A held finger steps the field; the page does not pan under it.
    setStyle(step, "touchAction", "none");
    return step;
}

} // namespace

SpinEdit::SpinEdit(val parent, const form::SpinEntry& entry)
    : box_(create("div", parent)), input_(create("input", box_, entry.name)),
      up_(stepButton(box_, "step up")), down_(stepButton(box_, "step down"))
{
    box_.set("className", val("spin"));
    place(box_, entry.place);
    input_.set("type", val("text"));
    const std::string start = std::to_string(entry.value);
    input_.set("value", start);
    input_.set("autocomplete", val("off"));
    // A phone's keyboard with digits: the fields take whole numbers.
    input_.set("inputMode", val("numeric"));
    input_.set("spellcheck", val(false));
    setAttribute(input_, "role", val("spinbutton"));
    setAttribute(input_, "aria-labelledby", val(entry.label->name));
    setAttribute(input_, "aria-valuemin", val(entry.minimum));
    setAttribute(input_, "aria-valuemax", val(entry.maximum));
    describeValue(entry.value, start);
    // The text keeps the table's margin from the border and from the step
    // buttons, which lie over the field's right end.
    setStyle(input_, "padding",
             "0 " + px(form::StepButtonWidth + form::FieldTextMargin) + " 0 " + px(form::FieldTextMargin));
}

void SpinEdit::describeValue(int value, const std::string& text) const
{
    setAttribute(input_, "aria-valuenow", val(value));
    setAttribute(input_, "aria-valuetext", val(text));
}

} // namespace tavorlin::web
