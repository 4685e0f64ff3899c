#include "forms/Graphics.h"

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
        if (key == name)
        {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<TColor> ColorNamed(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, TColor>, 6> colors{{
        {"clWindow", clWindow},
        {"clWindowText", clWindowText},
        {"clBtnFace", clBtnFace},
        {"clBtnText", clBtnText},
        {"clBlack", clBlack},
        {"clWhite", clWhite},
    }};
    return Lookup(colors, name);
}

std::optional<std::uint8_t> CharsetNamed(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, std::uint8_t>, 3> charsets{{
        {"ANSI_CHARSET", ANSI_CHARSET},
        {"DEFAULT_CHARSET", DEFAULT_CHARSET},
        {"HANGEUL_CHARSET", HANGEUL_CHARSET},
    }};
    return Lookup(charsets, name);
}

std::optional<TFontStyle> FontStyleNamed(std::string_view name)
{
    static constexpr std::array<std::pair<std::string_view, TFontStyle>, 4> styles{{
        {"fsBold", fsBold},
        {"fsItalic", fsItalic},
        {"fsUnderline", fsUnderline},
        {"fsStrikeOut", fsStrikeOut},
    }};
    return Lookup(styles, name);
}
