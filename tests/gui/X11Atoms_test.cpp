// The backend asks the X server for each atom once and answers later questions itself: every
// answer must still be the server's own, in the place of its name, whichever names were asked
// before.
#include "x11/X11Connection.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace
{

// The server's atom for `name`, asked on a connection of the test's own.
xcb_atom_t ServersAtom(xcb_connection_t* connection, std::string_view name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

TEST(X11Atoms, EachNameGetsTheServersAtomWhetherAskedBeforeOrNot)
{
    xcb_connection_t* connection = qtbackend::X11Connection();
    ASSERT_NE(connection, nullptr);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> own(
        xcb_connect(nullptr, nullptr), &xcb_disconnect);
    ASSERT_EQ(xcb_connection_has_error(own.get()), 0);
    // Asked in this order: new names, then the same again, then old and new mixed.
    const std::array<std::array<std::string_view, 3>, 3> askings = {{
        {"CLASSDEMO_TEST_A", "CLASSDEMO_TEST_B", "WM_PROTOCOLS"},
        {"CLASSDEMO_TEST_B", "CLASSDEMO_TEST_A", "WM_PROTOCOLS"},
        {"CLASSDEMO_TEST_C", "CLASSDEMO_TEST_A", "CLASSDEMO_TEST_D"},
    }};
    for (const auto& names : askings)
    {
        const auto atoms = qtbackend::InternAtoms<3>(connection, names);
        for (std::size_t i = 0; i < names.size(); ++i)
        {
            SCOPED_TRACE(names[i]);
            EXPECT_NE(atoms[i], xcb_atom_t{XCB_ATOM_NONE});
            EXPECT_EQ(atoms[i], ServersAtom(own.get(), names[i]));
        }
    }
}

} // namespace
