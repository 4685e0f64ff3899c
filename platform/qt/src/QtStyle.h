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
QFont FontFor(const forms::Font& font);

// A stored colour: one of the system's, through the palette, or BGR bytes.
QColor ColorFor(forms::Color color, const QPalette& palette);

// Gives `widget` the font, drawing its text (in `textRole`) in the font's colour.
void ApplyFont(QWidget& widget, const forms::Font& font, QPalette::ColorRole textRole);

} // namespace qtbackend
