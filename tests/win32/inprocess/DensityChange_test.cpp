// The Win32 backend in this process, its density changed as the system
// changes it: WM_DPICHANGED sent to the program's own window. After every
// change, the window and its buttons are what the stored layout gives at that
// density, and the layer's bounds agree with the window's.
#include "FormInProcess.h"
#include "TForm1.h"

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

using DensityChange = inprocess::FormInProcess;

TEST_F(DensityChange, EveryRoundTripComesBackToTheStoredLayout)
{
    const HWND window = main_;
    const HWND buttons[] = {button1_, button2_};

    const struct
    {
        int pixelsPerInch;
        int width;
        int height;
        forms::Bounds button1;
        forms::Bounds button2;
        int fontHeight;
    } steps[] = {
        // From whatever density the run's screen has.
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
