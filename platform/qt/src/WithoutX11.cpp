#include "NativeDesktop.h"

// A build without X11: Qt reaches an X display, if at all, by itself.
namespace qtbackend
{

std::unique_ptr<NativeDesktop> StartNativeDesktop()
{
    return std::make_unique<NativeDesktop>();
}

std::unique_ptr<X11DisplayHold> HoldX11Display(const std::string&)
{
    // Nothing to check the display with: Qt tries it, and says in one line if it cannot.
    return std::make_unique<X11DisplayHold>();
}

} // namespace qtbackend
