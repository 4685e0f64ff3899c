#pragma once

#include "winprogram/StartedProgram.h"
#include "winprogram/WindowFacts.h"

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace driver
{

// How long the driver waits for the program to do anything before it fails
// the test instead: generous for Wine, never forever.
inline constexpr DWORD kPatienceMs = 15000;

using winprogram::ScreenRect;
using winprogram::WindowText;
// The text of a message box: its static control, whose id is -1.
std::wstring BoxText(HWND box);

// The program under test, started by the driver and ended by it at the latest
// when the test is over.
class RunningProgram
{
public:
    // Returns once the program waits for input, or the driver's patience ran out.
    explicit RunningProgram(const std::wstring& path);

    // The visible top-level windows of the program of this class ("#32770" for
    // message boxes; null for any other than that), topmost first.
    std::vector<HWND> Windows(const wchar_t* className) const;
    // Waits until exactly `count` of those are there; the windows, or none on timeout.
    std::vector<HWND> WaitForWindows(const wchar_t* className, std::size_t count) const;
    // Waits until one window of the class has this title; null on timeout.
    HWND WaitForWindowTitled(const wchar_t* className, const std::wstring& title) const;

    // The exit code once the program has ended, or nothing on timeout.
    std::optional<DWORD> WaitForExit(DWORD timeoutMs = kPatienceMs)
    {
        return program_.WaitForExit(timeoutMs);
    }
    DWORD ThreadId() const noexcept { return program_.ThreadId(); }

private:
    winprogram::StartedProgram program_;
};

// Polls `done` until it holds or kPatienceMs have passed; true if it held.
bool WaitUntil(const std::function<bool()>& done);

} // namespace driver
