// SPDX-FileCopyrightText: 2026 The Tavorlin-Bilder developers
// SPDX-License-Identifier: MIT

// Writes the control table as JSON, for the tests in other languages that
// check a window or a document against it: each label, field, the button,
// the group and its items, the picture and the window, with what assistive
// tools read of each, what the picture's description says of the first
// picture, and the Tab order.

#include "form.h"
#include "json_writer.h"

#include <cstdio>
#include <string>

namespace form = tavorlin::form;
namespace json = tavorlin::test_support::json;
using json::list;
using json::quoted;

namespace {

const char* roleName(form::Role role)
{
    // Without a default case a compiler can warn when a role is added and not named here; the
    // return at the end covers a value that matches none.
    switch (role) {
    case form::Role::Window:
        return "window";
    case form::Role::Label:
        return "label";
    case form::Role::Field:
        return "field";
    case form::Role::Button:
        return "button";
    case form::Role::Group:
        return "group";
    case form::Role::Item:
        return "item";
    case form::Role::Picture:
        return "picture";
    }
    return "";
}

std::string accessible(const form::AccessibleText& text)
{
    // Has neither braces around it nor a comma after it: the caller sets it among the members of
    // its own object.
    return "\"accessible\": {\"role\": " + quoted(roleName(text.role)) + ", \"name\": " + quoted(text.name) +
           ", \"description\": " + quoted(text.description) + "}";
}

} // namespace

int main()
{
    using std::to_string;
    std::printf("{\n");
    std::printf("  \"window\": {\"title\": %s, %s},\n", quoted(form::Title).c_str(),
                accessible(form::windowAccessibleText()).c_str());
    list("labels", form::Labels, [](const form::LabelEntry* label) {
        const int field = form::fieldOf(*label);
        return "\"name\": " + quoted(label->name) + ", \"text\": " + quoted(label->text) +
               ", \"field\": " + (field < 0 ? std::string("null") : quoted(form::Spins[field]->name)) + ", " +
               accessible(form::accessibleText(*label));
    });
    list("fields", form::Spins, [](const form::SpinEntry* field) {
        return "\"name\": " + quoted(field->name) + ", \"label\": " + quoted(field->label->name) +
               ", \"minimum\": " + to_string(field->minimum) + ", \"maximum\": " + to_string(field->maximum) +
               ", \"value\": " + to_string(field->value) + ", \"step\": " + to_string(form::FieldStep) +
               ", " + accessible(form::accessibleText(*field));
    });
    std::printf("  \"button\": {\"name\": %s, \"text\": %s, %s},\n", quoted(form::Button1.name).c_str(),
                quoted(form::Button1.text).c_str(), accessible(form::accessibleText(form::Button1)).c_str());
    const form::RadioGroupEntry& group = form::Radiogroup1;
    std::printf("  \"group\": {\"name\": %s, \"caption\": %s, \"selected\": %d, %s, \"items\": [\n",
                quoted(group.name).c_str(), quoted(group.caption).c_str(), group.selected,
                accessible(form::accessibleText(group)).c_str());
    for (int i = 0; i < group.itemCount; ++i)
        std::printf("    {\"caption\": %s, %s}%s\n", quoted(form::itemCaption(i)).c_str(),
                    accessible(form::itemAccessibleText(group, i)).c_str(),
                    i + 1 < group.itemCount ? "," : "");
    std::printf("  ]},\n");
    // The picture's description once the first picture, of the fields' start
    // values and the selected scheme, is shown.
    tavorlin::PictureParameters start;
    for (const form::SpinEntry* field : form::Spins)
        start.*(field->parameter) = field->value;
    start.scheme = group.selected;
    std::printf("  \"picture\": {\"name\": %s, %s, \"shownDescription\": %s},\n",
                quoted(form::Paintbox1.name).c_str(),
                accessible(form::accessibleText(form::Paintbox1)).c_str(),
                quoted(form::pictureDescription(start)).c_str());
    std::printf("  \"tabOrder\": %s\n}\n", json::strings(form::TabOrder).c_str());
    return 0;
}
