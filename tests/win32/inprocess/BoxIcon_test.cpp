#include "FormInProcess.h"

#include <vector>

namespace inprocess
{
namespace
{

class BoxIcon : public FormInProcess
{
};

// What the box open on this thread showed as its icon, read inside its loop.
struct SeenBox
{
    bool found = false;
    HICON icon = nullptr;
};
SeenBox seen;

BOOL CALLBACK TakeIconControl(HWND control, LPARAM lParam)
{
    wchar_t className[16] = {};
    GetClassNameW(control, className, 16);
    if (std::wstring(className) == L"Static" &&
        (GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
    {
        *reinterpret_cast<HWND*>(lParam) = control;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK TakeBox(HWND window, LPARAM lParam)
{
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    if (std::wstring(className) == L"#32770" && IsWindowVisible(window))
    {
        *reinterpret_cast<HWND*>(lParam) = window;
        return FALSE;
    }
    return TRUE;
}

// Runs in the box's own loop: reads its icon from the box itself, and closes it.
void CALLBACK ReadAndCloseBox(HWND, UINT, UINT_PTR, DWORD)
{
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), &TakeBox, reinterpret_cast<LPARAM>(&box));
    if (box == nullptr || seen.found)
    {
        return;
    }
    HWND control = nullptr;
    EnumChildWindows(box, &TakeIconControl, reinterpret_cast<LPARAM>(&control));
    seen.found = true;
    seen.icon = control == nullptr
                    ? nullptr
                    : reinterpret_cast<HICON>(SendMessageW(control, STM_GETICON, 0, 0));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

// The colour image of an icon, as 32-bit pixels.
std::vector<DWORD> PixelsOf(HICON icon)
{
    ICONINFO info{};
    if (icon == nullptr || !GetIconInfo(icon, &info))
    {
        return {};
    }
    BITMAP bitmap{};
    GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = bitmap.bmWidth;
    format.bmiHeader.biHeight = bitmap.bmHeight;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> pixels(static_cast<std::size_t>(bitmap.bmWidth) *
                              static_cast<std::size_t>(bitmap.bmHeight));
    const HDC dc = GetDC(nullptr);
    const int rows = GetDIBits(dc, info.hbmColor, 0, static_cast<UINT>(bitmap.bmHeight),
                               pixels.data(), &format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return rows == bitmap.bmHeight ? pixels : std::vector<DWORD>();
}

// Each button's report box shows the system's warning icon: the very icon, or
// one with the same image, and not the system's other icons.
TEST_F(BoxIcon, EachReportBoxShowsTheSystemsWarningIcon)
{
    const std::vector<DWORD> warning = PixelsOf(LoadIconW(nullptr, IDI_WARNING));
    ASSERT_FALSE(warning.empty());
    ASSERT_NE(PixelsOf(LoadIconW(nullptr, IDI_INFORMATION)), warning)
        << "the system's icons cannot be told apart here";
    for (const HWND button : buttons_)
    {
        SCOPED_TRACE(TextOf(button));
        seen = SeenBox();
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, &ReadAndCloseBox);
        // Returns once the box that the press opened has been closed.
        SendMessageW(button, BM_CLICK, 0, 0);
        KillTimer(nullptr, timer);
        ASSERT_TRUE(seen.found) << "the press opened no box";
        ASSERT_NE(seen.icon, nullptr) << "the box shows no icon";
        if (seen.icon != LoadIconW(nullptr, IDI_WARNING))
        {
            EXPECT_EQ(PixelsOf(seen.icon), warning) << "the box's icon is not the warning icon";
        }
    }
}

} // namespace
} // namespace inprocess
