#include "Typeface.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace
{

// 굴림 goes by two names, and Linux desktops carry it under neither: these
// faces draw its Korean texts alike.
bool IsGulim(const std::u16string& face)
{
    if (face == u"굴림")
    {
        return true;
    }
    constexpr std::u16string_view latin = u"gulim";
    return std::equal(
        face.begin(), face.end(), latin.begin(), latin.end(),
        [](char16_t a, char16_t b) { return (a >= u'A' && a <= u'Z' ? a - u'A' + u'a' : a) == b; });
}

} // namespace

forms::backend::Typeface forms::TypefaceFor(const Font& font)
{
    backend::Typeface typeface;
    typeface.faces = {font.Name};
    if (IsGulim(font.Name))
    {
        typeface.faces.insert(typeface.faces.end(), {font.Name == u"굴림" ? u"Gulim" : u"굴림",
                                                     u"Baekmuk Gulim", u"NanumGothic"});
    }
    // Negative is the character height, positive the cell height; in 64 bits,
    // so that the lowest height has a size too.
    const std::int64_t height = font.Height;
    typeface.pixelSize = static_cast<int>(std::clamp<std::int64_t>(
        height < 0 ? -height : height, 1, std::numeric_limits<int>::max()));
    typeface.style = font.Style;
    typeface.color = font.Color;
    return typeface;
}
