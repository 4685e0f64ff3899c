#include "xdrive/Input.h"

#include "Native.h"
#include "WindowTree.h"
#include "xdrive/Failure.h"
#include "xdrive/Poll.h"
#include "xdrive/Windows.h"

#include <X11/extensions/XTest.h>

#include <algorithm>
#include <sstream>

namespace xdrive
{

namespace
{

constexpr milliseconds kUncoverTimeout{2000};

// The key's name as libxdo looks it up: the X keysym name.
const char* KeyName(Key key)
{
    switch (key)
    {
    case Key::Return:
        return "Return";
    case Key::Space:
        return "space";
    case Key::Escape:
        return "Escape";
    }
    return "";
}

void RequireXTest(Connection::Native& native)
{
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (XTestQueryExtension(native.display, &eventBase, &errorBase, &major, &minor) == False)
    {
        throw Failure("the X server has no XTEST extension to send input with");
    }
}

void SendClientMessage(Connection::Native& native, Window target, Window about,
                       const std::string& type, long mask, std::initializer_list<long> data)
{
    XClientMessageEvent message{};
    message.type = ClientMessage;
    message.window = about;
    message.message_type = native.AtomNamed(type);
    message.format = 32;
    std::copy(data.begin(), data.end(), message.data.l);
    XEvent event{};
    event.xclient = message;
    XSendEvent(native.display, target, False, mask, &event);
}

} // namespace

void Click(Connection& connection, WindowId window, Point clientPoint)
{
    auto& native = connection.Xlib();
    RequireXTest(native);
    const Rect client = ClientGeometry(connection, window);
    const Point at{client.x + clientPoint.x, client.y + clientPoint.y};
    std::ostringstream where;
    where << "point " << clientPoint << " of " << DescribeWindow(connection, window);
    if (!client.Contains(at))
    {
        throw Failure(where.str() + " lies outside its client area " +
                      (std::ostringstream() << client).str());
    }
    // A window that has just gone may leave its frame on the screen a moment longer, as a
    // person would see it fade before clicking; one that stays is in the way for real.
    WindowId under = 0;
    if (!PollUntil(kUncoverTimeout, [&] {
            under = WindowAt(connection, at);
            return IsInside(connection, under, window);
        }))
    {
        throw Failure(where.str() + " is covered by " + DescribeWindow(connection, under));
    }
    // CURRENTWINDOW makes libxdo send through XTest rather than to one window.
    if (xdo_move_mouse(native.xdo, at.x, at.y, native.screen) != XDO_SUCCESS ||
        xdo_click_window(native.xdo, CURRENTWINDOW, Button1) != XDO_SUCCESS)
    {
        throw Failure("cannot click " + where.str());
    }
    XSync(native.display, False);
}

void PressKey(Connection& connection, Key key)
{
    auto& native = connection.Xlib();
    RequireXTest(native);
    if (xdo_send_keysequence_window(native.xdo, CURRENTWINDOW, KeyName(key), 0) != XDO_SUCCESS)
    {
        throw Failure(std::string("cannot press the key ") + KeyName(key));
    }
    XSync(native.display, False);
}

void RequestClose(Connection& connection, WindowId window)
{
    auto& native = connection.Xlib();
    ErrorTrap trap(native);
    Atom* protocols = nullptr;
    int count = 0;
    const Status ok = XGetWMProtocols(native.display, window, &protocols, &count);
    const XPtr<Atom> owned(protocols);
    const Atom deleteWindow = native.AtomNamed("WM_DELETE_WINDOW");
    const bool acceptsDelete =
        ok != 0 && protocols != nullptr &&
        std::find(protocols, protocols + count, deleteWindow) != protocols + count;
    if (trap.Failed() || !acceptsDelete)
    {
        throw Failure(DescribeWindow(connection, window) +
                      " does not accept WM_DELETE_WINDOW, so it cannot be asked to close");
    }
    SendClientMessage(native, window, window, "WM_PROTOCOLS", NoEventMask,
                      {static_cast<long>(deleteWindow), CurrentTime});
    if (trap.Failed())
    {
        throw Failure(DescribeWindow(connection, window) + " went away before it could be closed");
    }
}

void Activate(Connection& connection, WindowId window)
{
    auto& native = connection.Xlib();
    if (WindowManagerRunning(native))
    {
        // Source 2 says a pager asks, which EWMH managers honour without focus-stealing checks.
        SendClientMessage(native, native.root, window, "_NET_ACTIVE_WINDOW",
                          SubstructureRedirectMask | SubstructureNotifyMask, {2, CurrentTime, 0});
    }
    else
    {
        XRaiseWindow(native.display, window);
        XSetInputFocus(native.display, window, RevertToParent, CurrentTime);
    }
    XSync(native.display, False);
}

} // namespace xdrive
