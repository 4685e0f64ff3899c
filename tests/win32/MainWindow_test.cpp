#include "Environment.h"
#include "Expected.h"
#include "ProgramTest.h"
#include "Screenshot.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Readable rectangles in failure messages.
inline std::ostream& operator<<(std::ostream& out, const RECT& r)
{
    return out << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
inline bool operator==(const RECT& a, const RECT& b)
{
    return EqualRect(&a, &b) != FALSE;
}

namespace driver
{
namespace
{

class MainWindow : public ProgramTest
{
};

HWND FocusOf(DWORD threadId)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(threadId, &info) ? info.hwndFocus : nullptr;
}

// The screen's density, as the test script set it. The driver must see the same,
// or it reads every rectangle of the program scaled (see driver.manifest).
int ScreenPixelsPerInch()
{
    const int set = std::stoi(EnvironmentValue(L"CLASSDEMO_PIXELS_PER_INCH"));
    const HDC screen = GetDC(nullptr);
    const int seen = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(seen, set) << "the driver sees the screen at another density than it has";
    return set;
}

TEST_F(MainWindow, OpensAtItsStoredRectangleWithItsTitle)
{
    EXPECT_EQ(ScreenRect(main_), expected::MainWindowAt(ScreenPixelsPerInch()));
    EXPECT_EQ(WindowText(main_), expected::kMainTitle);
    EXPECT_TRUE(IsWindowEnabled(main_));
}

// A main window as the layer makes them by default: sizeable, with a title, a
// system menu and both the minimise and the maximise box.
TEST_F(MainWindow, IsSizeableWithASystemMenuAndBothBoxes)
{
    const auto style = static_cast<DWORD>(GetWindowLongW(main_, GWL_STYLE));
    for (const auto& [bit, name] :
         {std::pair{WS_CAPTION, "a title"}, std::pair{WS_THICKFRAME, "a sizing border"},
          std::pair{WS_SYSMENU, "a system menu"}, std::pair{WS_MINIMIZEBOX, "a minimise box"},
          std::pair{WS_MAXIMIZEBOX, "a maximise box"}})
    {
        const auto wanted = static_cast<DWORD>(bit);
        EXPECT_EQ(style & wanted, wanted) << "the main window lacks " << name;
    }
}

TEST_F(MainWindow, PlacesEachButtonAtItsPlaceInTheClientArea)
{
    POINT origin{0, 0};
    ClientToScreen(main_, &origin);
    const RECT outer = ScreenRect(main_);
    EXPECT_GT(origin.x, outer.left);
    EXPECT_GT(origin.y, outer.top);
    const int pixelsPerInch = ScreenPixelsPerInch();
    for (std::size_t at = 0; at < expected::kButtons.size(); ++at)
    {
        RECT onScreen = expected::ButtonAt(expected::AreaOf(expected::kButtons[at]), pixelsPerInch);
        OffsetRect(&onScreen, origin.x, origin.y);
        EXPECT_EQ(ScreenRect(buttons_[at]), onScreen) << expected::kButtons[at].name;
    }
}

// Real keys, through the system's input queue, to whichever window is active:
// the chord's keys go down in order and come up in reverse.
void PressKeys(const std::vector<WORD>& chord)
{
    std::vector<INPUT> inputs;
    for (const WORD key : chord)
    {
        INPUT down{};
        down.type = INPUT_KEYBOARD;
        down.ki.wVk = key;
        inputs.push_back(down);
    }
    for (auto key = chord.rbegin(); key != chord.rend(); ++key)
    {
        INPUT up{};
        up.type = INPUT_KEYBOARD;
        up.ki.wVk = *key;
        up.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(up);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Tab and Shift+Tab, and the arrow keys, move the focus as in a dialog, Enter
// and Space press the focused button, and Enter or Escape close the box it opens.
TEST_F(MainWindow, TheKeyboardWorksAsInADialog)
{
    // The layout's tab order, from the last button round to the first.
    EXPECT_EQ(GetNextDlgTabItem(main_, nullptr, FALSE), buttons_.front());
    for (std::size_t at = 0; at < buttons_.size(); ++at)
    {
        EXPECT_EQ(GetNextDlgTabItem(main_, buttons_[at], FALSE),
                  buttons_[(at + 1) % buttons_.size()])
            << "after " << expected::kButtons[at].name;
    }
    const DWORD thread = program_->ThreadId();
    const auto focusIs = [&](HWND button) {
        return WaitUntil([&] { return FocusOf(thread) == button; });
    };
    SetForegroundWindow(main_);
    ASSERT_TRUE(focusIs(buttons_[0])) << "the first button in tab order does not have the focus";

    struct Step
    {
        const char* keys;
        std::vector<WORD> move;
        HWND focus;
        WORD press;
        std::wstring caption;
        WORD close;
    };
    const Step steps[] = {
        {"Tab, Enter, Enter",
         {VK_TAB},
         buttons_[1],
         VK_RETURN,
         expected::BoxTitleOf(expected::kButtons[1]),
         VK_RETURN},
        {"Shift+Tab, Space, Escape",
         {VK_SHIFT, VK_TAB},
         buttons_[0],
         VK_SPACE,
         expected::BoxTitleOf(expected::kButtons[0]),
         VK_ESCAPE},
        // The arrow keys go round the buttons, as in a dialog's group of them.
        {"Down, Space, Enter",
         {VK_DOWN},
         buttons_[1],
         VK_SPACE,
         expected::BoxTitleOf(expected::kButtons[1]),
         VK_RETURN},
        {"Up, Enter, Escape",
         {VK_UP},
         buttons_[0],
         VK_RETURN,
         expected::BoxTitleOf(expected::kButtons[0]),
         VK_ESCAPE},
        {"Left from the first, Space, Enter",
         {VK_LEFT},
         buttons_.back(),
         VK_SPACE,
         expected::BoxTitleOf(expected::kButtons.back()),
         VK_RETURN},
        {"Right from the last, Space, Enter",
         {VK_RIGHT},
         buttons_[0],
         VK_SPACE,
         expected::BoxTitleOf(expected::kButtons[0]),
         VK_RETURN},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.keys);
        PressKeys(step.move);
        ASSERT_TRUE(focusIs(step.focus)) << "the focus did not move";
        PressKeys({step.press});
        const HWND box = WaitForOneBox();
        ASSERT_NE(box, nullptr) << "the key did not press the focused button";
        EXPECT_EQ(WindowText(box), step.caption);
        ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == box; }));
        PressKeys({step.close});
        ASSERT_TRUE(WaitForNoBox()) << "the key did not close the box";
        ASSERT_TRUE(focusIs(step.focus)) << "the focus did not come back from the box";
    }
    PressKeys({VK_SHIFT, VK_TAB});
    EXPECT_TRUE(focusIs(buttons_.back())) << "Shift+Tab did not wrap";
}

