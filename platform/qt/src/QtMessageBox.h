#pragma once

#include <QMessageBox>
#include <QString>

#include <string_view>

namespace qtbackend
{

// Shows a box with one OK button and returns once it is closed. It has no
// owner and blocks nothing: its own event loop keeps every window working, so
// boxes may open inside boxes to any depth. Quitting the program closes it.
// The text is code page 949 bytes; a carriage return breaks a line.
void ShowNestedBox(QMessageBox::Icon icon, const QString& title, std::string_view text);

// Shows a failure the same way, but modal: no other window of the program takes
// input until the box is closed. The program runs on once it is.
void ShowFailureBox(const QString& title, std::string_view text);

// The icon that a message-box style asks for.
QMessageBox::Icon IconForStyle(unsigned int style);

} // namespace qtbackend
