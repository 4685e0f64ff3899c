#include "X11Connection.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qtbackend
{

xcb_connection_t* X11Connection()
{
    // Other platforms may answer for X11 too (offscreen does) without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QStringLiteral("xcb") || x11 == nullptr)
    {
        return nullptr;
    }
    return x11->connection();
}

void InternAtoms(xcb_connection_t* connection, std::span<const std::string_view> names,
                 std::span<xcb_atom_t> atoms)
{
    // An atom lasts as long as its server, so each name is asked for once: a box would otherwise
    // wait on a round trip for each of its atoms before it is mapped. Asked from Qt's thread
    // alone, on its one connection.
    static xcb_connection_t* knownOn = nullptr;
    static std::map<std::string, xcb_atom_t, std::less<>> known;
    if (knownOn != connection)
    {
        known.clear();
        knownOn = connection;
    }
    std::vector<std::size_t> asked;
    std::vector<xcb_intern_atom_cookie_t> cookies;
    for (std::size_t i = 0; i < names.size() && i < atoms.size(); ++i)
    {
        if (const auto found = known.find(names[i]); found != known.end())
        {
            atoms[i] = found->second;
            continue;
        }
        asked.push_back(i);
        cookies.push_back(xcb_intern_atom(
            connection, 0, static_cast<std::uint16_t>(names[i].size()), names[i].data()));
    }
    for (std::size_t k = 0; k < cookies.size(); ++k)
    {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, cookies[k], nullptr), &std::free);
        const std::size_t i = asked[k];
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        if (atoms[i] != XCB_ATOM_NONE)
        {
            known.emplace(names[i], atoms[i]);
        }
    }
}

} // namespace qtbackend
