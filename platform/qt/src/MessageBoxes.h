#pragma once

#include "NativeDesktop.h"
#include "forms/backend/Backend.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace qtbackend
{

// What a box is shown among: the program's main window, once there is one, and the window
// system beneath Qt.
struct BoxSurroundings
{
    QPointer<QWidget> mainWindow;
    NativeDesktop& native;
};

// Shows a warning box with one OK button and returns once it is closed, or its window is lost by
// any road. It has no owner and blocks nothing: its own event loop keeps every window working, so
// boxes may open inside boxes to any depth. It opens centred on the monitor of the main
// window. Quitting the program closes it. A carriage return in the text breaks a line.
void ShowNestedBox(const QString& title, const QString& text, const BoxSurroundings& around);

// Shows a failure the same way, but owned by the main window, which takes no input until the
// box is closed; boxes already open can still be read and closed. The program runs on once
// it is.
void ShowFailureBox(const QString& title, const QString& text, const BoxSurroundings& around);

} // namespace qtbackend
