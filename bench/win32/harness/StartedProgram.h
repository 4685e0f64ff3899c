#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace winbench
{

// A program the harness started, ended by it at the latest when this goes.
class StartedProgram
{
public:
    explicit StartedProgram(const std::wstring& path);
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    // Its visible top-level window titled so: of the message box class ("#32770") and owned by
    // no window when `box`, of any other class when not; null if there is none.
    HWND VisibleWindow(const std::wstring& title, bool box) const;

    // Its working set now and at its largest, in MiB.
    double WorkingSetMiB() const;
    double PeakWorkingSetMiB() const;

    // The exit code once it has ended, or nothing if it has not within the time.
    std::optional<DWORD> WaitForExit(DWORD timeoutMs) const;

private:
    PROCESS_INFORMATION info_{};
};

std::wstring WindowText(HWND window);

} // namespace winbench
