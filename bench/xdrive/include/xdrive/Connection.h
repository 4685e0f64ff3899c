#pragma once

#include "xdrive/Poll.h"

#include <memory>
#include <string>

namespace xdrive
{

using WindowId = unsigned long; // an X window id; 0 is no window

// A client connection to an X server. The Xlib types stay inside the library, so that
// its macros (None, Bool, Status, ...) never meet the code that uses it.
class Connection
{
public:
    explicit Connection(const std::string& displayName);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens the connection, trying again until the server accepts it or the timeout passes.
    static std::unique_ptr<Connection> OpenWhenReady(const std::string& displayName,
                                                     milliseconds timeout);

    // The Xlib side, defined where only the library's own sources see it.
    struct Native;
    Native& Xlib() { return *native_; }

private:
    std::unique_ptr<Native> native_;
};

} // namespace xdrive
