#include "RunningProgram.h"

#include <stdexcept>

namespace driver
{
namespace
{

struct Search
{
    DWORD processId;
    const wchar_t* className;
    std::vector<HWND> found;
};

BOOL CALLBACK Collect(HWND window, LPARAM lParam)
{
    auto* search = reinterpret_cast<Search*>(lParam);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    const bool wanted = search->className == nullptr ? std::wstring(className) != L"#32770"
                                                     : std::wstring(className) == search->className;
    if (processId == search->processId && IsWindowVisible(window) && wanted)
    {
        search->found.push_back(window);
    }
    return TRUE;
}

} // namespace

std::wstring WindowText(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring BoxText(HWND box)
{
    std::wstring text(4096, L'\0');
    text.resize(GetDlgItemTextW(box, 0xFFFF, text.data(), static_cast<int>(text.size())));
    return text;
}

RECT ScreenRect(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

bool WaitUntil(const std::function<bool()>& done)
{
    const ULONGLONG deadline = GetTickCount64() + kPatienceMs;
    while (!done())
    {
        if (GetTickCount64() > deadline)
        {
            return false;
        }
        Sleep(50);
    }
    return true;
}

RunningProgram::RunningProgram(const std::wstring& path)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring commandLine = L"\"" + path + L"\"";
    if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &info_))
    {
        throw std::runtime_error("the program could not be started");
    }
    WaitForInputIdle(info_.hProcess, kPatienceMs);
}

RunningProgram::~RunningProgram()
{
    if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT)
    {
        TerminateProcess(info_.hProcess, 255);
        WaitForSingleObject(info_.hProcess, kPatienceMs);
    }
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
}

std::vector<HWND> RunningProgram::Windows(const wchar_t* className) const
{
    Search search{info_.dwProcessId, className, {}};
    EnumWindows(&Collect, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<HWND> RunningProgram::WaitForWindows(const wchar_t* className, std::size_t count) const
{
    std::vector<HWND> found;
    const bool seen = WaitUntil([&] {
        found = Windows(className);
        return found.size() == count;
    });
    return seen ? found : std::vector<HWND>();
}

HWND RunningProgram::WaitForWindowTitled(const wchar_t* className, const std::wstring& title) const
{
    HWND match = nullptr;
    WaitUntil([&] {
        for (HWND window : Windows(className))
        {
            if (WindowText(window) == title)
            {
                match = window;
                return true;
            }
        }
        return false;
    });
    return match;
}

std::optional<DWORD> RunningProgram::WaitForExit(DWORD timeoutMs)
{
    if (WaitForSingleObject(info_.hProcess, timeoutMs) != WAIT_OBJECT_0)
    {
        return std::nullopt;
    }
    DWORD code = 0;
    GetExitCodeProcess(info_.hProcess, &code);
    return code;
}

} // namespace driver
