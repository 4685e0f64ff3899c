#pragma once

#include <cstdint>
#include <optional>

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

// The frame the window manager will put around a window, asked before the
// window is shown, so that the outer size can be right from the first paint.
// The question goes out when the window is made and the answer is read when
// it is placed: the window manager answers while the form builds itself,
// instead of the program waiting on it.
class FrameExtentsRequest
{
public:
    // Asks now. No window manager, or no X11 at all, means no frame.
    explicit FrameExtentsRequest(QWidget& window);

    // In the toolkit's own pixels, which differ from the screen's when it
    // scales. Waits a few tenths of a second at most for an answer not yet
    // come; a manager that never answers leaves no frame.
    FrameExtents WaitForExtents();

private:
    void Ask();

    QWidget& window_;
    bool asked_ = false;
    std::uint32_t windowId_ = 0;
    std::uint32_t extentsAtom_ = 0;
    std::optional<FrameExtents> answer_;
};

} // namespace qtbackend
