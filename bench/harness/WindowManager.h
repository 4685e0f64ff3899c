#pragma once

#include "xdrive/ChildProcess.h"
#include "xdrive/Environment.h"
#include "xdrive/Poll.h"

#include <memory>
#include <string>

namespace bench
{

// A window manager other than openbox on a desktop started without one: kwin_x11, fluxbox, or
// any other that needs no arguments. Ready when the constructor returns: it has announced
// itself and manages a new window. Throws std::runtime_error if it does not get there.
class WindowManager
{
public:
    WindowManager(const std::string& name, const xdrive::Environment& environment,
                  xdrive::milliseconds timeout);

private:
    std::unique_ptr<xdrive::ChildProcess> process_;
};

} // namespace bench
