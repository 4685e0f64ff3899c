#include "OtherClient.h"

#include "xdrive/Failure.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

namespace e2e
{
namespace
{

struct CloseDisplay
{
    void operator()(Display* display) const { XCloseDisplay(display); }
};

std::unique_ptr<Display, CloseDisplay> Open(const std::string& displayName)
{
    std::unique_ptr<Display, CloseDisplay> display(XOpenDisplay(displayName.c_str()));
    if (!display)
    {
        throw xdrive::Failure("cannot connect to the X server on display " + displayName);
    }
    return display;
}

} // namespace

void DestroyWindow(const std::string& displayName, xdrive::WindowId window)
{
    const auto display = Open(displayName);
    XDestroyWindow(display.get(), window);
    XSync(display.get(), False);
}

std::optional<std::string> NetWmName(const std::string& displayName, xdrive::WindowId window)
{
    const auto display = Open(displayName);
    const Atom utf8 = XInternAtom(display.get(), "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* bytes = nullptr;
    if (XGetWindowProperty(display.get(), window, XInternAtom(display.get(), "_NET_WM_NAME", False),
                           0, 4096, False, utf8, &type, &format, &count, &after,
                           &bytes) != Success ||
        bytes == nullptr)
    {
        return std::nullopt;
    }
    std::string name(reinterpret_cast<const char*>(bytes), count);
    XFree(bytes);
    if (type != utf8 || format != 8)
    {
        return std::nullopt;
    }
    return name;
}

std::optional<std::string> WmNameAsUtf8(const std::string& displayName, xdrive::WindowId window)
{
    const auto display = Open(displayName);
    XTextProperty property{};
    if (XGetWMName(display.get(), window, &property) == 0)
    {
        return std::nullopt;
    }
    char** list = nullptr;
    int count = 0;
    const int converted = Xutf8TextPropertyToTextList(display.get(), &property, &list, &count);
    XFree(property.value);
    if (converted < Success || count < 1)
    {
        return std::nullopt;
    }
    std::string text = list[0];
    XFreeStringList(list);
    return text;
}

} // namespace e2e
