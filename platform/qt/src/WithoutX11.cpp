#include "NativeDesktop.h"

// A build without X11: Qt reaches an X display, if at all, by itself.
namespace qtbackend
{

std::unique_ptr<NativeDesktop> StartNativeDesktop()
{
    return std::make_unique<NativeDesktop>();
}

std::optional<forms::Phrase> ReachDisplay(std::string_view, std::unique_ptr<DisplayHold>&)
{
    // Nothing to check the display with: Qt tries it, and says in one line if it cannot.
    return std::nullopt;
}

} // namespace qtbackend
