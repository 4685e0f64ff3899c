#pragma once

#include "forms/Graphics.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace qtbackend
{

// The font a stored layout names, with Korean fallbacks for 굴림, which no
// Linux font carries under that name.
QFont FontFor(const TFont& font);

// A stored colour: one of the system's, through the palette, or BGR bytes.
QColor ColorFor(TColor color, const QPalette& palette);

// Gives `widget` the font, drawing its text (in `textRole`) in the font's colour.
void ApplyFont(QWidget& widget, const TFont& font, QPalette::ColorRole textRole);

} // namespace qtbackend
