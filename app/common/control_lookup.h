// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

#pragma once

// Which toolkit control a name of the table means, and which control of the table a toolkit handle is.

#include "form.h"
#include "input.h"

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace tavorlin {

// A front-end feeds it the handles of the controls it built, each with the
// control of the table it belongs to; a control may have several (a field's
// editor and its buttons), the first fed being the one that takes the focus.
// `Handle` is the toolkit's handle; a default-made one is no control. `Same`
// tells whether two handles are one control.
template <typename Handle, typename Same = std::equal_to<Handle>>
class ControlLookup {
public:
    void addField(int field, Handle handle) { controls_.push_back({std::move(handle), Kind::Field, field}); }
    void addButton(Handle handle) { controls_.push_back({std::move(handle), Kind::Button, 0}); }
    void addItem(int item, Handle handle) { controls_.push_back({std::move(handle), Kind::Item, item}); }

    // The handle that takes the focus for a name of form::TabOrder: the group
    // at its selected item, a field at its editor.
    Handle focusTarget(std::string_view name, int selectedItem) const
    {
        if (name == form::Radiogroup1.name)
            return first(Kind::Item, selectedItem);
        if (name == form::Button1.name)
            return first(Kind::Button, 0);
        for (int i = 0; i < form::FieldCount; ++i)
            if (name == form::Spins[i]->name)
                return first(Kind::Field, i);
        return Handle{};
    }

    // What `handle` is as an input's target: a field (at any of its
    // handles), the button, an item; the window for a handle of none.
    Target targetOf(const Handle& handle) const
    {
        if (const Control* control = find(handle)) {
            switch (control->kind) {
            case Kind::Field:
                return {tavorlin::Control::Field, control->index};
            case Kind::Button:
                return {tavorlin::Control::Button, 0};
            case Kind::Item:
                return {tavorlin::Control::Item, control->index};
            }
        }
        return {};
    }
    // The handle that takes the focus for a target: a field's editor, the
    // button, an item; none for the window.
    Handle focusTarget(const Target& target) const
    {
        switch (target.control) {
        case tavorlin::Control::Field:
        case tavorlin::Control::StepUp:
        case tavorlin::Control::StepDown:
            return first(Kind::Field, target.index);
        case tavorlin::Control::Button:
            return first(Kind::Button, 0);
        case tavorlin::Control::Item:
            return first(Kind::Item, target.index);
        case tavorlin::Control::Window:
        case tavorlin::Control::PaintBox:
            break;
        }
        return Handle{};
    }

private:
    enum class Kind { Field, Button, Item };
    struct Control {
        Handle handle;
        Kind kind;
        int index;
    };

    const Control* find(const Handle& handle) const
    {
        for (const Control& control : controls_)
            if (Same{}(control.handle, handle))
                return &control;
        return nullptr;
    }
    Handle first(Kind kind, int index) const
    {
        for (const Control& control : controls_)
            if (control.kind == kind && control.index == index)
                return control.handle;
        return Handle{};
    }

    std::vector<Control> controls_;
};

} // namespace tavorlin
