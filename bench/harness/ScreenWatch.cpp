#include "ScreenWatch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <poll.h>
#include <set>
#include <stdexcept>
#include <thread>

namespace bench
{

namespace
{

// Windows of the measured programs come and go at any moment, so a query on one may fail with
// BadWindow; on the watch's own connection that is an answer, not a fault. Errors on other
// connections go on to whoever handled them before.
Display* watchedDisplay = nullptr;
XErrorHandler previousHandler = nullptr;

int IgnoreWatchErrors(Display* display, XErrorEvent* error)
{
    if (display == watchedDisplay || previousHandler == nullptr)
    {
        return 0;
    }
    return previousHandler(display, error);
}

bool Intersects(const Rect& a, const Rect& b)
{
    return !a.Intersection(b).Empty();
}

} // namespace

struct ScreenWatch::Native
{
    Display* display = nullptr;
    Window root = 0;
    int damageEventBase = 0;
    ::Damage damageHandle = 0;
    Atom netWmName = 0;
    Atom utf8String = 0;
    std::map<Window, Window> clientOfFrame;
    // Wine's virtual desktops: one window on the root that holds a program's top-level windows
    // as its own children, watched as the root is.
    std::set<Window> desktops;

    bool IsTopLevelEvent(Window parent) const
    {
        return parent == root || desktops.contains(parent);
    }
    std::deque<ShownWindow> shown; // a deque, so that references handed out stay valid
    std::vector<ScreenChange> damage;
    Clock::time_point lastDamage{};

    std::string TitleOf(Window window) const
    {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        std::string title;
        if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8String, &type,
                               &format, &items, &after, &data) == Success &&
            data != nullptr && format == 8)
        {
            title.assign(reinterpret_cast<const char*>(data), items);
        }
        if (data != nullptr)
        {
            XFree(data);
        }
        return title;
    }

    std::optional<Rect> AreaOf(Window window) const
    {
        XWindowAttributes attributes{};
        Window child = 0;
        int x = 0;
        int y = 0;
        if (XGetWindowAttributes(display, window, &attributes) == 0 ||
            XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child) == False)
        {
            return std::nullopt;
        }
        return Rect{x, y, attributes.width, attributes.height};
    }

    Window ParentOf(Window window) const
    {
        Window treeRoot = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        const bool asked = XQueryTree(display, window, &treeRoot, &parent, &children, &count) != 0;
        if (children != nullptr)
        {
            XFree(children);
        }
        return asked ? parent : 0;
    }

    // The client a top-level window frames. kwin puts the client in a window of its own inside
    // the frame, so the window it was reparented into may lie deeper than the frame itself.
    Window ClientOf(Window top) const
    {
        for (const auto& [parent, client] : clientOfFrame)
        {
            for (Window w = parent; w != 0 && w != root; w = ParentOf(w))
            {
                if (w == top)
                {
                    return client;
                }
            }
        }
        return top;
    }

    void OnMapped(Window top, Clock::time_point at)
    {
        const auto frame = clientOfFrame.find(top);
        const Window client = frame == clientOfFrame.end() ? ClientOf(top) : frame->second;
        std::string title = TitleOf(client);
        if (title.empty())
        {
            return; // the window manager's own, or a program's untitled helper window
        }
        if (title.ends_with(" - Wine desktop"))
        {
            XSelectInput(display, client, SubstructureNotifyMask);
            desktops.insert(client);
        }
        const auto clientArea = AreaOf(client);
        const auto outerArea = AreaOf(top);
        if (!clientArea || !outerArea)
        {
            return; // gone again already
        }
        shown.push_back({client, top, std::move(title), at, *clientArea, *outerArea, false});
    }

    // A window manager may move a frame once it has mapped it (kwin does, as it places it).
    void OnMoved(Window top)
    {
        for (auto& window : shown)
        {
            if (window.top == top && !window.gone)
            {
                const auto clientArea = AreaOf(window.client);
                const auto outerArea = AreaOf(top);
                if (clientArea && outerArea)
                {
                    window.clientArea = *clientArea;
                    window.outerArea = *outerArea;
                }
            }
        }
    }

    void OnHidden(Window top)
    {
        for (auto& window : shown)
        {
            if (window.top == top || window.client == top)
            {
                window.gone = true;
            }
        }
    }

    void Handle(const XEvent& event, Clock::time_point at)
    {
        if (event.type == damageEventBase + XDamageNotify)
        {
            const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
            damage.push_back(
                {at, {notify.area.x, notify.area.y, notify.area.width, notify.area.height}});
            lastDamage = at;
            return;
        }
        switch (event.type)
        {
        case ReparentNotify:
            if (event.xreparent.event == root && event.xreparent.parent != root)
            {
                clientOfFrame[event.xreparent.parent] = event.xreparent.window;
            }
            break;
        case MapNotify:
            if (IsTopLevelEvent(event.xmap.event))
            {
                OnMapped(event.xmap.window, at);
            }
            break;
        case ConfigureNotify:
            if (IsTopLevelEvent(event.xconfigure.event))
            {
                OnMoved(event.xconfigure.window);
            }
            break;
        case UnmapNotify:
            if (IsTopLevelEvent(event.xunmap.event))
            {
                OnHidden(event.xunmap.window);
            }
            break;
        case DestroyNotify:
            if (IsTopLevelEvent(event.xdestroywindow.event))
            {
                OnHidden(event.xdestroywindow.window);
                clientOfFrame.erase(event.xdestroywindow.window);
            }
            break;
        default:
            break;
        }
    }
};

