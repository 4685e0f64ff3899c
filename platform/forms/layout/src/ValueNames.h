#pragma once

#include "forms/Graphics.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace forms
{

// The names a stored layout may use for colours, character sets and font
// styles, matched as every name in a layout is, ignoring case.
std::optional<Color> ColorNamed(std::string_view name);
std::optional<std::uint8_t> CharsetNamed(std::string_view name);
std::optional<FontStyle> FontStyleNamed(std::string_view name);

} // namespace forms
