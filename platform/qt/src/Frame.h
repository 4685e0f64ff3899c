#pragma once

#include <optional>

class QWidget;

namespace qtbackend
{

// The frame around a top-level window, in the toolkit's own pixels.
struct FrameExtents
{
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    friend bool operator==(const FrameExtents&, const FrameExtents&) = default;
};

// The frame that Qt draws around `window` itself, as it does on a Wayland compositor that
// leaves the title bar and borders to the program. Known once the window is shown; nothing
// where the window system draws the frame instead, as X11's window managers and the Wayland
// compositors that offer server-side frames do.
std::optional<FrameExtents> DrawnFrameExtents(QWidget& window);

} // namespace qtbackend