ScreenWatch::ScreenWatch(const std::string& displayName) : native_(std::make_unique<Native>())
{
    auto& n = *native_;
    n.display = XOpenDisplay(displayName.c_str());
    if (n.display == nullptr)
    {
        throw std::runtime_error("cannot connect to the X server on " + displayName);
    }
    watchedDisplay = n.display;
    static const XErrorHandler installed = [] {
        previousHandler = XSetErrorHandler(IgnoreWatchErrors);
        return previousHandler;
    }();
    static_cast<void>(installed);

    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (XDamageQueryExtension(n.display, &n.damageEventBase, &errorBase) == False ||
        XTestQueryExtension(n.display, &errorBase, &errorBase, &major, &minor) == False)
    {
        XCloseDisplay(n.display);
        throw std::runtime_error("the X server on " + displayName +
                                 " lacks the DAMAGE or XTEST extension");
    }
    n.root = XDefaultRootWindow(n.display);
    n.netWmName = XInternAtom(n.display, "_NET_WM_NAME", False);
    n.utf8String = XInternAtom(n.display, "UTF8_STRING", False);
    XSelectInput(n.display, n.root, SubstructureNotifyMask);
    // The root's damage takes in every window on it: a change anywhere on screen is reported,
    // each drawing request as its own rectangle.
    n.damageHandle = XDamageCreate(n.display, n.root, XDamageReportRawRectangles);
    XSync(n.display, False);
}

ScreenWatch::~ScreenWatch()
{
    XDamageDestroy(native_->display, native_->damageHandle);
    XCloseDisplay(native_->display);
    watchedDisplay = nullptr;
}

bool ScreenWatch::PumpOnce(Clock::time_point deadline)
{
    auto& n = *native_;
    if (XPending(n.display) == 0)
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
        if (left.count() <= 0)
        {
            return false;
        }
        pollfd waiting{ConnectionNumber(n.display), POLLIN, 0};
        const int timeoutMs = static_cast<int>((left.count() + 999) / 1000);
        if (::poll(&waiting, 1, timeoutMs) <= 0)
        {
            return false;
        }
    }
    while (XPending(n.display) != 0)
    {
        XEvent event{};
        XNextEvent(n.display, &event);
        n.Handle(event, Clock::now());
    }
    return true;
}

const ShownWindow* ScreenWatch::Shown(std::string_view title, Clock::time_point since) const
{
    for (const auto& window : native_->shown)
    {
        if (window.title == title && window.mappedAt >= since)
        {
            return &window;
        }
    }
    return nullptr;
}

const ShownWindow& ScreenWatch::WaitShown(std::string_view title, Clock::time_point since,
                                          milliseconds timeout)
{
    const ShownWindow* found = nullptr;
    PumpUntil(Clock::now() + timeout, [&] { return (found = Shown(title, since)) != nullptr; });
    if (found == nullptr)
    {
        throw std::runtime_error("no window titled \"" + std::string(title) + "\" within " +
                                 std::to_string(timeout.count()) + " ms");
    }
    return *found;
}

std::optional<Clock::time_point> ScreenWatch::FirstDamage(const Rect& area,
                                                          Clock::time_point since) const
{
    for (const auto& change : native_->damage)
    {
        if (change.at >= since && Intersects(change.area, area))
        {
            return change.at;
        }
    }
    return std::nullopt;
}

