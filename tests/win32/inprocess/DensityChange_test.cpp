// The Win32 backend in this process, its density changed as the system
// changes it: WM_DPICHANGED sent to the program's own window. After every
// change, the window and its buttons are what the stored layout gives at that
// density, and the layer's bounds agree with the window's.
#include "TForm1.h"
#include "forms/Application.h"
#include "win32backend/Win32Platform.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

// Readable rectangles in failure messages.
namespace forms
{
void PrintTo(const Bounds& b, std::ostream* out)
{
    *out << "{" << b.left << ", " << b.top << ", " << b.width << ", " << b.height << "}";
}
} // namespace forms

namespace
{

forms::Bounds WindowBounds(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// In the parent's client area, as the layer places buttons.
forms::Bounds ButtonBounds(HWND button)
{
    RECT r{};
    GetWindowRect(button, &r);
    MapWindowPoints(nullptr, GetParent(button), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

int FontHeight(HWND control)
{
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    LOGFONTW description{};
    return font != nullptr && GetObjectW(font, sizeof description, &description) != 0
               ? description.lfHeight
               : 0;
}

BOOL CALLBACK FindForm(HWND window, LPARAM found) noexcept
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    if (std::wstring(name) == L"classdemo.Form")
    {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

HWND ChildWithText(HWND parent, const std::u16string& text)
{
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
    {
        wchar_t shown[256] = {};
        GetWindowTextW(child, shown, 256);
        if (std::u16string(shown, shown + lstrlenW(shown)) == text)
        {
            return child;
        }
    }
    return nullptr;
}

TEST(DensityChange, EveryRoundTripComesBackToTheStoredLayout)
{
    TApplication application(win32backend::MakeWin32Platform());
    application.Initialize();
    application.CreateForm(&Form1);
    Form1->Show();
    HWND window = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), &FindForm, reinterpret_cast<LPARAM>(&window));
    ASSERT_NE(window, nullptr);
    const HWND buttons[] = {ChildWithText(window, Form1->Button1->Caption()),
                            ChildWithText(window, Form1->Button2->Caption())};
    ASSERT_NE(buttons[0], nullptr);
    ASSERT_NE(buttons[1], nullptr);
    ASSERT_EQ(Form1->PixelsPerInch(), 96) << "the driver's screen is at 96 dpi";

    const struct
    {
        int pixelsPerInch;
        int width;
        int height;
        forms::Bounds button1;
        forms::Bounds button2;
        int fontHeight;
    } steps[] = {
        {144, 921, 288, {60, 60, 698, 38}, {60, 132, 698, 38}, -18},
        {96, 614, 192, {40, 40, 465, 25}, {40, 88, 465, 25}, -12},
        {192, 1228, 384, {80, 80, 930, 50}, {80, 176, 930, 50}, -24},
        {96, 614, 192, {40, 40, 465, 25}, {40, 88, 465, 25}, -12},
    };
    const forms::Bounds start = WindowBounds(window);
    for (const auto& step : steps)
    {
        // Where the system would put it: the same place, its own idea of the size.
        RECT suggested{start.left, start.top, start.left + step.width, start.top + step.height};
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(step.pixelsPerInch, step.pixelsPerInch),
                     reinterpret_cast<LPARAM>(&suggested));
        const std::string at = std::to_string(step.pixelsPerInch) + " dpi";

        const forms::Bounds outer{start.left, start.top, step.width, step.height};
        EXPECT_EQ(WindowBounds(window), outer) << at;
        EXPECT_EQ(Form1->BoundsRect(), WindowBounds(window)) << at << ": the layer agrees";
        EXPECT_EQ(ButtonBounds(buttons[0]), step.button1) << at;
        EXPECT_EQ(ButtonBounds(buttons[1]), step.button2) << at;
        EXPECT_EQ(Form1->Button1->BoundsRect(), ButtonBounds(buttons[0])) << at;
        EXPECT_EQ(Form1->Font().Height, step.fontHeight) << at;
        for (const HWND button : buttons)
        {
            EXPECT_EQ(FontHeight(button), step.fontHeight) << at << ": the buttons follow the form";
        }
    }
}

} // namespace
