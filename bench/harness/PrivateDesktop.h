#pragma once

#include "processes/ChildProcess.h"
#include "processes/Environment.h"
#include "processes/Poll.h"
#include "processes/TempDir.h"

#include <memory>
#include <string>

namespace bench
{

// A private desktop of the desktop driver's (tools/desktop_driver, run with --environment-fd):
// Xvfb on a display of its own, the window manager asked for, ready by the driver's own check,
// a private home, and a session bus when asked for or when the manager needs one. The harness
// starts its programs on it itself, so that it times them from its own exec. Ready when the
// constructor returns, which throws std::runtime_error saying why it is not; ended, everything
// on it with it, when the object goes.
class PrivateDesktop
{
public:
    PrivateDesktop(const std::string& windowManager, bool sessionBus);
    ~PrivateDesktop();
    PrivateDesktop(const PrivateDesktop&) = delete;
    PrivateDesktop& operator=(const PrivateDesktop&) = delete;

    const std::string& DisplayName() const { return displayName_; }
    // What a program started on it gets, as the driver gives it to the programs it starts.
    const processes::Environment& ProgramEnvironment() const { return environment_; }

private:
    processes::TempDir dir_; // the driver's log
    std::unique_ptr<processes::ChildProcess> driver_;
    processes::Environment environment_;
    std::string displayName_;
};

} // namespace bench
