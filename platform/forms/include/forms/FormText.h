#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace forms
{

// A bare name in a layout: clBtnFace, DEFAULT_CHARSET, True, Button1Click.
struct Identifier
{
    std::string name;
    friend bool operator==(const Identifier&, const Identifier&) = default;
};

// A set of names: [fsBold, fsItalic]; [] is the empty set.
struct IdentifierSet
{
    std::vector<std::string> members;
    friend bool operator==(const IdentifierSet&, const IdentifierSet&) = default;
};

// A property's value as written: a 32-bit integer, a text (UTF-16, as stored),
// a name or a set of names.
using Value = std::variant<std::int32_t, std::u16string, Identifier, IdentifierSet>;

struct Property
{
    std::string name; // may be dotted: Font.Height
    Value value;
    int line; // 1-based line of the property's name
};

// One `object Name: TClass ... end` block with its properties and nested objects,
// in the order they are written.
struct ObjectText
{
    std::string name;
    std::string className;
    int line; // 1-based line of the `object` keyword
    std::vector<Property> properties;
    std::vector<ObjectText> children;
};

// Reads one form layout in the stored-form text syntax (the text is UTF-8).
// Any mistake raises EFormError naming `resource` and the line it is on.
ObjectText ReadFormText(std::string_view text, std::string_view resource);

} // namespace forms
