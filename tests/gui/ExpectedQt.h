#pragma once

#include "expected/Program.h"

#include <QRect>
#include <QString>

#include <string_view>

// What the program shows (expected/Program.h), in Qt's terms.

inline QString ToQString(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline QRect ToQRect(const geometry::Rect& r)
{
    return {r.x, r.y, r.width, r.height};
}
