#pragma once

#include "X11FrameExtents.h"

#include <optional>

class QWidget;

namespace qtbackend
{

// The frame that Qt draws around `window` itself, as it does on Wayland, where the compositor
// leaves the title bar and borders to the program. Known once the window is shown; nothing
// where the window system draws the frame instead, as X11's window managers do.
std::optional<FrameExtents> DrawnFrameExtents(QWidget& window);

} // namespace qtbackend
