#include "winprogram/StartedProgram.h"

#include <stdexcept>

namespace winprogram
{
namespace
{

// How long an ended program may take to go before its handles are closed anyway.
constexpr DWORD kEndMs = 15000;

struct Search
{
    DWORD processId;
    std::vector<HWND> found;
};

BOOL CALLBACK Collect(HWND window, LPARAM lParam)
{
    auto& search = *reinterpret_cast<Search*>(lParam);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == search.processId && IsWindowVisible(window))
    {
        search.found.push_back(window);
    }
    return TRUE;
}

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
        WaitForSingleObject(info_.hProcess, kEndMs);
    }
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
}

std::vector<HWND> StartedProgram::VisibleWindows() const
{
    Search search{info_.dwProcessId, {}};
    EnumWindows(&Collect, reinterpret_cast<LPARAM>(&search));
    return search.found;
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

} // namespace winprogram
