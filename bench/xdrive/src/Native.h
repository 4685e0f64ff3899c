#pragma once

// The Xlib side of a Connection, seen only by the library's own sources.

#include "xdrive/Connection.h"
#include "xdrive/Poll.h"

#include <X11/Xlib.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xdrive
{

struct Connection::Native
{
    Display* display = nullptr;
    int screen = 0;
    Window root = 0;
    std::map<std::string, Atom> atoms;

    Atom AtomNamed(const std::string& name);
};

// Frees what Xlib hands out with XFree.
struct XFreeDeleter
{
    void operator()(void* p) const
    {
        if (p != nullptr)
        {
            XFree(p);
        }
    }
};
template <class T>
using XPtr = std::unique_ptr<T, XFreeDeleter>;

// Xlib reports protocol errors through one handler for the whole process. Windows of other
// programs vanish at any moment, so a request on one may fail; inside a trap such an error is
// recorded instead of reported, and the caller asks whether one happened.
class ErrorTrap
{
public:
    explicit ErrorTrap(Connection::Native& native);
    ~ErrorTrap();
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    // Waits for the server to answer everything sent so far, then tells whether any failed.
    bool Failed();

private:
    Display* display_;
    unsigned long errorsBefore_;
};

// Installs the process-wide handlers; every Connection does this before its first request.
void InstallErrorHandlers();

// A property of a window, or nothing if the window or the property is missing or has
// another type or format.
std::optional<std::string> StringProperty(Connection::Native& native, Window window,
                                          const std::string& property, const std::string& type);
std::optional<std::vector<long>> LongProperty(Connection::Native& native, Window window,
                                              const std::string& property, Atom type);

// Whether a window manager runs on the display, as EWMH lets it announce itself.
bool WindowManagerRunning(Connection::Native& native);

// Whether the window manager frames a window mapped now, found out by mapping one of its own.
bool WindowManagerManagesNewWindows(Connection::Native& native, milliseconds timeout);

} // namespace xdrive
