#include "Environment.h"
#include "Expected.h"
#include "ProgramTest.h"
#include "Screenshot.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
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

int ScreenPixelsPerInch()
{
    return std::stoi(EnvironmentValue(L"CLASSDEMO_PIXELS_PER_INCH"));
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

TEST_F(MainWindow, PlacesBothButtonsAtTheirPlacesInTheClientArea)
{
    POINT origin{0, 0};
    ClientToScreen(main_, &origin);
    const RECT outer = ScreenRect(main_);
    EXPECT_GT(origin.x, outer.left);
    EXPECT_GT(origin.y, outer.top);
    const int pixelsPerInch = ScreenPixelsPerInch();
    for (const auto& [button, area] :
         {std::pair{button1_, expected::kButton1}, std::pair{button2_, expected::kButton2}})
    {
        RECT onScreen = expected::ButtonAt(area, pixelsPerInch);
        OffsetRect(&onScreen, origin.x, origin.y);
        EXPECT_EQ(ScreenRect(button), onScreen);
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

// Tab and Shift+Tab move the focus as in a dialog, Enter and Space press the
// focused button, and Enter or Escape close the box it opens.
TEST_F(MainWindow, TheKeyboardWorksAsInADialog)
{
    EXPECT_EQ(GetNextDlgTabItem(main_, nullptr, FALSE), button1_);
    EXPECT_EQ(GetNextDlgTabItem(main_, button1_, FALSE), button2_);
    EXPECT_EQ(GetNextDlgTabItem(main_, button2_, FALSE), button1_);
    const DWORD thread = program_->ThreadId();
    const auto focusIs = [&](HWND button) {
        return WaitUntil([&] { return FocusOf(thread) == button; });
    };
    SetForegroundWindow(main_);
    ASSERT_TRUE(focusIs(button1_)) << "the first button in tab order does not have the focus";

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
        {"Tab, Enter, Enter", {VK_TAB}, button2_, VK_RETURN, expected::kBox2Caption, VK_RETURN},
        {"Shift+Tab, Space, Escape",
         {VK_SHIFT, VK_TAB},
         button1_,
         VK_SPACE,
         expected::kBox1Caption,
         VK_ESCAPE},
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
    EXPECT_TRUE(focusIs(button2_)) << "Shift+Tab did not wrap";
}

// While a box is open its own loop runs, and the main window's keys still work.
TEST_F(MainWindow, TheKeyboardWorksWhileABoxIsOpen)
{
    Press(button1_);
    const HWND box = WaitForOneBox();
    ASSERT_NE(box, nullptr);
    SetForegroundWindow(main_);
    const DWORD thread = program_->ThreadId();
    ASSERT_TRUE(WaitUntil([&] { return FocusOf(thread) == button1_; }));
    PressKeys({VK_TAB});
    EXPECT_TRUE(WaitUntil([&] { return FocusOf(thread) == button2_; })) << "Tab did not move on";
    PressKeys({VK_RETURN});
    const std::vector<HWND> boxes = program_->WaitForWindows(L"#32770", 2);
    ASSERT_EQ(boxes.size(), 2U) << "Enter did not press Button2";
    EXPECT_NE(BoxCaptioned(boxes, expected::kBox2Caption), nullptr);
}

TEST_F(MainWindow, ClosingItEndsTheProgramWithExitCodeZero)
{
    PostMessageW(main_, WM_CLOSE, 0, 0);
    EXPECT_EQ(program_->WaitForExit(), 0U);
}

TEST_F(MainWindow, ClosingItWithBoxesOpenEndsTheProgramWithExitCodeZero)
{
    Press(button1_);
    ASSERT_NE(WaitForOneBox(), nullptr);
    Press(button2_);
    ASSERT_EQ(program_->WaitForWindows(L"#32770", 2).size(), 2U);
    PostMessageW(main_, WM_CLOSE, 0, 0);
    EXPECT_EQ(program_->WaitForExit(), 0U);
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
    EXPECT_TRUE(SaveScreenshot(main_, folder + L"wine-window.bmp"));
    EXPECT_EQ(NotDrawn(fonts.lfCaptionFont, WindowText(main_)), L"")
        << "in the title's font, " << fonts.lfCaptionFont.lfFaceName;
    for (const auto& [button, picture] : {std::pair{button1_, L"wine-box-button1.bmp"},
                                          std::pair{button2_, L"wine-box-button2.bmp"}})
    {
        Press(button);
        const HWND box = WaitForOneBox();
        ASSERT_NE(box, nullptr);
        Sleep(500);
        EXPECT_TRUE(SaveScreenshot(box, folder + picture));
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
