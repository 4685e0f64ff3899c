#pragma once

#include "forms/backend/Backend.h"

#include <QMessageBox>
#include <QString>

namespace qtbackend
{

// Shows a box with one OK button and returns once it is closed. It has no
// owner and blocks nothing: its own event loop keeps every window working, so
// boxes may open inside boxes to any depth. Quitting the program closes it.
// A carriage return in the text breaks a line.
void ShowNestedBox(QMessageBox::Icon icon, const QString& title, const QString& text);

// Shows a failure the same way, but modal: no other window of the program takes
// input until the box is closed. The program runs on once it is.
void ShowFailureBox(const QString& title, const QString& text);

// Qt's spelling of the icon the layer asks for.
QMessageBox::Icon IconFor(forms::backend::BoxIcon icon);

} // namespace qtbackend