// While a box is open its own loop runs, and the main window's keys still work.
TEST_F(MainWindow, TheKeyboardWorksWhileABoxIsOpen)
{
    Press(buttons_[0]);
    const HWND box = WaitForOneBox();
    ASSERT_NE(box, nullptr);
    SetForegroundWindow(main_);
    const DWORD thread = program_->ThreadId();
    ASSERT_TRUE(WaitUntil([&] { return FocusOf(thread) == buttons_[0]; }));
    PressKeys({VK_TAB});
    EXPECT_TRUE(WaitUntil([&] { return FocusOf(thread) == buttons_[1]; })) << "Tab did not move on";
    PressKeys({VK_RETURN});
    const std::vector<HWND> boxes = program_->WaitForWindows(L"#32770", 2);
    ASSERT_EQ(boxes.size(), 2U) << "Enter did not press " << expected::kButtons[1].name;
    EXPECT_NE(BoxCaptioned(boxes, expected::BoxTitleOf(expected::kButtons[1])), nullptr);
}

TEST_F(MainWindow, ClosingItEndsTheProgramWithExitCodeZero)
{
    PostMessageW(main_, WM_CLOSE, 0, 0);
    EXPECT_EQ(program_->WaitForExit(), 0U);
}

TEST_F(MainWindow, ClosingItWithBoxesOpenEndsTheProgramWithExitCodeZero)
{
    Press(buttons_[0]);
    ASSERT_NE(WaitForOneBox(), nullptr);
    Press(buttons_[1]);
    ASSERT_EQ(program_->WaitForWindows(L"#32770", 2).size(), 2U);
    PostMessageW(main_, WM_CLOSE, 0, 0);
    EXPECT_EQ(program_->WaitForExit(), 0U);
}

// The file a picture of the desktop tests is saved as, for its picture under
// Wine: a bitmap, which the test script turns into a PNG file of that name.
std::wstring WinePicture(std::string_view picture)
{
    const std::string_view stem = picture.substr(0, picture.rfind('.'));
    return L"wine-" + std::wstring(stem.begin(), stem.end()) + L".bmp";
}

// The pictures of the README, as Wine shows the program. Their Hangul is drawn,
// not shown as empty boxes: the title and the boxes are drawn in the system's
// fonts, which must have it, or link to a face that has (the buttons' own font
// is the window tests' business, since only its own process can read it).
TEST_F(MainWindow, IsPhotographedWithEachBox)
{
    NONCLIENTMETRICSW fonts{};
    fonts.cbSize = sizeof fonts;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof fonts, &fonts, 0));
    const std::wstring folder = EnvironmentValue(L"CLASSDEMO_SCREENSHOTS") + L"\\";
    Sleep(500); // painted, and the caret of the focus drawn
    EXPECT_TRUE(SaveScreenshot(main_, folder + WinePicture(::expected::kMainWindowPicture)));
    EXPECT_EQ(NotDrawn(fonts.lfCaptionFont, WindowText(main_)), L"")
        << "in the title's font, " << fonts.lfCaptionFont.lfFaceName;
    for (std::size_t at = 0; at < expected::kButtons.size(); ++at)
    {
        SCOPED_TRACE(std::string(expected::kButtons[at].name));
        Press(buttons_[at]);
        const HWND box = WaitForOneBox();
        ASSERT_NE(box, nullptr);
        Sleep(500);
        EXPECT_TRUE(SaveScreenshot(box, folder + WinePicture(expected::kButtons[at].boxPicture)));
        EXPECT_EQ(NotDrawn(fonts.lfCaptionFont, WindowText(box)), L"")
            << "in the title's font, " << fonts.lfCaptionFont.lfFaceName;
        EXPECT_EQ(NotDrawn(fonts.lfMessageFont, BoxText(box)), L"")
            << "in the box's font, " << fonts.lfMessageFont.lfFaceName;
        PressOk(box);
        ASSERT_TRUE(WaitForNoBox());
    }
}

} // namespace
} // namespace driver
