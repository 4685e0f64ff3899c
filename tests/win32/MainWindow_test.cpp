#include "Environment.h"
#include "Expected.h"
#include "ProgramTest.h"
#include "Screenshot.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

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
    return std::stoi(Setting(L"CLASSDEMO_PIXELS_PER_INCH"));
}

TEST_F(MainWindow, OpensAtItsStoredRectangleWithItsTitle)
{
    EXPECT_EQ(ScreenRect(main_), expected::MainWindowAt(ScreenPixelsPerInch()));
    EXPECT_EQ(WindowText(main_), expected::kMainTitle);
    EXPECT_TRUE(IsWindowEnabled(main_));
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

TEST_F(MainWindow, TabMovesTheFocusInTabOrderAndSpaceAndEnterPress)
{
    EXPECT_EQ(GetNextDlgTabItem(main_, nullptr, FALSE), button1_);
    EXPECT_EQ(GetNextDlgTabItem(main_, button1_, FALSE), button2_);
    EXPECT_EQ(GetNextDlgTabItem(main_, button2_, FALSE), button1_);
    const DWORD thread = program_->ThreadId();
    ASSERT_TRUE(WaitUntil([&] { return FocusOf(thread) == button1_; }))
        << "the first button in tab order does not have the focus";

    PostMessageW(button1_, WM_KEYDOWN, VK_TAB, 1);
    ASSERT_TRUE(WaitUntil([&] { return FocusOf(thread) == button2_; })) << "Tab did not move on";
    PostMessageW(button2_, WM_KEYDOWN, VK_RETURN, 1);
    HWND box = WaitForOneBox();
    ASSERT_NE(box, nullptr) << "Enter did not press Button2";
    EXPECT_EQ(WindowText(box), expected::kBox2Caption);
    PressOk(box);
    ASSERT_TRUE(WaitForNoBox());

    ASSERT_TRUE(WaitUntil([&] { return FocusOf(thread) == button2_; }))
        << "the focus did not come back from the box";
    PostMessageW(button2_, WM_KEYDOWN, VK_TAB, 1);
    ASSERT_TRUE(WaitUntil([&] { return FocusOf(thread) == button1_; })) << "Tab did not wrap";
    PostMessageW(button1_, WM_KEYDOWN, VK_SPACE, 1);
    PostMessageW(button1_, WM_KEYUP, VK_SPACE, 1);
    box = WaitForOneBox();
    ASSERT_NE(box, nullptr) << "Space did not press Button1";
    EXPECT_EQ(WindowText(box), expected::kBox1Caption);
    PressOk(box);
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

// The pictures of the README, as Wine shows the program.
TEST_F(MainWindow, IsPhotographedWithEachBox)
{
    const std::wstring folder = Setting(L"CLASSDEMO_SCREENSHOTS") + L"\\";
    Sleep(500); // painted, and the caret of the focus drawn
    EXPECT_TRUE(SaveScreenshot(main_, folder + L"wine-window.bmp"));
    for (const auto& [button, picture] : {std::pair{button1_, L"wine-box-button1.bmp"},
                                          std::pair{button2_, L"wine-box-button2.bmp"}})
    {
        Press(button);
        const HWND box = WaitForOneBox();
        ASSERT_NE(box, nullptr);
        Sleep(500);
        EXPECT_TRUE(SaveScreenshot(box, folder + picture));
        PressOk(box);
        ASSERT_TRUE(WaitForNoBox());
    }
}

} // namespace
} // namespace driver
