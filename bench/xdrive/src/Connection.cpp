#include "xdrive/Connection.h"

#include "Native.h"
#include "xdrive/Failure.h"

namespace xdrive
{

Atom Connection::Native::AtomNamed(const std::string& name)
{
    if (const auto known = atoms.find(name); known != atoms.end())
    {
        return known->second;
    }
    const Atom created = XInternAtom(display, name.c_str(), False);
    atoms.emplace(name, created);
    return created;
}

Connection::Connection(const std::string& displayName) : native_(std::make_unique<Native>())
{
    InstallErrorHandlers();
    native_->display = XOpenDisplay(displayName.c_str());
    if (native_->display == nullptr)
    {
        throw Failure("cannot connect to the X server on display " + displayName);
    }
    native_->screen = XDefaultScreen(native_->display);
    native_->root = XRootWindow(native_->display, native_->screen);
}

Connection::~Connection()
{
    XCloseDisplay(native_->display);
}

std::unique_ptr<Connection> Connection::OpenWhenReady(const std::string& displayName,
                                                      milliseconds timeout)
{
    std::unique_ptr<Connection> connection;
    std::string lastError;
    PollUntil(timeout, [&] {
        try
        {
            connection = std::make_unique<Connection>(displayName);
            return true;
        }
        catch (const Failure& failure)
        {
            lastError = failure.what();
            return false;
        }
    });
    if (!connection)
    {
        throw Failure(lastError + " within " + std::to_string(timeout.count()) + " ms");
    }
    return connection;
}

} // namespace xdrive
