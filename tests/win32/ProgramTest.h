#pragma once

#include "RunningProgram.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace driver
{

// Starts the program and finds its main window and buttons; the program is
// ended when the test is over, whatever happened.
class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override;

    // Presses the button as a click would, without waiting for what it starts.
    static void Press(HWND button);
    // The one open box of the program, checked to have no owner; null if none opened.
    HWND WaitForOneBox() const;
    // True once the program shows no box.
    bool WaitForNoBox() const;
    // Closes the box with its OK button.
    static void PressOk(HWND box);
    // The box of these, that has this caption; null if none has.
    static HWND BoxCaptioned(const std::vector<HWND>& boxes, const std::wstring& caption);

    std::optional<RunningProgram> program_;
    HWND main_ = nullptr;
    // The main window's buttons, in the order of expected::kButtons.
    std::vector<HWND> buttons_;
};

} // namespace driver
