#pragma once

#include "Frame.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qtbackend
{

// Asks the window manager which frame it will put around `window`, and returns at once: a
// manager that answers sets the frame before the window is mapped, and some never answer.
// Does nothing without a window manager.
void AskForFrameExtents(QWidget& window);

// The frame the window manager has set for `window`, if it has set one yet.
std::optional<FrameExtents> FrameExtentsNow(QWidget& window);
// The same in the screen's pixels, which the window manager counts.
std::optional<FrameExtents> FrameExtentsInScreenPixels(QWidget& window);

// Tells when the window manager sets a window's frame, which those that never answer the
// question do only once they map the window: the window can then be placed anew before it is
// first drawn.
class X11FrameWatch final : public QAbstractNativeEventFilter
{
public:
    X11FrameWatch();
    ~X11FrameWatch() override;
    X11FrameWatch(const X11FrameWatch&) = delete;
    X11FrameWatch& operator=(const X11FrameWatch&) = delete;

    // onKnown runs once, from the event loop, when the frame of `window` is next set, unless
    // the window is gone by then.
    void WhenKnown(QWidget& window, std::function<void(const FrameExtents&)> onKnown);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Waiting
    {
        QPointer<QWidget> window;
        std::uint32_t windowId;
        std::function<void(const FrameExtents&)> onKnown;
    };
    std::uint32_t extentsAtom_ = 0;
    std::vector<Waiting> waiting_;
};

} // namespace qtbackend
