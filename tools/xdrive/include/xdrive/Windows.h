#pragma once

#include "xdrive/Connection.h"
#include "xdrive/Geometry.h"
#include "xdrive/Poll.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xdrive
{

// Queries on the client windows that programs show: the windows carrying a _NET_WM_NAME,
// whether a window manager has put a frame around them or not. A window that has been
// destroyed or unmapped counts as not shown; none of these calls fails on it.

// Every shown window with exactly this UTF-8 title, in stacking order from the bottom.
std::vector<WindowId> FindWindows(Connection& connection, std::string_view title);

// Waits until the window is destroyed or hidden; throws Failure if it is still shown.
void WaitUntilGone(Connection& connection, WindowId window, milliseconds timeout);

bool IsShown(Connection& connection, WindowId window);

// The client area in root coordinates; throws Failure when the window is gone.
Rect ClientGeometry(Connection& connection, WindowId window);

// _NET_FRAME_EXTENTS as the window manager set it; all zero with no window manager.
FrameExtents FrameExtentsOf(Connection& connection, WindowId window);

// The client area with the window manager's frame around it, in root coordinates.
Rect OuterFrame(Connection& connection, WindowId window);

// WM_TRANSIENT_FOR: the window this one belongs to, if it names one.
std::optional<WindowId> TransientFor(Connection& connection, WindowId window);

// Waits until the keyboard focus is on this window or inside it.
void WaitForInputFocus(Connection& connection, WindowId window, milliseconds timeout);

} // namespace xdrive
