#pragma once

#include "xdrive/Connection.h"
#include "xdrive/Geometry.h"

namespace xdrive
{

// Input goes through XTest, so the program sees the same events a real mouse and keyboard
// would produce, routed by the server and the window manager as theirs would be.

enum class Key
{
    Return,
    Space,
    Escape,
};

// Left click at a point of the window's client area. Throws Failure if the point lies outside
// the client area or another window keeps covering it, since the click would land elsewhere.
void Click(Connection& connection, WindowId window, Point clientPoint);

// Presses and releases the key; it goes to whichever window has the keyboard focus.
void PressKey(Connection& connection, Key key);

// Asks the window to close with WM_DELETE_WINDOW, as a window manager's close button does.
// Throws Failure if the window does not support that protocol.
void RequestClose(Connection& connection, WindowId window);

// Raises the window and gives it the keyboard focus, through the window manager if one runs.
void Activate(Connection& connection, WindowId window);

} // namespace xdrive
