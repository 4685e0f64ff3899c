#pragma once

#include "forms/backend/Backend.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace qtbackend
{

// The typeface the layer asks for, its Hangul drawn in the face that fontconfig chooses among
// its faces.
QFont FontFor(const forms::backend::Typeface& font);

// The desktop's font for a message box, its Hangul drawn in the face the main window draws
// it in, so that the box and the window beside it match.
QFont BoxFont(const QWidget* mainWindow);

// A layer's colour: one of the system's, through the palette, or its own.
QColor ColorFor(forms::Color color, const QPalette& palette);

// Gives `widget` the font, drawing its text (in `textRole`) in the font's colour.
void ApplyFont(QWidget& widget, const forms::backend::Typeface& font, QPalette::ColorRole textRole);

} // namespace qtbackend
