#pragma once

#include <QMessageBox>
#include <QString>

namespace qtbackend
{

// Shows a box with one OK button and returns once it is closed. It has no
// owner and blocks nothing: its own event loop keeps every window working, so
// boxes may open inside boxes to any depth. Quitting the program closes it.
void ShowNestedBox(QMessageBox::Icon icon, const QString& title, const QString& text);

// The icon that a message-box style asks for.
QMessageBox::Icon IconForStyle(unsigned int style);

} // namespace qtbackend
