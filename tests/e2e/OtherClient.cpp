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

std::unique_ptr<Display, CloseDisplay> open(const std::string& displayName)
{
    std::unique_ptr<Display, CloseDisplay> display(XOpenDisplay(displayName.c_str()));
    if (!display)
    {
        throw xdrive::Failure("cannot connect to the X server on display " + displayName);
    }
    return display;
}

} // namespace

void destroyWindow(const std::string& displayName, xdrive::WindowId window)
{
    const auto display = open(displayName);
    XDestroyWindow(display.get(), window);
    XSync(display.get(), False);
}

std::optional<std::string> wmNameAsUtf8(const std::string& displayName, xdrive::WindowId window)
{
    const auto display = open(displayName);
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
