#include "X11FrameExtents.h"

#include "desktop/X11Connection.h"

#include <QWidget>

#include <xcb/xcb.h>

#include <array>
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

// Interns all the names in one round trip to the server.
template <std::size_t N>
std::array<xcb_atom_t, N> Atoms(xcb_connection_t* connection,
                                const std::array<std::string_view, N>& names)
{
    std::array<xcb_intern_atom_cookie_t, N> cookies{};
    for (std::size_t i = 0; i < N; ++i)
    {
        cookies[i] = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(names[i].size()),
                                     names[i].data());
    }
    std::array<xcb_atom_t, N> atoms{};
    for (std::size_t i = 0; i < N; ++i)
    {
        const Reply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr));
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return atoms;
}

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

FrameExtentsRequest::FrameExtentsRequest(QWidget& window) : window_(window)
{
    Ask();
}

void FrameExtentsRequest::Ask()
{
    asked_ = false;
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr)
    {
        return;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto [supportingCheck, extents, request] =
        Atoms<3>(connection,
                 {"_NET_SUPPORTING_WM_CHECK", "_NET_FRAME_EXTENTS", "_NET_REQUEST_FRAME_EXTENTS"});
    if (!Cardinals(connection, root, supportingCheck, XCB_ATOM_WINDOW, 1))
    {
        return;
    }

    windowId_ = static_cast<xcb_window_t>(window_.winId());
    extentsAtom_ = extents;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = windowId_;
    message.type = request;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    asked_ = true;
}

FrameExtents FrameExtentsRequest::WaitForExtents()
{
    if (answer_)
    {
        return *answer_;
    }
    answer_ = FrameExtents{};
    if (asked_ && static_cast<xcb_window_t>(window_.winId()) != windowId_)
    {
        Ask(); // the window was made anew since, and the answer would be the old one's
    }
    xcb_connection_t* connection = X11Connection();
    if (!asked_ || connection == nullptr)
    {
        return *answer_;
    }
    // Usually answered long since; otherwise looked for again each millisecond.
    constexpr int attempts = 400;
    for (int attempt = 0; attempt < attempts; ++attempt)
    {
        if (const auto extents =
                Cardinals(connection, windowId_, extentsAtom_, XCB_ATOM_CARDINAL, 4))
        {
            // The window manager counts screen pixels.
            const double ratio = window_.devicePixelRatioF();
            const auto scaled = [ratio](std::uint32_t pixels) {
                return static_cast<int>(std::lround(static_cast<double>(pixels) / ratio));
            };
            const auto& e = *extents;
            answer_ = FrameExtents{scaled(e[0]), scaled(e[1]), scaled(e[2]), scaled(e[3])};
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return *answer_;
}

} // namespace qtbackend
