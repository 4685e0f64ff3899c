#include "HangulFaces.h"

#include <iterator>
#include <memory>
#include <type_traits>

namespace win32backend
{
namespace
{

struct DcDeleter
{
    void operator()(HDC dc) const noexcept { DeleteDC(dc); }
};
using MemoryDc = std::unique_ptr<std::remove_pointer_t<HDC>, DcDeleter>;

// A device context of the screen's kind with the font selected, for asking about it.
class FontOnDc
{
public:
    explicit FontOnDc(HFONT font)
        : dc_(CreateCompatibleDC(nullptr)),
          previous_(dc_ == nullptr ? nullptr : SelectObject(dc_.get(), font))
    {
    }
    ~FontOnDc()
    {
        if (previous_ != nullptr)
        {
            SelectObject(dc_.get(), previous_);
        }
    }
    FontOnDc(const FontOnDc&) = delete;
    FontOnDc& operator=(const FontOnDc&) = delete;

    HDC Get() const noexcept { return previous_ == nullptr ? nullptr : dc_.get(); }

private:
    MemoryDc dc_;
    HGDIOBJ previous_;
};

int CALLBACK TakeFirstFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD type,
                           LPARAM lParam) noexcept
{
    // Faces for vertical writing start with "@"; a scalable face draws at any height.
    if (font->lfFaceName[0] == L'@' || (type & TRUETYPE_FONTTYPE) == 0)
    {
        return 1;
    }
    *reinterpret_cast<std::wstring*>(lParam) = font->lfFaceName;
    return 0;
}

} // namespace

bool HasHangul(HFONT font)
{
    // The first and the last syllable, and one between.
    const wchar_t syllables[] = {L'\xAC00', L'\xD55C', L'\xD7A3'};
    WORD glyphs[std::size(syllables)] = {};
    const FontOnDc on(font);
    if (on.Get() == nullptr ||
        GetGlyphIndicesW(on.Get(), syllables, static_cast<int>(std::size(syllables)), glyphs,
                         GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR)
    {
        return false;
    }
    for (const WORD glyph : glyphs)
    {
        if (glyph == 0xFFFF)
        {
            return false;
        }
    }
    return true;
}

std::wstring AnyFaceWithHangul()
{
    const MemoryDc dc(CreateCompatibleDC(nullptr));
    std::wstring face;
    if (dc != nullptr)
    {
        LOGFONTW wanted{};
        wanted.lfCharSet = HANGUL_CHARSET;
        EnumFontFamiliesExW(dc.get(), &wanted, &TakeFirstFace, reinterpret_cast<LPARAM>(&face), 0);
    }
    return face;
}

} // namespace win32backend
