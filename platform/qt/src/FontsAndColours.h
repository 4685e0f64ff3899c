#pragma once

#include "forms/backend/Backend.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace qtbackend
{

// The desktop's font for a message box, its Hangul drawn in the face the main window draws
// it in, so that the box and the window beside it match.
QFont BoxFont(const QWidget* mainWindow);

// A layer's colour: one of the system's, through the palette, or its own.
QColor ColorFor(forms::Color color, const QPalette& palette);

// Gives `widget` the font, drawing its text (in `textRole`) in the font's colour. Its Hangul
// is drawn in the face that fontconfig chooses among the font's faces: at once where the
// widget's window shows, or else as it shows (GiveHangulFaces), so that a font replaced before
// then is never matched.
void ApplyFont(QWidget& widget, const forms::backend::Typeface& font, QPalette::ColorRole textRole);

// Gives `window`, and each widget in it with a font of its own, the face that fontconfig
// chooses among its font's faces for Hangul, behind them. Called as the window shows.
void GiveHangulFaces(QWidget& window);

} // namespace qtbackend
