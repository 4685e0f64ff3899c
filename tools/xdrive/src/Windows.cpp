#include "xdrive/Windows.h"

#include "Native.h"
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
constexpr int searchDepth = 4;

std::string hex(WindowId window)
{
    std::ostringstream text;
    text << "0x" << std::hex << window;
    return text.str();
}

std::string quoted(const std::optional<std::string>& text)
{
    return text ? "\"" + *text + "\"" : std::string("(untitled)");
}

bool viewable(Connection::Native& native, Window window)
{
    ErrorTrap trap(native);
    XWindowAttributes attributes{};
    const Status ok = XGetWindowAttributes(native.display, window, &attributes);
    return !trap.failed() && ok != 0 && attributes.map_state == IsViewable;
}

std::optional<std::string> netWmName(Connection::Native& native, Window window)
{
    return stringProperty(native, window, "_NET_WM_NAME", "UTF8_STRING");
}

struct Family
{
    Window parent = 0;
    std::vector<Window> children; // in stacking order, bottom first
};

std::optional<Family> family(Connection::Native& native, Window window)
{
    ErrorTrap trap(native);
    Window root = 0;
    Family result;
    Window* children = nullptr;
    unsigned int count = 0;
    const Status ok = XQueryTree(native.display, window, &root, &result.parent, &children, &count);
    const XPtr<Window> owned(children);
    if (trap.failed() || ok == 0)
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
void collectTitled(Connection::Native& native, Window window, int depth, bool shownOnly,
                   bool parentShown, std::vector<Titled>& found)
{
    const auto tree = family(native, window);
    if (!tree)
    {
        return;
    }
    for (const Window child : tree->children)
    {
        const bool shown = parentShown && viewable(native, child);
        if (shownOnly && !shown)
        {
            continue;
        }
        if (auto name = netWmName(native, child))
        {
            found.push_back({child, std::move(*name), shown});
        }
        else if (depth > 1)
        {
            collectTitled(native, child, depth - 1, shownOnly, shown, found);
        }
    }
}

std::vector<Titled> titledWindows(Connection& connection, bool shownOnly = true)
{
    std::vector<Titled> found;
    auto& native = connection.native();
    collectTitled(native, native.root, searchDepth, shownOnly, true, found);
    return found;
}

std::string describe(Connection& connection, WindowId window)
{
    return "window " + hex(window) + " " + quoted(title(connection, window));
}

} // namespace

std::vector<WindowId> findWindows(Connection& connection, std::string_view wanted)
{
    std::vector<WindowId> result;
    for (const auto& found : titledWindows(connection))
    {
        if (found.title == wanted)
        {
            result.push_back(found.window);
        }
    }
    return result;
}

std::string describeTitledWindows(Connection& connection)
{
    // Hidden windows too: a window that exists but was never mapped is a clue.
    std::string there;
    for (const auto& found : titledWindows(connection, false))
    {
        there +=
            (there.empty() ? "" : ", ") + quoted(found.title) + (found.shown ? "" : " (hidden)");
    }
    return there.empty() ? std::string("there was no titled window")
                         : "there were instead: " + there;
}

void waitUntilGone(Connection& connection, WindowId window, milliseconds timeout)
{
    const auto name = title(connection, window);
    if (!pollUntil(timeout, [&] { return !isShown(connection, window); }))
    {
        throw Failure("window " + hex(window) + " " + quoted(name) + " was still shown after " +
                      std::to_string(timeout.count()) + " ms");
    }
}

bool isShown(Connection& connection, WindowId window)
{
    return viewable(connection.native(), window);
}

std::optional<std::string> title(Connection& connection, WindowId window)
{
    return netWmName(connection.native(), window);
}

Rect clientGeometry(Connection& connection, WindowId window)
{
    auto& native = connection.native();
    ErrorTrap trap(native);
    XWindowAttributes attributes{};
    const Status ok = XGetWindowAttributes(native.display, window, &attributes);
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(native.display, window, native.root, 0, 0, &x, &y, &child);
    if (trap.failed() || ok == 0)
    {
        throw Failure("window " + hex(window) + " is gone");
    }
    return {x, y, attributes.width, attributes.height};
}

FrameExtents frameExtents(Connection& connection, WindowId window)
{
    const auto values =
        longProperty(connection.native(), window, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (!values || values->size() != 4)
    {
        return {};
    }
    const auto& v = *values;
    return {static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
            static_cast<int>(v[3])};
}

Rect outerFrame(Connection& connection, WindowId window)
{
    return clientGeometry(connection, window).grownBy(frameExtents(connection, window));
}

std::optional<WindowId> transientFor(Connection& connection, WindowId window)
{
    auto& native = connection.native();
    ErrorTrap trap(native);
    Window owner = 0;
    const Status present = XGetTransientForHint(native.display, window, &owner);
    if (trap.failed() || present == 0)
    {
        return std::nullopt;
    }
    return owner;
}

bool isInside(Connection& connection, WindowId inner, WindowId outer)
{
    auto& native = connection.native();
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
        const auto tree = family(native, current);
        current = tree ? tree->parent : 0;
    }
    return false;
}

bool hasInputFocus(Connection& connection, WindowId window)
{
    auto& native = connection.native();
    Window focus = 0;
    int revertTo = 0;
    XGetInputFocus(native.display, &focus, &revertTo);
    // PointerRoot and None are not windows, so they are inside nothing.
    return focus != PointerRoot && focus != None && isInside(connection, focus, window);
}

void waitForInputFocus(Connection& connection, WindowId window, milliseconds timeout)
{
    if (!pollUntil(timeout, [&] { return hasInputFocus(connection, window); }))
    {
        auto& native = connection.native();
        Window focus = 0;
        int revertTo = 0;
        XGetInputFocus(native.display, &focus, &revertTo);
        throw Failure("the keyboard focus did not come to " + describe(connection, window) +
                      " within " + std::to_string(timeout.count()) + " ms; it is on " +
                      describe(connection, focus));
    }
}

WindowId windowAt(Connection& connection, Point rootPoint)
{
    auto& native = connection.native();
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
        if (trap.failed() || child == None)
        {
            return current;
        }
        current = child;
    }
    return current;
}

} // namespace xdrive
