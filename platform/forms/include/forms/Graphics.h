#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace forms
{
// A colour: an RGB value, or one of the system's colours, which carry the high byte.
using Color = std::uint32_t;
} // namespace forms

inline constexpr forms::Color clSystemColor = 0xFF000000U;
inline constexpr forms::Color clWindow = clSystemColor | 5U;
inline constexpr forms::Color clWindowText = clSystemColor | 8U;
inline constexpr forms::Color clBtnFace = clSystemColor | 15U;
inline constexpr forms::Color clBtnText = clSystemColor | 18U;
inline constexpr forms::Color clBlack = 0x000000U;
inline constexpr forms::Color clWhite = 0xFFFFFFU;

namespace forms
{

// Character sets a layout may name; the window system's own headers define
// macros of the layout's spellings, so the code spells them its own way.
inline constexpr std::uint8_t kAnsiCharset = 0;
inline constexpr std::uint8_t kDefaultCharset = 1;
inline constexpr std::uint8_t kHangeulCharset = 129;

enum FontStyle : std::uint8_t
{
    kBold = 1U << 0U,
    kItalic = 1U << 1U,
    kUnderline = 1U << 2U,
    kStrikeOut = 1U << 3U,
};

// A rectangle: where it starts, and how wide and high it is.
struct Bounds
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

// Height follows the stored convention: negative is the character height in
// pixels, positive the cell height.
struct Font
{
    std::u16string Name = u"MS Sans Serif";
    int Height = -11;
    forms::Color Color = clWindowText;
    std::uint8_t Charset = kDefaultCharset;
    std::uint8_t Style = 0;
    friend bool operator==(const Font&, const Font&) = default;
};

// The names a stored layout may use for these values.
std::optional<Color> ColorNamed(std::string_view name);
std::optional<std::uint8_t> CharsetNamed(std::string_view name);
std::optional<FontStyle> FontStyleNamed(std::string_view name);

} // namespace forms
