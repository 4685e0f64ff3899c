#include "Native.h"

#include <cstdio>

namespace xdrive
{

namespace
{

// Xlib's handlers take no context, so what they record lives here. The library is driven from
// one thread, as Xlib connections without XInitThreads must be.
unsigned long errorCount = 0;
int openTraps = 0;

int RecordError(Display* display, XErrorEvent* error)
{
    ++errorCount;
    if (openTraps == 0)
    {
        char text[256] = {};
        XGetErrorText(display, error->error_code, text, sizeof text);
        std::fprintf(stderr, "xdrive: X error outside any expected failure: %s (request %d)\n",
                     text, error->request_code);
    }
    return 0;
}

int ReportLostServer(Display* display)
{
    // Xlib ends the process once this returns; the message is all that can be done.
    std::fprintf(stderr, "xdrive: lost the connection to the X server on %s\n",
                 XDisplayString(display));
    return 0;
}

} // namespace

void InstallErrorHandlers()
{
    static const bool installed = [] {
        XSetErrorHandler(RecordError);
        XSetIOErrorHandler(ReportLostServer);
        return true;
    }();
    static_cast<void>(installed);
}

ErrorTrap::ErrorTrap(Connection::Native& native) : display_(native.display)
{
    XSync(display_, False);
    errorsBefore_ = errorCount;
    ++openTraps;
}

ErrorTrap::~ErrorTrap()
{
    XSync(display_, False);
    --openTraps;
}

bool ErrorTrap::Failed()
{
    XSync(display_, False);
    return errorCount != errorsBefore_;
}

} // namespace xdrive
