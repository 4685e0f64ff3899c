#include "FormInProcess.h"

#include <cwchar>
#include <string>
#include <vector>

namespace inprocess
{
namespace
{

class ButtonFonts : public FormInProcess
{
};

// The characters of the text that the font has no glyph of its own for.
std::wstring Missing(HFONT font, const std::wstring& text)
{
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    std::vector<WORD> glyphs(text.size());
    const DWORD done = GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()),
                                        glyphs.data(), GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(dc, previous);
    DeleteDC(dc);
    if (done == GDI_ERROR)
    {
        return text;
    }
    std::wstring missing;
    for (std::size_t at = 0; at < text.size(); ++at)
    {
        if (glyphs[at] == 0xFFFF)
        {
            missing += text[at];
        }
    }
    return missing;
}

std::wstring FaceOf(HFONT font)
{
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return face;
}

// Whatever faces are installed, each button draws its own caption with glyphs
// of the font it really uses: never the empty boxes of a face without Hangul,
// not even of one called 굴림. Where 굴림 is installed with Hangul, it is that
// face, at the layout's height.
TEST_F(ButtonFonts, EachButtonsOwnFontHasEveryCharacterOfItsCaption)
{
    // The script says whether this run's Wine has a face called 굴림.
    wchar_t gulim[16] = {};
    GetEnvironmentVariableW(L"CLASSDEMO_GULIM", gulim, 16);
    const HDC screen = GetDC(nullptr);
    const int pixelsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    for (const HWND button : buttons_)
    {
        const std::wstring caption = TextOf(button);
        SCOPED_TRACE(caption);
        ASSERT_FALSE(caption.empty());
        const auto font = reinterpret_cast<HFONT>(SendMessageW(button, WM_GETFONT, 0, 0));
        ASSERT_NE(font, nullptr) << "the button draws in the system's font";
        EXPECT_EQ(Missing(font, caption), L"") << "drawn in " << FaceOf(font);
        LOGFONTW asked{};
        ASSERT_NE(GetObjectW(font, sizeof asked, &asked), 0);
        EXPECT_EQ(asked.lfHeight, -MulDiv(12, pixelsPerInch, 96));
        if (std::wcscmp(gulim, L"installed") == 0)
        {
            EXPECT_EQ(FaceOf(font), L"굴림");
        }
    }
}

} // namespace
} // namespace inprocess
