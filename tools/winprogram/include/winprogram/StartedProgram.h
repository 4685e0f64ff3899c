#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace winprogram
{

// A program started from outside, ended at the latest when this goes.
class StartedProgram
{
public:
    // Throws std::runtime_error, with the system's error, if it cannot be started.
    explicit StartedProgram(const std::wstring& path);
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    // Its visible top-level windows, topmost first.
    std::vector<HWND> VisibleWindows() const;

    // The exit code once it has ended, or nothing if it has not within the time.
    std::optional<DWORD> WaitForExit(DWORD timeoutMs) const;

    HANDLE Process() const noexcept { return info_.hProcess; }
    DWORD ThreadId() const noexcept { return info_.dwThreadId; }

private:
    PROCESS_INFORMATION info_{};
};

} // namespace winprogram