std::optional<Clock::time_point> ScreenWatch::WaitQuiet(const Rect& area, Clock::time_point since,
                                                        milliseconds quiet, milliseconds timeout)
{
    auto& n = *native_;
    const auto giveUp = Clock::now() + timeout;
    const auto lastInArea = [&]() -> std::optional<Clock::time_point> {
        for (auto change = n.damage.rbegin(); change != n.damage.rend(); ++change)
        {
            if (change->at < since)
            {
                break;
            }
            if (Intersects(change->area, area))
            {
                return change->at;
            }
        }
        return std::nullopt;
    };
    for (;;)
    {
        const auto quietUntil = std::max(n.lastDamage, since) + quiet;
        const auto now = Clock::now();
        // Quiet only counts once the area has been drawn at all.
        if (now >= quietUntil && lastInArea())
        {
            return lastInArea();
        }
        if (now >= giveUp)
        {
            return lastInArea();
        }
        PumpOnce(now >= quietUntil ? giveUp : std::min(quietUntil, giveUp));
    }
}

void ScreenWatch::Settle(milliseconds quiet, milliseconds timeout)
{
    auto& n = *native_;
    const auto start = Clock::now();
    const auto giveUp = start + timeout;
    for (;;)
    {
        const auto quietUntil = std::max(n.lastDamage, start) + quiet;
        const auto now = Clock::now();
        if (now >= quietUntil)
        {
            return;
        }
        if (now >= giveUp)
        {
            throw std::runtime_error("the screen kept changing for " +
                                     std::to_string(timeout.count()) + " ms");
        }
        PumpOnce(std::min(quietUntil, giveUp));
    }
}

bool ScreenWatch::HasFocus(unsigned long client)
{
    auto& n = *native_;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(n.display, &focus, &revert);
    while (focus != 0 && focus != PointerRoot && focus != n.root)
    {
        if (focus == client)
        {
            return true;
        }
        Window rootOfTree = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(n.display, focus, &rootOfTree, &parent, &children, &count) == 0)
        {
            return false;
        }
        if (children != nullptr)
        {
            XFree(children);
        }
        focus = parent;
    }
    return false;
}

void ScreenWatch::WaitFocus(unsigned long client, milliseconds timeout)
{
    const auto giveUp = Clock::now() + timeout;
    while (!HasFocus(client))
    {
        if (Clock::now() >= giveUp)
        {
            throw std::runtime_error("the window never got the keyboard focus");
        }
        PumpOnce(Clock::now() + milliseconds(1));
    }
}

void ScreenWatch::WaitGone(const ShownWindow& window, milliseconds timeout)
{
    if (!PumpUntil(Clock::now() + timeout, [&] { return window.gone; }))
    {
        throw std::runtime_error("the window \"" + window.title + "\" did not close within " +
                                 std::to_string(timeout.count()) + " ms");
    }
}

void ScreenWatch::RequestClose(unsigned long client)
{
    auto& n = *native_;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = client;
    event.xclient.message_type = XInternAtom(n.display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(n.display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(n.display, client, False, NoEventMask, &event);
    XFlush(n.display);
}

void ScreenWatch::MovePointer(Point rootPoint)
{
    XTestFakeMotionEvent(native_->display, -1, rootPoint.x, rootPoint.y, CurrentTime);
    XFlush(native_->display);
}

void ScreenWatch::Click()
{
    XTestFakeButtonEvent(native_->display, 1, True, CurrentTime);
    XTestFakeButtonEvent(native_->display, 1, False, CurrentTime);
    XFlush(native_->display);
}

void ScreenWatch::PressKey(Key key)
{
    const KeySym symbol = key == Key::Return ? XK_Return : XK_space;
    const auto code = XKeysymToKeycode(native_->display, symbol);
    XTestFakeKeyEvent(native_->display, code, True, CurrentTime);
    XTestFakeKeyEvent(native_->display, code, False, CurrentTime);
    XFlush(native_->display);
}

void ScreenWatch::ForgetHistory()
{
    native_->shown.clear();
    native_->damage.clear();
}

void ScreenWatch::StartAfresh()
{
    XSync(native_->display, False);
    while (XPending(native_->display) != 0)
    {
        XEvent event{};
        XNextEvent(native_->display, &event);
    }
    ForgetHistory();
    native_->lastDamage = {};
}

} // namespace bench
