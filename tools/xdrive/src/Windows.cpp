#include "xdrive/Windows.h"

#include "Native.h"
#include "WindowTree.h"
#include "xdrive/Failure.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <sstream>
#include <utility>

namespace xdrive
{

namespace
{

// Root, window manager frame, client, and one level more should a manager nest its frames.
constexpr int kSearchDepth = 4;

std::string Hex(WindowId window)
{
    std::ostringstream text;
    text << "0x" << std::hex << window;
    return text.str();
}

std::string Quoted(const std::optional<std::string>& text)
{
    return text ? "\"" + *text + "\"" : std::string("(untitled)");
}

bool Viewable(Connection::Native& native, Window window)
{
    ErrorTrap trap(native);
    XWindowAttributes attributes{};
    const Status ok = XGetWindowAttributes(native.display, window, &attributes);
    return !trap.Failed() && ok != 0 && attributes.map_state == IsViewable;
}

std::optional<std::string> NetWmName(Connection::Native& native, Window window)
{
    return StringProperty(native, window, "_NET_WM_NAME", "UTF8_STRING");
}

struct Family
{
    Window parent = 0;
    std::vector<Window> children; // in stacking order, bottom first
};

std::optional<Family> FamilyOf(Connection::Native& native, Window window)
{
    ErrorTrap trap(native);
    Window root = 0;
    Family result;
    Window* children = nullptr;
    unsigned int count = 0;
    const Status ok = XQueryTree(native.display, window, &root, &result.parent, &children, &count);
    const XPtr<Window> owned(children);
    if (trap.Failed() || ok == 0)
    {
        return std::nullopt;
    }
    if (children != nullptr)
    {
        result.children.assign(children, children + count);
    }
    return result;
}

struct Titled
{
    Window window;
    std::string title;
    bool shown;
};

// A window with a _NET_WM_NAME is a client window; below it lie only the program's own
// windows, so the search stops there. A hidden window hides all it holds.
void CollectTitled(Connection::Native& native, Window window, int depth, bool shownOnly,
                   bool parentShown, std::vector<Titled>& found)
{
    const auto tree = FamilyOf(native, window);
    if (!tree)
    {
        return;
    }
    for (const Window child : tree->children)
    {
        const bool shown = parentShown && Viewable(native, child);
        if (shownOnly && !shown)
        {
            continue;
        }
        if (auto name = NetWmName(native, child))
        {
            found.push_back({child, std::move(*name), shown});
        }
        else if (depth > 1)
        {
            CollectTitled(native, child, depth - 1, shownOnly, shown, found);
        }
    }
}

std::vector<Titled> TitledWindows(Connection& connection, bool shownOnly = true)
{
    std::vector<Titled> found;
    auto& native = connection.Xlib();
    CollectTitled(native, native.root, kSearchDepth, shownOnly, true, found);
    return found;
}

bool HasInputFocus(Connection& connection, WindowId window)
{
    auto& native = connection.Xlib();
    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(native.display, &focus, &revertTo);
    // PointerRoot and None are not windows, so they are inside nothing.
    return focus != PointerRoot && focus != None && IsInside(connection, focus, window);
}

} // namespace

std::string DescribeWindow(Connection& connection, WindowId window)
{
    return "window " + Hex(window) + " " + Quoted(NetWmName(connection.Xlib(), window));
}

std::vector<WindowId> FindWindows(Connection& connection, std::string_view wanted)
{
    std::vector<WindowId> result;
    for (const auto& found : TitledWindows(connection))
    {
        if (found.title == wanted)
        {
            result.push_back(found.window);
        }
    }
    return result;
}

std::string DescribeTitledWindows(Connection& connection)
{
    // Hidden windows too: a window that exists but was never mapped is a clue.
    std::string there;
    for (const auto& found : TitledWindows(connection, false))
    {
        there +=
            (there.empty() ? "" : ", ") + Quoted(found.title) + (found.shown ? "" : " (hidden)");
    }
    return there.empty() ? std::string("there was no titled window")
                         : "there were instead: " + there;
}

void WaitUntilGone(Connection& connection, WindowId window, milliseconds timeout)
{
    const auto described = DescribeWindow(connection, window); // while it still has a title
    if (!PollUntil(timeout, [&] { return !IsShown(connection, window); }))
    {
        throw Failure(described + " was still shown after " + std::to_string(timeout.count()) +
                      " ms");
    }
}

bool IsShown(Connection& connection, WindowId window)
{
    return Viewable(connection.Xlib(), window);
}

Rect ClientGeometry(Connection& connection, WindowId window)
{
    auto& native = connection.Xlib();
    ErrorTrap trap(native);
    XWindowAttributes attributes{};
    const Status ok = XGetWindowAttributes(native.display, window, &attributes);
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(native.display, window, native.root, 0, 0, &x, &y, &child);
    if (trap.Failed() || ok == 0)
    {
        throw Failure("window " + Hex(window) + " is gone");
    }
    return {x, y, attributes.width, attributes.height};
}

FrameExtents FrameExtentsOf(Connection& connection, WindowId window)
{
    const auto values = LongProperty(connection.Xlib(), window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (!values || values->size() != 4)
    {
        return {};
    }
    const auto& v = *values;
    return {static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
            static_cast<int>(v[3])};
}

Rect OuterFrame(Connection& connection, WindowId window)
{
    return ClientGeometry(connection, window).GrownBy(FrameExtentsOf(connection, window));
}

std::optional<WindowId> TransientFor(Connection& connection, WindowId window)
{
    auto& native = connection.Xlib();
    ErrorTrap trap(native);
    Window owner = 0;
    const Status present = XGetTransientForHint(native.display, window, &owner);
    if (trap.Failed() || present == 0)
    {
        return std::nullopt;
    }
    return owner;
}

bool IsInside(Connection& connection, WindowId inner, WindowId outer)
{
    auto& native = connection.Xlib();
    Window current = inner;
    while (current != 0)
    {
        if (current == outer)
        {
            return true;
        }
        if (current == native.root)
        {
            return false;
        }
        const auto tree = FamilyOf(native, current);
        current = tree ? tree->parent : 0;
    }
    return false;
}

void WaitForInputFocus(Connection& connection, WindowId window, milliseconds timeout)
{
    if (!PollUntil(timeout, [&] { return HasInputFocus(connection, window); }))
    {
        auto& native = connection.Xlib();
        Window focus = 0;
        int revertTo = 0;
        XGetInputFocus(native.display, &focus, &revertTo);
        throw Failure("the keyboard focus did not come to " + DescribeWindow(connection, window) +
                      " within " + std::to_string(timeout.count()) + " ms; it is on " +
                      DescribeWindow(connection, focus));
    }
}

WindowId WindowAt(Connection& connection, Point rootPoint)
{
    auto& native = connection.Xlib();
    Window current = native.root;
    // Each step goes one level down the tree, which is never this deep.
    for (int level = 0; level < 64; ++level)
    {
        ErrorTrap trap(native);
        int x = 0;
        int y = 0;
        Window child = 0;
        XTranslateCoordinates(native.display, native.root, current, rootPoint.x, rootPoint.y, &x,
                              &y, &child);
        if (trap.Failed() || child == None)
        {
            return current;
        }
        current = child;
    }
    return current;
}

} // namespace xdrive
