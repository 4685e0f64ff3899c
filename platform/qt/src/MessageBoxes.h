#pragma once

#include "desktop/X11WindowLoss.h"

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <string_view>

namespace qtbackend
{

// What a box is shown among: the program's main window, once there is one, and the watch on
// windows that other clients destroy.
struct BoxSurroundings
{
    QPointer<QWidget> mainWindow;
    X11WindowLoss& loss;
};

// Shows a box with one OK button and returns once it is closed, or its window is lost by any
// road. It has no owner and blocks nothing: its own event loop keeps every window working, so
// boxes may open inside boxes to any depth. It opens centred on the monitor of the main
// window. Quitting the program closes it. The text is code page 949 bytes; a carriage return
// breaks a line.
void ShowNestedBox(QMessageBox::Icon icon, const QString& title, std::string_view text,
                   const BoxSurroundings& around);

// Shows a failure the same way, but owned by the main window, which takes no input until the
// box is closed; boxes already open can still be read and closed. The program runs on once
// it is.
void ShowFailureBox(const QString& title, std::string_view text, const BoxSurroundings& around);

// The icon that a message-box style asks for.
QMessageBox::Icon IconForStyle(unsigned int style);

} // namespace qtbackend
