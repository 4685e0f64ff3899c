#pragma once

#include "xdrive/ChildProcess.h"
#include "xdrive/Connection.h"
#include "xdrive/Environment.h"
#include "xdrive/TempDir.h"

#include <filesystem>
#include <memory>
#include <string>

namespace xdrive
{

struct DesktopOptions
{
    bool windowManager = true; // openbox
    int screenWidth = 1024;
    int screenHeight = 768;
};

// A private X desktop: Xvfb, a screen at 96 dpi (1024x768 unless asked otherwise), on a display
// number it picks itself, since other servers may run on this machine, and openbox on it. Both
// are ready when the constructor returns, and gone, reaped, when the destructor does.
class VirtualDesktop
{
public:
    explicit VirtualDesktop(const DesktopOptions& options = {});
    ~VirtualDesktop();
    VirtualDesktop(const VirtualDesktop&) = delete;
    VirtualDesktop& operator=(const VirtualDesktop&) = delete;

    const std::string& DisplayName() const { return displayName_; }
    // The driver's own connection to the desktop's X server.
    Connection& Server() { return *connection_; }

    // This process's environment pointed at this desktop, with a private home, so that a
    // program started in it sees no settings but its own and no other display.
    Environment ProgramEnvironment() const;

private:
    void StartServer(const DesktopOptions& options);
    void ShutDown() noexcept;
    void StartWindowManager();

    TempDir dir_;
    std::filesystem::path home_;
    std::filesystem::path runtimeDir_;
    std::unique_ptr<ChildProcess> server_;
    std::string displayName_;
    std::unique_ptr<Connection> connection_; // closed before the server goes
    std::unique_ptr<ChildProcess> windowManager_;
};

} // namespace xdrive
