#pragma once

#include "forms/Application.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace inprocess
{

// The program's main window made in this process, as the program makes it, on
// the Windows backend: what only the window's own process can read (the
// buttons' fonts, a box's icon) is in reach. The window is never shown.
class FormInProcess : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The text of a window, as the system holds it.
    static std::wstring TextOf(HWND window);

    std::unique_ptr<TApplication> application_;
    HWND main_ = nullptr;
    // The form window's buttons, in the order of expected::kButtons.
    std::vector<HWND> buttons_;
};

} // namespace inprocess
