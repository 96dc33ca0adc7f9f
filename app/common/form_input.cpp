// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// The window's inputs: what each key, click, turn of the wheel and change of the focus does.

#include "form_core.h"

#include "form_rules.h"
#include "front_end.h"

#include <optional>
#include <string>
#include <string_view>

namespace tavorlin {

void FormCore::buttonClicked()
{
    handle([this] { Button1Click(PictureNews::Announced); });
}

void FormCore::itemChosen(int item)
{
    if (item < 0 || item >= form::Radiogroup1.itemCount)
        return;
    handle([&] {
        frontEnd_.markSelected(item);
        if (item == selectedItem_)
            return;
        selectedItem_ = item;
        Button1Click(PictureNews::Announced);
    });
}

void FormCore::itemArrowPressed(int item, Key key)
{
    const form::Arrow arrow = key == Key::Up     ? form::Arrow::Up
                              : key == Key::Down ? form::Arrow::Down
                              : key == Key::Left ? form::Arrow::Left
                                                 : form::Arrow::Right;
    const int next = form::Radiogroup1.neighbour(item, form::itemSteps(arrow));
    handle([&] { frontEnd_.focusControl({Control::Item, next}); });
    itemChosen(next);
}

void FormCore::fieldStepped(int field, int direction)
{
    const form::SpinEntry& entry = *form::Spins[field];
    handle([&] {
        frontEnd_.setFieldText(field,
                               std::to_string(steppedValue(frontEnd_.fieldText(field), entry, direction)));
        // Typing right after a step replaces the value.
        frontEnd_.selectFieldText(field);
        describeField(field);
    });
}

void FormCore::fieldLeft(int field)
{
    wheel_.fieldLeft();
    handle([&] {
        if (const std::optional<int> inRange =
                valueOnLeaving(frontEnd_.fieldText(field), *form::Spins[field]))
            frontEnd_.setFieldText(field, std::to_string(*inRange));
        describeField(field);
    });
}

void FormCore::describeField(int field)
{
    const std::string text = frontEnd_.fieldText(field);
    frontEnd_.describeFieldValue(field, spinValue(text, *form::Spins[field]), text);
}

namespace {

// The control of form::TabOrder a target belongs to, by name; "" for none.
std::string_view tabName(const Target& target)
{
    switch (target.control) {
    case Control::Field:
    case Control::StepUp:
    case Control::StepDown:
        return form::Spins[target.index]->name;
    case Control::Button:
        return form::Button1.name;
    case Control::Item:
        return form::Radiogroup1.name;
    case Control::Window:
    case Control::PaintBox:
        break;
    }
    return {};
}

bool isField(const Target& target)
{
    return (target.control == Control::Field || target.control == Control::StepUp ||
            target.control == Control::StepDown) &&
           target.index >= 0 && target.index < form::FieldCount;
}

bool isItem(const Target& target)
{
    return target.control == Control::Item && target.index >= 0 && target.index < form::Radiogroup1.itemCount;
}

bool isArrow(Key key) { return key == Key::Up || key == Key::Down || key == Key::Left || key == Key::Right; }

} // namespace

void FormCore::tabPressed(const Target& from, bool backwards)
{
    const std::string_view next = form::tabNeighbour(tabName(from), backwards);
    Target to{Control::Item, selectedItem_};
    if (next == form::Button1.name)
        to = {Control::Button, 0};
    for (int i = 0; i < form::FieldCount; ++i)
        if (next == form::Spins[i]->name)
            to = {Control::Field, i};
    handle([&] {
        frontEnd_.focusControl(to);
        // A field reached by Tab shows its text selected, so that typing
        // replaces it.
        if (to.control == Control::Field)
            frontEnd_.selectFieldText(to.index);
    });
}

Outcome FormCore::keyInField(int field, const Input& event)
{
    const KeyInField rule = tavorlin::keyInField(event.key, event.alt);
    switch (rule.effect) {
    case KeyEffect::Edit:
        return Outcome::ToControl;
    case KeyEffect::Step:
        fieldStepped(field, rule.steps);
        return Outcome::Taken;
    case KeyEffect::Nothing:
        return Outcome::Taken;
    case KeyEffect::Window:
        break;
    }
    // A field takes no Enter: its value is confirmed by leaving it.
    if (event.key == Key::Enter) {
        handle([this] { frontEnd_.beep(); });
        return Outcome::Taken;
    }
    return event.key == Key::Character ? Outcome::ToWindow : Outcome::Taken;
}

Outcome FormCore::keyPressed(const Input& event)
{
    const Target& at = event.target;
    if (event.key == Key::Tab) {
        tabPressed(at, event.shift);
        return Outcome::Taken;
    }
    // Escape has nothing to close or cancel in the window.
    if (event.key == Key::Escape)
        return Outcome::Taken;
    if (isField(at))
        return keyInField(at.index, event);
    if (at.control == Control::Button || isItem(at)) {
        if (event.key == Key::Enter) {
            buttonClicked();
            return Outcome::Taken;
        }
        // The arrows move within the group, and nowhere from the button.
        if (isArrow(event.key)) {
            if (isItem(at))
                itemArrowPressed(at.index, event.key);
            return Outcome::Taken;
        }
        return Outcome::ToControl;
    }
    // Enter with the focus on none of the controls presses nothing.
    return event.key == Key::Enter ? Outcome::Taken : Outcome::ToControl;
}

Outcome FormCore::wheelTurned(const Input& event)
{
    // Only the field that has the focus steps; over anything else the turn
    // is the system's, which scrolls what scrolls.
    const Target& over = event.target;
    if (!isField(over) || !isField(event.focus) || event.focus.index != over.index ||
        event.focus.control != Control::Field)
        return Outcome::ToWindow;
    if (const int step = wheel_.turned(over.index, static_cast<int>(event.amount)))
        fieldStepped(over.index, step);
    // Held here, Ctrl would zoom instead.
    return Outcome::Taken;
}

Outcome FormCore::input(const Input& event)
{
    const Target& at = event.target;
    switch (event.kind) {
    case InputKind::KeyPressed:
        return keyPressed(event);
    case InputKind::WheelTurned:
        return wheelTurned(event);
    case InputKind::StepPressed:
    case InputKind::StepHeld: {
        const bool pressed = event.kind == InputKind::StepPressed;
        if (!isField(at) || at.control == Control::Field || (!pressed && heldStep_ != at))
            return Outcome::ToControl;
        // The focus first: the field it leaves lets go of its own button.
        if (pressed && !(event.focus.control == Control::Field && event.focus.index == at.index))
            handle([&] { frontEnd_.focusControl({Control::Field, at.index}); });
        heldStep_ = at;
        fieldStepped(at.index, at.control == Control::StepUp ? +1 : -1);
        return Outcome::Taken;
    }
    case InputKind::StepReleased:
        heldStep_.reset();
        return Outcome::ToControl;
    case InputKind::Clicked:
        if (at.control == Control::Button) {
            buttonClicked();
            return Outcome::Taken;
        }
        if (isItem(at)) {
            itemChosen(at.index);
            return Outcome::Taken;
        }
        return Outcome::ToControl;
    case InputKind::FocusGained:
        if (userActed_ && at.control != Control::Window && at.control != Control::PaintBox)
            handle([&] { frontEnd_.revealControl(at); });
        return Outcome::ToControl;
    case InputKind::FocusLost:
        if (isField(at)) {
            // A button held stops with its field, and only with its own.
            if (heldStep_ && heldStep_->index == at.index)
                heldStep_.reset();
            fieldLeft(at.index);
        }
        return Outcome::ToControl;
    case InputKind::TextEdited:
        if (isField(at))
            handle([&] { describeField(at.index); });
        return Outcome::ToControl;
    case InputKind::ValueSet:
        if (!isField(at))
            return Outcome::ToControl;
        handle([&] {
            frontEnd_.setFieldText(at.index,
                                   std::to_string(valueSetFromOutside(event.amount, *form::Spins[at.index])));
            describeField(at.index);
        });
        return Outcome::Taken;
    case InputKind::UserActed:
        userActed_ = true;
        return Outcome::ToControl;
    case InputKind::Restored:
    case InputKind::DensityChanged:
        // Another screen, a zoom or coming back into view: every pixel anew,
        // as the platform's own paint requests would.
        return Outcome::Repaint;
    case InputKind::ErrorBoxClosed:
        errorBoxOpen_ = false;
        return Outcome::Taken;
    }
    return Outcome::ToControl;
}

} // namespace tavorlin
