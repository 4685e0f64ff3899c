#include "StartedProgram.h"

#include <psapi.h>

#include <stdexcept>

namespace winbench
{
namespace
{

struct Search
{
    DWORD processId;
    const std::wstring& title;
    bool box;
    HWND found = nullptr;
};

BOOL CALLBACK Consider(HWND window, LPARAM lParam)
{
    auto& search = *reinterpret_cast<Search*>(lParam);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId != search.processId || !IsWindowVisible(window))
    {
        return TRUE;
    }
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    const bool isBox =
        std::wstring(className) == L"#32770" && GetWindow(window, GW_OWNER) == nullptr;
    if (isBox == search.box && WindowText(window) == search.title)
    {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

PROCESS_MEMORY_COUNTERS Counters(HANDLE process)
{
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(process, &counters, sizeof counters))
    {
        throw std::runtime_error("the program's working set cannot be read");
    }
    return counters;
}

constexpr double kMiB = 1024.0 * 1024.0;

} // namespace

StartedProgram::StartedProgram(const std::wstring& path)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring commandLine = L"\"" + path + L"\"";
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &info_))
    {
        throw std::runtime_error("the program could not be started (error " +
                                 std::to_string(GetLastError()) + ")");
    }
}

StartedProgram::~StartedProgram()
{
    if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT)
    {
        TerminateProcess(info_.hProcess, 255);
        WaitForSingleObject(info_.hProcess, 10000);
    }
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
}

HWND StartedProgram::VisibleWindow(const std::wstring& title, bool box) const
{
    Search search{info_.dwProcessId, title, box};
    EnumWindows(&Consider, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

double StartedProgram::WorkingSetMiB() const
{
    return static_cast<double>(Counters(info_.hProcess).WorkingSetSize) / kMiB;
}

double StartedProgram::PeakWorkingSetMiB() const
{
    return static_cast<double>(Counters(info_.hProcess).PeakWorkingSetSize) / kMiB;
}

std::optional<DWORD> StartedProgram::WaitForExit(DWORD timeoutMs) const
{
    if (WaitForSingleObject(info_.hProcess, timeoutMs) != WAIT_OBJECT_0)
    {
        return std::nullopt;
    }
    DWORD code = 0;
    GetExitCodeProcess(info_.hProcess, &code);
    return code;
}

std::wstring WindowText(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace winbench
