#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace forms
{

// The system's colours a layout may name. Each backend draws them in its own
// system's colour for the same part.
enum class SystemColor : std::uint8_t
{
    Window,
    WindowText,
    ButtonFace,
    ButtonText,
};

// A colour of a layout's own.
struct Rgb
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

using Color = std::variant<SystemColor, Rgb>;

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

// A font as a layout stores it. Height follows the stored convention: negative
// is the character height in pixels, positive the cell height.
struct Font
{
    std::u16string Name = u"MS Sans Serif";
    int Height = -11;
    forms::Color Color = SystemColor::WindowText;
    std::uint8_t Style = 0;
    friend bool operator==(const Font&, const Font&) = default;
};

} // namespace forms
