#include "X11Desktop.h"

#include "X11Connection.h"
#include "X11DialogType.h"
#include "X11ScreenPixels.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace qtbackend
{

void X11Desktop::AskForFrame(QWidget& window)
{
    AskForFrameExtents(window);
}

std::optional<FrameExtents> X11Desktop::FrameNow(QWidget& window)
{
    return FrameExtentsNow(window);
}

void X11Desktop::WhenFrameKnown(QWidget& window, std::function<void(const FrameExtents&)> onKnown)
{
    frames_.WhenKnown(window, std::move(onKnown));
}

bool X11Desktop::PlaceInScreenPixels(QWidget& window, const QRect& outer)
{
    return qtbackend::PlaceInScreenPixels(window, outer);
}

void X11Desktop::AnnounceAsDialog(const QWidget& window)
{
    AnnounceX11Dialog(window);
}

void X11Desktop::Watch(QWidget& window, std::function<void()> onLost)
{
    loss_.Watch(window, std::move(onLost));
}

void X11Desktop::StopWatching(const QWidget& window)
{
    loss_.StopWatching(window);
}

std::unique_ptr<NativeDesktop> StartNativeDesktop()
{
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr)
    {
        return std::make_unique<NativeDesktop>();
    }
    // Every atom the parts below ask for, in the one round trip that the first would take alone,
    // before the main window is mapped: a box then waits on none.
    InternAtoms<8>(connection,
                   {"_NET_FRAME_EXTENTS", "_NET_SUPPORTING_WM_CHECK", "_NET_REQUEST_FRAME_EXTENTS",
                    "UTF8_STRING", "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DIALOG",
                    "_NET_WM_WINDOW_TYPE_NORMAL", "_MOTIF_WM_HINTS"});
    return std::make_unique<X11Desktop>();
}

namespace
{

class X11Hold final : public DisplayHold
{
public:
    explicit X11Hold(xcb_connection_t* connection) : connection_(connection) {}
    ~X11Hold() override { xcb_disconnect(connection_); }
    X11Hold(const X11Hold&) = delete;
    X11Hold& operator=(const X11Hold&) = delete;

private:
    xcb_connection_t* connection_;
};

} // namespace

std::optional<forms::Phrase> ReachDisplay(std::string_view platform,
                                          std::unique_ptr<DisplayHold>& held)
{
    // Offscreen and the rest answer for themselves; where none is named, Qt starts on X11.
    if (!platform.empty() && !platform.starts_with("xcb"))
    {
        return std::nullopt;
    }
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr)
    {
        return forms::Phrase("No display to show the window on: DISPLAY is not set.");
    }
    if (*display == '\0')
    {
        return forms::Phrase("No display to show the window on: DISPLAY is empty.");
    }
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    if (xcb_connection_has_error(connection) != 0)
    {
        xcb_disconnect(connection);
        return forms::Phrase("Cannot connect to the display \"%1\".",
                             {forms::Phrase::Verbatim(display)});
    }
    held = std::make_unique<X11Hold>(connection);
    return std::nullopt;
}

} // namespace qtbackend
