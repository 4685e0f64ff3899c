#pragma once

#include "forms/Graphics.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace qtbackend
{

// The font a stored layout names, its Hangul drawn in the face that fontconfig chooses for
// that name.
QFont FontFor(const forms::Font& font);

// The desktop's font for a message box, its Hangul drawn in the face the main window draws
// it in, so that the box and the window beside it match.
QFont BoxFont(const QWidget* mainWindow);

// A stored colour: one of the system's, through the palette, or BGR bytes.
QColor ColorFor(forms::Color color, const QPalette& palette);

// Gives `widget` the font, drawing its text (in `textRole`) in the font's colour.
void ApplyFont(QWidget& widget, const forms::Font& font, QPalette::ColorRole textRole);

} // namespace qtbackend
