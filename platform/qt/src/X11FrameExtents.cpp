#include "X11FrameExtents.h"

#include "X11Connection.h"

#include <QWidget>

#include <xcb/xcb.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

namespace qtbackend
{
namespace
{

struct FreeReply
{
    void operator()(void* reply) const noexcept { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

// The 32-bit values of a property, if it is set and has at least `count` of them.
std::optional<std::vector<std::uint32_t>> Cardinals(xcb_connection_t* connection,
                                                    xcb_window_t window, xcb_atom_t property,
                                                    xcb_atom_t type, std::uint32_t count)
{
    const auto cookie = xcb_get_property(connection, 0, window, property, type, 0, count);
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, cookie, nullptr));
    if (!reply || reply->format != 32 ||
        static_cast<std::uint32_t>(xcb_get_property_value_length(reply.get())) < count * 4U)
    {
        return std::nullopt;
    }
    std::vector<std::uint32_t> values(count);
    std::memcpy(values.data(), xcb_get_property_value(reply.get()), count * 4U);
    return values;
}

} // namespace

FrameExtents RequestFrameExtents(QWidget& window)
{
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr)
    {
        return {};
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;

    if (!Cardinals(connection, root, InternAtom(connection, "_NET_SUPPORTING_WM_CHECK"),
                   XCB_ATOM_WINDOW, 1))
    {
        return {};
    }

    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_atom_t extentsAtom = InternAtom(connection, "_NET_FRAME_EXTENTS");
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = InternAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);

    // The window manager answers by setting the property; a few tenths of a
    // second is plenty, and a manager that never answers leaves no frame.
    for (int attempt = 0; attempt < 40; ++attempt)
    {
        if (const auto extents = Cardinals(connection, id, extentsAtom, XCB_ATOM_CARDINAL, 4))
        {
            // The window manager counts screen pixels.
            const double ratio = window.devicePixelRatioF();
            const auto scaled = [ratio](std::uint32_t pixels) {
                return static_cast<int>(std::lround(static_cast<double>(pixels) / ratio));
            };
            const auto& e = *extents;
            return {scaled(e[0]), scaled(e[1]), scaled(e[2]), scaled(e[3])};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {};
}

} // namespace qtbackend
