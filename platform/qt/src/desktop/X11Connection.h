#pragma once

#include <xcb/xcb.h>

#include <string_view>

namespace qtbackend
{

// The X connection Qt opened, or null when Qt runs on another platform.
xcb_connection_t* X11Connection();

// The atom of this name, made if the server has none yet; XCB_ATOM_NONE if it cannot answer.
xcb_atom_t InternAtom(xcb_connection_t* connection, std::string_view name);

} // namespace qtbackend
