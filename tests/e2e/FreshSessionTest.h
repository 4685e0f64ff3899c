#pragma once

#include "xdrive/Connection.h"
#include "xdrive/Environment.h"
#include "xdrive/Program.h"
#include "xdrive/TempDir.h"
#include "xdrive/Timeouts.h"
#include "xdrive/VirtualDesktop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace e2e
{

// The program started as a new user starts it on a fresh X display: no session bus, no
// runtime folder, and a temporary folder of the test's own, so that whatever the program
// leaves behind there is seen. A test edits the environment before it starts the program.
class FreshSessionTest : public ::testing::Test
{
protected:
    explicit FreshSessionTest(const xdrive::DesktopOptions& options = {});
    ~FreshSessionTest() override;

    xdrive::Connection& Server() { return desktop_.Server(); }
    const std::string& DisplayName() const { return desktop_.DisplayName(); }
    xdrive::Environment& ProgramEnvironment() { return environment_; }
    const std::filesystem::path& Home() const { return home_; }
    const std::filesystem::path& Temporary() const { return temporary_.Path(); }

    // Starts the program without waiting for anything.
    void LaunchProgram();
    // Starts the program and waits for its main window.
    xdrive::WindowId StartProgram();
    xdrive::Program& TheProgram() { return *program_; }
    // The running program's process id, found among the processes of its home.
    pid_t ProgramPid() const;

    xdrive::ProgramExit WaitForExit() { return program_->WaitForExit(xdrive::kExitTimeout); }
    // Passes if the program ended with this exit code; otherwise shows how it ended and what
    // it said.
    ::testing::AssertionResult EndedWith(const xdrive::ProgramExit& exit, int code);

    // Every process that runs with the program's home, the window manager's aside: what the
    // program started and left running.
    std::vector<std::string> ProcessesOfThisHome() const;

    // What the temporary folder holds, one entry a line.
    std::string TemporaryContents() const;

private:
    xdrive::VirtualDesktop desktop_;
    xdrive::TempDir temporary_;
    std::filesystem::path home_;
    xdrive::Environment environment_;
    std::unique_ptr<xdrive::Program> program_;
};

// Whether the text holds no more than one line, ended by a line feed.
::testing::AssertionResult AtMostOneLine(const std::string& said);

} // namespace e2e
