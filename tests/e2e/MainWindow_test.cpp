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

TEST_P(MainWindowTest, OuterRectangleIs614x192At210x111)
{
    startProgram();

    // The window manager frames and places the window after it is mapped, and the program may
    // adjust to the frame it gets, so the rectangle is read until it settles there.
    xdrive::Rect area;
    xdrive::pollUntil(stepTimeout, [&] {
        area = xdrive::outerFrame(x(), mainWindow());
        return area == expected::mainWindowArea;
    });
    const auto extents = xdrive::frameExtents(x(), mainWindow());
    EXPECT_EQ(area, expected::mainWindowArea)
        << "client area " << xdrive::clientGeometry(x(), mainWindow()) << ", frame extents "
        << extents;
    if (GetParam().windowManager)
    {
        EXPECT_NE(extents, xdrive::FrameExtents{}) << "openbox put no frame around the window";
    }
    EXPECT_EQ(xdrive::findWindows(x(), expected::mainTitle).size(), 1u);
}

TEST_P(MainWindowTest, ClosingItEndsTheProgramWithCodeZero)
{
    startProgram();
    EXPECT_TRUE(endedWith(closeMainWindow(), 0));
}

INSTANTIATE_TEST_SUITE_P(Desktops, MainWindowTest,
                         ::testing::Values(Desktop{"UnderOpenbox", true},
                                           Desktop{"WithoutWindowManager", false}),
                         caseName);

} // namespace
} // namespace e2e
