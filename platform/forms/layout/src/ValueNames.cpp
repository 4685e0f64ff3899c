#include "ValueNames.h"

#include "forms/SameName.h"

#include <array>
#include <utility>

namespace
{

template <class T, std::size_t N>
std::optional<T> Lookup(const std::array<std::pair<std::string_view, T>, N>& table,
                        std::string_view name)
{
    for (const auto& [key, value] : table)
    {
        if (forms::SameName(key, name))
        {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<forms::Color> forms::ColorNamed(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, forms::Color>, 6> colors{{
        {"clWindow", forms::SystemColor::Window},
        {"clWindowText", forms::SystemColor::WindowText},
        {"clBtnFace", forms::SystemColor::ButtonFace},
        {"clBtnText", forms::SystemColor::ButtonText},
        {"clBlack", forms::Rgb{0, 0, 0}},
        {"clWhite", forms::Rgb{255, 255, 255}},
    }};
    return Lookup(colors, name);
}

std::optional<forms::Charset> forms::CharsetNamed(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, forms::Charset>, 3> charsets{{
        {"ANSI_CHARSET", forms::Charset::Ansi},
        {"DEFAULT_CHARSET", forms::Charset::Default},
        {"HANGEUL_CHARSET", forms::Charset::Hangeul},
    }};
    return Lookup(charsets, name);
}

std::optional<forms::FontStyle> forms::FontStyleNamed(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, forms::FontStyle>, 4> styles{{
        {"fsBold", forms::kBold},
        {"fsItalic", forms::kItalic},
        {"fsUnderline", forms::kUnderline},
        {"fsStrikeOut", forms::kStrikeOut},
    }};
    return Lookup(styles, name);
}
