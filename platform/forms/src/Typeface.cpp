#include "Typeface.h"

#include <algorithm>
#include <cstdint>
#include <limits>

forms::backend::Typeface forms::TypefaceFor(const Font& font)
{
    backend::Typeface typeface;
    typeface.face = font.Name;
    // Negative is the character height, positive the cell height; in 64 bits,
    // so that the lowest height has a size too.
    const std::int64_t height = font.Height;
    typeface.pixelSize = static_cast<int>(std::clamp<std::int64_t>(
        height < 0 ? -height : height, 1, std::numeric_limits<int>::max()));
    typeface.style = font.Style;
    typeface.color = font.Color;
    return typeface;
}
