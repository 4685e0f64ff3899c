#pragma once

#include "forms/Graphics.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace forms
{

// The character sets a layout may name. The window system's own headers define
// macros of the layout's spellings, so the code spells them its own way.
enum class Charset : std::uint8_t
{
    Ansi,
    Default,
    Hangeul,
};

// The names a stored layout may use for colours, character sets and font
// styles, matched as every name in a layout is, ignoring case.
std::optional<Color> ColorNamed(std::string_view name);
std::optional<Charset> CharsetNamed(std::string_view name);
std::optional<FontStyle> FontStyleNamed(std::string_view name);

} // namespace forms
