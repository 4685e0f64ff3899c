#pragma once

#include "expected/Program.h"
#include "xdrive/Connection.h"
#include "xdrive/Environment.h"
#include "xdrive/Input.h"
#include "xdrive/Program.h"
#include "xdrive/Timeouts.h"
#include "xdrive/VirtualDesktop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace e2e
{

// Names each instance of a parameterised test after its case's `name`.
template <class Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& instance)
{
    return std::string(instance.param.name);
}

// Passes if the program ended with this exit code; otherwise shows how it ended and its stderr.
::testing::AssertionResult EndedWith(const xdrive::ProgramExit& exit, int code,
                                     const xdrive::Program& program);

// Each test gets a desktop of its own, so that no window, focus or pointer position is left
// over from another, and runs the program on it.
class DesktopTest : public ::testing::Test
{
protected:
    explicit DesktopTest(const xdrive::DesktopOptions& options = {})
        : desktop_(options), environment_(desktop_.ProgramEnvironment())
    {
    }

    // The X server the desktop runs on.
    xdrive::Connection& Server() { return desktop_.Server(); }
    // What the program starts with; a test may edit it before it starts the program.
    xdrive::Environment& ProgramEnvironment() { return environment_; }
    xdrive::WindowId MainWindow() const { return mainWindow_; }

    // Starts the program and waits for its main window.
    void StartProgram();

    // Starts `program` and waits for a window of it with this title.
    xdrive::WindowId StartProgramShowing(const std::filesystem::path& program,
                                         std::string_view title);

    // Clicks the main window at the point and waits for a box with the title.
    xdrive::WindowId OpenBox(xdrive::Point clickAt, std::string_view title);

    // Once the box has the keyboard focus, presses the key and waits for the box to go.
    void DismissBox(xdrive::WindowId box, xdrive::Key key);

    // Asks the main window to close, as the window manager's close button does, and waits for
    // the program to end.
    xdrive::ProgramExit CloseMainWindow();

    xdrive::ProgramExit WaitForExit();

    // Passes if the program ended with this exit code; otherwise shows how it ended and its
    // stderr.
    ::testing::AssertionResult EndedWith(const xdrive::ProgramExit& exit, int code);

private:
    xdrive::VirtualDesktop desktop_;
    xdrive::Environment environment_;
    std::unique_ptr<xdrive::Program> program_; // ends before the desktop does
    xdrive::WindowId mainWindow_ = 0;
};

} // namespace e2e
