#include "Native.h"

#include <X11/Xatom.h>

#include <chrono>

namespace xdrive
{

// EWMH: a running window manager names a window of its own on the root, and that window names
// itself, so a property left behind by a manager that has gone does not count.
bool WindowManagerRunning(Connection::Native& native)
{
    const auto check = LongProperty(native, native.root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    if (!check || check->size() != 1)
    {
        return false;
    }
    const auto self = static_cast<Window>(check->front());
    const auto echo = LongProperty(native, self, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    return echo && echo->size() == 1 && static_cast<Window>(echo->front()) == self;
}

namespace
{

// A window of the driver's own, destroyed when done with.
class ProbeWindow
{
public:
    explicit ProbeWindow(Connection::Native& native)
        : native_(native),
          window_(XCreateSimpleWindow(native.display, native.root, 0, 0, 1, 1, 0, 0, 0))
    {
    }
    ~ProbeWindow()
    {
        XDestroyWindow(native_.display, window_);
        XSync(native_.display, False);
    }
    ProbeWindow(const ProbeWindow&) = delete;
    ProbeWindow& operator=(const ProbeWindow&) = delete;

    Window Get() const { return window_; }

private:
    Connection::Native& native_;
    Window window_;
};

bool Managed(Connection::Native& native, Window window)
{
    const Atom wmState = native.AtomNamed("WM_STATE");
    return LongProperty(native, window, "WM_STATE", wmState).has_value();
}

} // namespace

bool WindowManagerManagesNewWindows(Connection::Native& native, milliseconds timeout)
{
    // A manager that has announced itself may still drop a map request that comes before its
    // event loop runs, so the request is repeated now and then until the window is framed.
    constexpr milliseconds retryInterval{300};
    ProbeWindow probe(native);
    auto nextMap = Clock::now();
    return PollUntil(timeout, [&] {
        if (Managed(native, probe.Get()))
        {
            return true;
        }
        if (Clock::now() >= nextMap)
        {
            XUnmapWindow(native.display, probe.Get());
            XMapWindow(native.display, probe.Get());
            XFlush(native.display);
            nextMap = Clock::now() + retryInterval;
        }
        return false;
    });
}

} // namespace xdrive
