#pragma once

#include "forms/backend/Backend.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace qtbackend
{

// The typeface the layer asks for, with every installed face that has Hangul
// behind its own faces.
QFont FontFor(const forms::backend::Typeface& font);

// A layer's colour: one of the system's, through the palette, or its own.
QColor ColorFor(forms::Color color, const QPalette& palette);

// Gives `widget` the font, drawing its text (in `textRole`) in the font's colour.
void ApplyFont(QWidget& widget, const forms::backend::Typeface& font, QPalette::ColorRole textRole);

} // namespace qtbackend
