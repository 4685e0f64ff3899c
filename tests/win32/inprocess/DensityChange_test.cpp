// The Win32 backend in this process, its density changed as the system
// changes it: WM_DPICHANGED sent to the program's own window. After every
// change, the window and its buttons are what the stored layout gives at that
// density, and the layer's bounds agree with the window's.
#include "Expected.h"
#include "FormInProcess.h"
#include "TForm1.h"

#include <ostream>
#include <string>
#include <string_view>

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

forms::Bounds AsBounds(const RECT& r)
{
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// The layer's button of that name on the form.
const TButton* LayerButton(std::string_view name)
{
    for (const forms::Component* component : Form1->Components())
    {
        if (const auto* button = dynamic_cast<const TButton*>(component);
            button != nullptr && button->Name() == name)
        {
            return button;
        }
    }
    return nullptr;
}

using DensityChange = inprocess::FormInProcess;

TEST_F(DensityChange, EveryRoundTripComesBackToTheStoredLayout)
{
    namespace expected = driver::expected;
    const HWND window = main_;
    const forms::Bounds start = WindowBounds(window);
    // From whatever density the run's screen has.
    for (const int pixelsPerInch : {144, 96, 192, 96})
    {
        const forms::Bounds outer{
            start.left, start.top,
            expected::Scaled(expected::kMainWindow.right - expected::kMainWindow.left,
                             pixelsPerInch),
            expected::Scaled(expected::kMainWindow.bottom - expected::kMainWindow.top,
                             pixelsPerInch)};
        // The layout's character height of 12 pixels.
        const int fontHeight = -expected::Scaled(12, pixelsPerInch);
        // Where the system would put it: the same place, its own idea of the size.
        RECT suggested{outer.left, outer.top, outer.left + outer.width, outer.top + outer.height};
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(pixelsPerInch, pixelsPerInch),
                     reinterpret_cast<LPARAM>(&suggested));
        const std::string at = std::to_string(pixelsPerInch) + " dpi";

        EXPECT_EQ(WindowBounds(window), outer) << at;
        EXPECT_EQ(Form1->BoundsRect(), WindowBounds(window)) << at << ": the layer agrees";
        EXPECT_EQ(Form1->Font().Height, fontHeight) << at;
        for (std::size_t each = 0; each < expected::kButtons.size(); ++each)
        {
            const expected::Button& button = expected::kButtons[each];
            SCOPED_TRACE(std::string(button.name) + " at " + at);
            const HWND control = buttons_[each];
            EXPECT_EQ(ButtonBounds(control),
                      AsBounds(expected::ButtonAt(expected::AreaOf(button), pixelsPerInch)));
            const TButton* layer = LayerButton(button.name);
            ASSERT_NE(layer, nullptr) << "the layer has no button of that name";
            EXPECT_EQ(layer->BoundsRect(), ButtonBounds(control)) << "the layer agrees";
            EXPECT_EQ(FontHeight(control), fontHeight) << "the buttons follow the form";
        }
    }
}

} // namespace
