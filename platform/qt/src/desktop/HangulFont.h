#pragma once

#include <QStringList>

#include <string>

namespace qtbackend
{

// The families to draw the program's Korean texts with: those asked for, and when none of
// them is installed, every installed family that has Hangul, so that any such font draws
// rather than none.
QStringList WithHangulFallback(const QStringList& families);

// Says once, on standard error, when no installed font has Hangul: every Korean text would
// show as empty boxes. Names the package that brings the font closest to the original look.
void WarnIfNoFontHasHangul(const std::string& programName);

} // namespace qtbackend
