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

// Loads every font that a box beside `mainWindow` draws or measures its texts in, for Hangul and
// for Latin letters and digits: its own (BoxFont), the application's, in which it lays out its
// text before it takes its own, and the title font, in which it measures its caption. A font
// first used sorts every installed font once for each script, so that a first box would take
// longer the more fonts the desktop has; loaded beforehand, every box finds them all loaded.
void LoadBoxFonts(const QWidget& mainWindow);

// A layer's colour: one of the system's, through the palette, or its own.
QColor ColorFor(forms::Color color, const QPalette& palette);

// Gives `widget` the font, drawing its text (in `textRole`) in the font's colour. Its Hangul
// is drawn in the face that fontconfig chooses among the font's faces: at once where the
// widget's window shows, or else before anything is drawn in it (GiveHangulFaces), so that a
// font replaced before then is never matched.
void ApplyFont(QWidget& widget, const forms::backend::Typeface& font, QPalette::ColorRole textRole);

// Gives `window`, and each widget in it with a font of its own, the face that fontconfig
// chooses among its font's faces for Hangul, behind them. Called once the window is shown and
// before its widgets are first drawn.
void GiveHangulFaces(QWidget& window);

} // namespace qtbackend
