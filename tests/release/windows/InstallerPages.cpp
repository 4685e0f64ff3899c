// Goes through the installer's pages as a user does, and takes their pictures:
//   installer_pages STEP...
// where each STEP is one of
//   page TEXT       waits for a window, of any program, that shows TEXT (the whole text of one
//                   of its controls, or a part of it) and makes it the current one
//   window CLASS    waits for a top-level window of the class CLASS and makes it the current one
//   picture FILE    saves what the screen shows of the current window as a BMP file
//   press TEXT      presses the current window's button captioned TEXT
// Each wait gives up after a while. On any failure it says which step failed, with the text of
// every window on the screen, and exits with 1.

#include "Screenshot.h"

#include "winprogram/WindowFacts.h"

#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace
{

constexpr DWORD kPatienceMs = 60000;
constexpr DWORD kPollMs = 50;

using winprogram::ClassName;
using winprogram::WindowText;

// For EnumWindows and EnumChildWindows: adds each visible window to the vector `found`.
BOOL CALLBACK AddIfVisible(HWND window, LPARAM found) noexcept
{
    if (IsWindowVisible(window) != FALSE)
    {
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
    }
    return TRUE;
}

std::vector<HWND> TopLevelWindows()
{
    std::vector<HWND> windows;
    EnumWindows(&AddIfVisible, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<HWND> Controls(HWND window)
{
    std::vector<HWND> controls;
    EnumChildWindows(window, &AddIfVisible, reinterpret_cast<LPARAM>(&controls));
    return controls;
}

HWND WaitFor(const std::function<bool(HWND)>& wanted)
{
    for (const DWORD start = GetTickCount(); GetTickCount() - start < kPatienceMs;)
    {
        for (const HWND window : TopLevelWindows())
        {
            if (wanted(window))
            {
                return window;
            }
        }
        Sleep(kPollMs);
    }
    return nullptr;
}

bool Shows(HWND window, const std::wstring& text)
{
    for (const HWND control : Controls(window))
    {
        if (WindowText(control).find(text) != std::wstring::npos)
        {
            return true;
        }
    }
    return false;
}

void TellWhatIsShown()
{
    for (const HWND window : TopLevelWindows())
    {
        std::fwprintf(stderr, L"  window \"%ls\" (%ls):", WindowText(window).c_str(),
                      ClassName(window).c_str());
        for (const HWND control : Controls(window))
        {
            std::fwprintf(stderr, L" [%ls]", WindowText(control).c_str());
        }
        std::fwprintf(stderr, L"\n");
    }
}

// Steps from the command line, in its wide form: their texts may be any language's.
bool Run(const std::vector<std::wstring>& steps)
{
    HWND current = nullptr;
    for (std::size_t at = 0; at + 1 < steps.size(); at += 2)
    {
        const std::wstring& step = steps[at];
        const std::wstring& argument = steps[at + 1];
        bool done = false;
        if (step == L"page")
        {
            current = WaitFor([&](HWND window) { return Shows(window, argument); });
            done = current != nullptr;
        }
        else if (step == L"window")
        {
            current = WaitFor([&](HWND window) { return ClassName(window) == argument; });
            done = current != nullptr;
        }
        else if (step == L"picture")
        {
            // A page draws itself once it shows; the picture waits for what it draws.
            Sleep(500);
            done = current != nullptr && driver::SaveScreenshot(current, argument);
        }
        else if (step == L"press")
        {
            for (const HWND control : current == nullptr ? std::vector<HWND>{} : Controls(current))
            {
                if (ClassName(control) == L"Button" && WindowText(control) == argument &&
                    IsWindowEnabled(control) != FALSE)
                {
                    PostMessageW(control, BM_CLICK, 0, 0);
                    done = true;
                    break;
                }
            }
        }
        if (!done)
        {
            std::fwprintf(stderr, L"installer_pages: %ls \"%ls\" failed; on the screen:\n",
                          step.c_str(), argument.c_str());
            TellWhatIsShown();
            return false;
        }
    }
    return steps.size() % 2 == 0;
}

} // namespace

int wmain(int count, wchar_t** arguments)
{
    return Run(std::vector<std::wstring>(arguments + 1, arguments + count)) ? 0 : 1;
}
