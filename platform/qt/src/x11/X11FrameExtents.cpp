#include "X11FrameExtents.h"

#include "X11Connection.h"

#include <QCoreApplication>
#include <QTimer>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace qtbackend
{
namespace
{

// The 32-bit values of a property, if it is set and has `N` of them.
template <std::size_t N>
std::optional<std::array<std::uint32_t, N>>
Cardinals(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    const auto cookie = xcb_get_property(connection, 0, window, property, type, 0, N);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32 ||
        static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) < N * 4U)
    {
        return std::nullopt;
    }
    std::array<std::uint32_t, N> values{};
    std::memcpy(values.data(), xcb_get_property_value(reply.get()), N * 4U);
    return values;
}

xcb_window_t Root(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

} // namespace

void AskForFrameExtents(QWidget& window)
{
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr)
    {
        return;
    }
    const auto [supportingCheck, request] =
        InternAtoms<2>(connection, {"_NET_SUPPORTING_WM_CHECK", "_NET_REQUEST_FRAME_EXTENTS"});
    const xcb_window_t root = Root(connection);
    if (!Cardinals<1>(connection, root, supportingCheck, XCB_ATOM_WINDOW))
    {
        return;
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window.winId());
    message.type = request;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

std::optional<FrameExtents> FrameExtentsInScreenPixels(QWidget& window)
{
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr || !window.testAttribute(Qt::WA_WState_Created))
    {
        return std::nullopt;
    }
    const auto extents =
        Cardinals<4>(connection, static_cast<xcb_window_t>(window.winId()),
                     InternAtom(connection, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL);
    if (!extents)
    {
        return std::nullopt;
    }
    // A frame wider than any screen is no frame a window manager draws.
    const auto pixels = [](std::uint32_t value) {
        return static_cast<int>(std::min<std::uint32_t>(value, 0xFFFF));
    };
    const auto& [left, right, top, bottom] = *extents;
    return FrameExtents{pixels(left), pixels(right), pixels(top), pixels(bottom)};
}

std::optional<FrameExtents> FrameExtentsNow(QWidget& window)
{
    const auto extents = FrameExtentsInScreenPixels(window);
    if (!extents)
    {
        return std::nullopt;
    }
    const double ratio = window.devicePixelRatioF();
    const auto scaled = [ratio](int pixels) {
        return static_cast<int>(std::lround(static_cast<double>(pixels) / ratio));
    };
    return FrameExtents{scaled(extents->left), scaled(extents->right), scaled(extents->top),
                        scaled(extents->bottom)};
}

X11FrameWatch::X11FrameWatch()
{
    if (xcb_connection_t* connection = X11Connection())
    {
        extentsAtom_ = InternAtom(connection, "_NET_FRAME_EXTENTS");
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

X11FrameWatch::~X11FrameWatch()
{
    if (QCoreApplication::instance() != nullptr)
    {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

void X11FrameWatch::WhenKnown(QWidget& window, std::function<void(const FrameExtents&)> onKnown)
{
    if (extentsAtom_ != 0)
    {
        waiting_.push_back(
            {&window, static_cast<std::uint32_t>(window.winId()), std::move(onKnown)});
    }
}

bool X11FrameWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t" || waiting_.empty())
    {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7FU) != XCB_PROPERTY_NOTIFY)
    {
        return false;
    }
    const auto* changed = static_cast<const xcb_property_notify_event_t*>(message);
    if (changed->atom != extentsAtom_)
    {
        return false;
    }
    std::erase_if(waiting_, [](const Waiting& waiting) { return waiting.window.isNull(); });
    const auto found = std::find_if(waiting_.begin(), waiting_.end(), [&](const Waiting& waiting) {
        return waiting.windowId == changed->window;
    });
    if (found == waiting_.end())
    {
        return false;
    }
    // Read once Qt has seen the event too, and never from inside its handling of one.
    QTimer::singleShot(0, found->window.data(),
                       [window = found->window, onKnown = std::move(found->onKnown)] {
                           if (const auto extents = FrameExtentsNow(*window))
                           {
                               onKnown(*extents);
                           }
                       });
    waiting_.erase(found);
    return false;
}

} // namespace qtbackend
