#include "RunningProgram.h"

namespace driver
{

std::wstring BoxText(HWND box)
{
    std::wstring text(4096, L'\0');
    text.resize(GetDlgItemTextW(box, 0xFFFF, text.data(), static_cast<int>(text.size())));
    return text;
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

RunningProgram::RunningProgram(const std::wstring& path) : program_(path)
{
    WaitForInputIdle(program_.Process(), kPatienceMs);
}

std::vector<HWND> RunningProgram::Windows(const wchar_t* className) const
{
    std::vector<HWND> found;
    for (HWND window : program_.VisibleWindows())
    {
        const std::wstring name = winprogram::ClassName(window);
        if (className == nullptr ? name != winprogram::kBoxClass : name == className)
        {
            found.push_back(window);
        }
    }
    return found;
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

} // namespace driver
