#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A colour: an RGB value, or one of the system's colours, which carry the high byte.
using TColor = std::uint32_t;
inline constexpr TColor clSystemColor = 0xFF000000U;
inline constexpr TColor clWindow = clSystemColor | 5U;
inline constexpr TColor clWindowText = clSystemColor | 8U;
inline constexpr TColor clBtnFace = clSystemColor | 15U;
inline constexpr TColor clBtnText = clSystemColor | 18U;
inline constexpr TColor clBlack = 0x000000U;
inline constexpr TColor clWhite = 0xFFFFFFU;

inline constexpr std::uint8_t ANSI_CHARSET = 0;
inline constexpr std::uint8_t DEFAULT_CHARSET = 1;
inline constexpr std::uint8_t HANGEUL_CHARSET = 129;

enum TFontStyle : std::uint8_t
{
    fsBold = 1U << 0U,
    fsItalic = 1U << 1U,
    fsUnderline = 1U << 2U,
    fsStrikeOut = 1U << 3U,
};

// Height follows the stored convention: negative is the character height in
// pixels, positive the cell height.
struct TFont
{
    std::u16string Name = u"MS Sans Serif";
    int Height = -11;
    TColor Color = clWindowText;
    std::uint8_t Charset = DEFAULT_CHARSET;
    std::uint8_t Style = 0;
    friend bool operator==(const TFont&, const TFont&) = default;
};

// The names a stored layout may use for these values.
std::optional<TColor> ColorNamed(std::string_view name);
std::optional<std::uint8_t> CharsetNamed(std::string_view name);
std::optional<TFontStyle> FontStyleNamed(std::string_view name);
