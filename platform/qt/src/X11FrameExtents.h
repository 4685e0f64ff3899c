#pragma once

class QWidget;

namespace qtbackend
{

struct FrameExtents
{
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// The frame the window manager will put around `window`, asked before the
// window is shown, so that the outer size can be right from the first paint.
// In the toolkit's own pixels, which differ from the screen's when it scales.
// No window manager, or no X11 at all, means no frame.
FrameExtents RequestFrameExtents(QWidget& window);

} // namespace qtbackend
