#include "X11ScreenPixels.h"

#include "X11Connection.h"
#include "X11FrameExtents.h"

#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace qtbackend
{
namespace
{

// WM_NORMAL_HINTS (ICCCM 4.1.2.3): 18 values, the first of them flags.
constexpr std::size_t kSizeHintsValues = 18;
constexpr std::uint32_t kResizeIncrement = 1U << 6;
constexpr std::uint32_t kBaseSize = 1U << 8;

// Qt asks the window manager to size the window in steps of the toolkit's pixels: at one and a
// half or twice the density, two screen pixels, so that a window manager that keeps to the
// steps (openbox does) rounds an odd size down. The steps go; the rest of the hints stay.
void AllowEverySize(xcb_connection_t* connection, xcb_window_t window)
{
    const auto cookie = xcb_get_property(connection, 0, window, XCB_ATOM_WM_NORMAL_HINTS,
                                         XCB_ATOM_WM_SIZE_HINTS, 0, kSizeHintsValues);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply || reply->format != 32 ||
        static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) <
            kSizeHintsValues * 4U)
    {
        return;
    }
    std::array<std::uint32_t, kSizeHintsValues> hints{};
    std::memcpy(hints.data(), xcb_get_property_value(reply.get()), kSizeHintsValues * 4U);
    if ((hints[0] & (kResizeIncrement | kBaseSize)) == 0)
    {
        return;
    }
    hints[0] &= ~(kResizeIncrement | kBaseSize);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, kSizeHintsValues, hints.data());
}

} // namespace

bool PlaceInScreenPixels(QWidget& window, const QRect& outer)
{
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr)
    {
        return false;
    }
    // Made now if it is not yet, as it would be to be shown.
    const auto id = static_cast<xcb_window_t>(window.winId());
    QWindow* handle = window.windowHandle();
    if (handle == nullptr)
    {
        return false;
    }
    // Qt gives a hidden window the geometry it holds only as it maps it, which would undo this:
    // given now, it goes first.
    if (!window.isVisible())
    {
        handle->setGeometry(window.geometry());
    }
    // Qt writes its own steps again as it maps the window: they go once it has.
    if (window.isVisible())
    {
        AllowEverySize(connection, id);
    }
    const FrameExtents frame = FrameExtentsInScreenPixels(window).value_or(FrameExtents{});
    // Counted in 64 bits, then sent as the protocol's fields take them: the place as 16-bit
    // signed numbers, the size as 16-bit unsigned ones of at least 1, each in a 32-bit value.
    const auto field = [](std::int64_t value, std::int64_t least, std::int64_t most) {
        return static_cast<std::uint32_t>(
            static_cast<std::int32_t>(std::clamp(value, least, most)));
    };
    const auto place = [&](std::int64_t value) { return field(value, -32768, 32767); };
    const auto size = [&](std::int64_t value) { return field(value, 1, 65535); };
    const std::array<std::uint32_t, 4> client = {
        place(std::int64_t{outer.x()} + frame.left), place(std::int64_t{outer.y()} + frame.top),
        size(std::int64_t{outer.width()} - frame.left - frame.right),
        size(std::int64_t{outer.height()} - frame.top - frame.bottom)};
    xcb_configure_window(connection, id,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         client.data());
    xcb_flush(connection);
    return true;
}

} // namespace qtbackend
