#include "GdiObjects.h"

#include "WideText.h"

namespace win32backend
{

FontHandle MakeFont(const forms::Font& font)
{
    const std::wstring name = Wide(font.Name);
    return FontHandle(CreateFontW(
        font.Height, 0, 0, 0, (font.Style & forms::kBold) != 0 ? FW_BOLD : FW_NORMAL,
        (font.Style & forms::kItalic) != 0, (font.Style & forms::kUnderline) != 0,
        (font.Style & forms::kStrikeOut) != 0, font.Charset, OUT_DEFAULT_PRECIS,
        CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, name.c_str()));
}

Brush::Brush(forms::Color color)
{
    if ((color & clSystemColor) != 0)
    {
        system_ = GetSysColorBrush(static_cast<int>(color & 0xFFU));
    }
    else
    {
        own_.reset(
            CreateSolidBrush(RGB(color & 0xFFU, (color >> 8U) & 0xFFU, (color >> 16U) & 0xFFU)));
    }
}

} // namespace win32backend
