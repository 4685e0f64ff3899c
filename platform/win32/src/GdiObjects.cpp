#include "GdiObjects.h"

#include "HangulFaces.h"
#include "WideText.h"

#include <variant>

namespace win32backend
{

namespace
{

FontHandle MakeFace(const forms::backend::Typeface& font, const std::wstring& face, BYTE charset)
{
    // Negative: the character height.
    return FontHandle(CreateFontW(
        -font.pixelSize, 0, 0, 0, (font.style & forms::kBold) != 0 ? FW_BOLD : FW_NORMAL,
        (font.style & forms::kItalic) != 0, (font.style & forms::kUnderline) != 0,
        (font.style & forms::kStrikeOut) != 0, charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
        DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str()));
}

int SystemColorIndex(forms::SystemColor color)
{
    switch (color)
    {
    case forms::SystemColor::Window:
        return COLOR_WINDOW;
    case forms::SystemColor::WindowText:
        return COLOR_WINDOWTEXT;
    case forms::SystemColor::ButtonFace:
        return COLOR_BTNFACE;
    case forms::SystemColor::ButtonText:
        return COLOR_BTNTEXT;
    }
    return COLOR_BTNFACE;
}

} // namespace

FontHandle MakeFont(const forms::backend::Typeface& font)
{
    const std::wstring asked = Wide(font.face);
    FontHandle made = MakeFace(font, asked, DEFAULT_CHARSET);
    if (made == nullptr || HasHangul(made.get()))
    {
        return made;
    }
    // The texts would show as empty boxes. A matching name is no promise of
    // Hangul: a face called 굴림 may be another font under that name, and where
    // none is (on a Windows outside Korea) the font mapper's stand-in is chosen
    // for the system's code page. A face with Hangul stands in instead, at the
    // same height and style: the one the mapper picks for the same request with
    // the Hangul character set, else Malgun Gothic (every Windows since Vista
    // has it), else any installed one, looked for only when the others fail.
    const auto withHangul = [&font](const std::wstring& face) {
        FontHandle standIn = face.empty() ? FontHandle() : MakeFace(font, face, HANGUL_CHARSET);
        if (standIn != nullptr && !HasHangul(standIn.get()))
        {
            standIn.reset();
        }
        return standIn;
    };
    if (FontHandle standIn = withHangul(asked))
    {
        return standIn;
    }
    if (FontHandle standIn = withHangul(L"Malgun Gothic"))
    {
        return standIn;
    }
    if (FontHandle standIn = withHangul(AnyFaceWithHangul()))
    {
        return standIn;
    }
    return made;
}

Brush::Brush(forms::Color color)
{
    if (const auto* rgb = std::get_if<forms::Rgb>(&color))
    {
        own_.reset(CreateSolidBrush(RGB(rgb->red, rgb->green, rgb->blue)));
    }
    else
    {
        system_ = GetSysColorBrush(SystemColorIndex(std::get<forms::SystemColor>(color)));
    }
}

} // namespace win32backend
