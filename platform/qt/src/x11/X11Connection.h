#pragma once

#include <xcb/xcb.h>

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace qtbackend
{

// The X connection Qt opened, or null when Qt runs on another platform.
xcb_connection_t* X11Connection();

// The atoms of these names, made where the server has none yet: those not asked for before are
// all asked in one round trip. XCB_ATOM_NONE where the server cannot answer.
void InternAtoms(xcb_connection_t* connection, std::span<const std::string_view> names,
                 std::span<xcb_atom_t> atoms);

template <std::size_t N>
std::array<xcb_atom_t, N> InternAtoms(xcb_connection_t* connection,
                                      const std::array<std::string_view, N>& names)
{
    std::array<xcb_atom_t, N> atoms{};
    InternAtoms(connection, names, atoms);
    return atoms;
}

inline xcb_atom_t InternAtom(xcb_connection_t* connection, std::string_view name)
{
    return InternAtoms<1>(connection, {name})[0];
}

} // namespace qtbackend
