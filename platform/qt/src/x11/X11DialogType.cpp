#include "X11DialogType.h"

#include "X11Connection.h"

#include <QWindow>

#include <array>
#include <cstdint>

namespace qtbackend
{

void AnnounceX11Dialog(const QWidget& window)
{
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr || window.windowHandle() == nullptr)
    {
        return;
    }
    const auto [typeAtom, dialog, normal, motifHints] =
        InternAtoms<4>(connection, {"_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_DIALOG",
                                    "_NET_WM_WINDOW_TYPE_NORMAL", "_MOTIF_WM_HINTS"});
    // The normal type after it, for window managers that know no dialogs.
    const std::array<xcb_atom_t, 2> types = {dialog, normal};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.windowHandle()->winId()), typeAtom,
                        XCB_ATOM_ATOM, 32, static_cast<std::uint32_t>(types.size()), types.data());
    // What Motif's hints say may be done to it: moved and closed, never resized, minimised or
    // maximised. Its frame: a border, a title and the window menu.
    constexpr std::uint32_t kGivenFunctionsAndDecorations = 0x1 | 0x2;
    constexpr std::uint32_t kMoveAndClose = 0x4 | 0x20;
    constexpr std::uint32_t kBorderTitleAndMenu = 0x2 | 0x8 | 0x10;
    const std::array<std::uint32_t, 5> motif = {kGivenFunctionsAndDecorations, kMoveAndClose,
                                                kBorderTitleAndMenu, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.windowHandle()->winId()), motifHints,
                        motifHints, 32, static_cast<std::uint32_t>(motif.size()), motif.data());
    xcb_flush(connection);
}

} // namespace qtbackend
