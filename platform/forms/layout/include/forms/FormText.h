#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The layout text: our own small format for a window and what is on it,
// written as UTF-8 (a byte order mark may start it).
//
//   object Form1: TForm1          an object: its name, a colon, its class
//     Caption = 'Hello'#33        a property: Name = value, one a line
//     Font.Style = [fsBold]       a dotted name sets part of a property
//     object Button1: TButton     objects nest inside objects
//       OnClick = Button1Click
//     end
//   end                           every object closes with `end`
//
// A value is one of:
//   - an integer: decimal, with an optional '-', or hexadecimal after '$';
//     it must fit 32 signed bits;
//   - a string: 'quoted' pieces (a doubled '' is one quote) and #NNNNN codes,
//     each one UTF-16 code unit in decimal, written side by side with nothing
//     between them; pieces may also be joined with '+' across lines; it may
//     hold no NUL and no half of a surrogate pair alone, which no window text
//     can carry;
//   - an identifier: a bare name such as clBtnFace, True or Button1Click;
//   - a set of identifiers in square brackets, [] being the empty set.
// Keywords and names ignore the case of ASCII letters. Spaces, tabs and line
// ends separate tokens; an object's header stays on one line, and so does
// each property's name and its '='.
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

// Reads one layout in the text format above. Any mistake raises EFormError
// naming `resource` and the line it is on.
ObjectText ReadFormText(std::string_view text, std::string_view resource);

} // namespace forms
