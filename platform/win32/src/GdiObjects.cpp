#include "GdiObjects.h"

#include "HangulFaces.h"
#include "WideText.h"

namespace win32backend
{

namespace
{

FontHandle MakeFace(const forms::Font& font, const std::wstring& face, BYTE charset)
{
    return FontHandle(CreateFontW(
        font.Height, 0, 0, 0, (font.Style & forms::kBold) != 0 ? FW_BOLD : FW_NORMAL,
        (font.Style & forms::kItalic) != 0, (font.Style & forms::kUnderline) != 0,
        (font.Style & forms::kStrikeOut) != 0, charset, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
        DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str()));
}

} // namespace

FontHandle MakeFont(const forms::Font& font)
{
    const std::wstring asked = Wide(font.Name);
    FontHandle made = MakeFace(font, asked, font.Charset);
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
