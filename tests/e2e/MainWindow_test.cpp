#include "DesktopTest.h"
#include "expected/Program.h"
#include "xdrive/Windows.h"

#include <gtest/gtest.h>

#include <ostream>

namespace e2e
{
namespace
{

struct Desktop
{
    const char* name;
    bool windowManager;
};

void PrintTo(const Desktop& desktop, std::ostream* out)
{
    *out << desktop.name;
}

class MainWindowTest : public DesktopTest, public ::testing::WithParamInterface<Desktop>
{
protected:
    MainWindowTest() : DesktopTest({.windowManager = GetParam().windowManager}) {}
};

TEST_P(MainWindowTest, OuterRectangleIsTheOneLaidOut)
{
    StartProgram();

    // The window manager frames and places the window after it is mapped, and the program may
    // adjust to the frame it gets, so the rectangle is read until it settles there.
    xdrive::Rect area;
    xdrive::PollUntil(xdrive::kStepTimeout, [&] {
        area = xdrive::OuterFrame(Server(), MainWindow());
        return area == expected::kMainWindowArea;
    });
    const auto extents = xdrive::FrameExtentsOf(Server(), MainWindow());
    EXPECT_EQ(area, expected::kMainWindowArea)
        << "client area " << xdrive::ClientGeometry(Server(), MainWindow()) << ", frame extents "
        << extents;
    if (GetParam().windowManager)
    {
        EXPECT_NE(extents, xdrive::FrameExtents{}) << "openbox put no frame around the window";
    }
    EXPECT_EQ(xdrive::FindWindows(Server(), expected::kMainTitle).size(), 1u);
}

TEST_P(MainWindowTest, ClosingItEndsTheProgramWithCodeZero)
{
    StartProgram();
    EXPECT_TRUE(EndedWith(CloseMainWindow(), 0));
}

INSTANTIATE_TEST_SUITE_P(Desktops, MainWindowTest,
                         ::testing::Values(Desktop{"UnderOpenbox", true},
                                           Desktop{"WithoutWindowManager", false}),
                         CaseName<Desktop>);

} // namespace
} // namespace e2e
