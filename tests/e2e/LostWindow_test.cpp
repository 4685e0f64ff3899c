// The main window lost by any road ends the program as closing it does: with exit code 0.
#include "FreshSessionTest.h"
#include "OtherClient.h"
#include "expected/Program.h"
#include "xdrive/Input.h"
#include "xdrive/ProgramWindow.h"
#include "xdrive/Windows.h"

#include <gtest/gtest.h>

namespace e2e
{
namespace
{

class LostMainWindow : public FreshSessionTest
{
};

TEST_F(LostMainWindow, DestroyedByAnotherClientEndsTheProgramWithZero)
{
    const auto window = startProgram();
    destroyWindow(x().displayName(), window);
    EXPECT_TRUE(endedWith(waitForExit(), 0));
    EXPECT_EQ(program().standardError(), "");
}

TEST_F(LostMainWindow, ClosedWithBoxesOpenEndsTheProgramWithZero)
{
    const auto window = startProgram();
    for (const auto& button : expected::buttons)
    {
        xdrive::click(x(), window, button.area.centre());
        xdrive::waitForProgramWindow(x(), program(), button.boxTitle, stepTimeout);
    }
    xdrive::requestClose(x(), window);
    EXPECT_TRUE(endedWith(waitForExit(), 0));
}

} // namespace
} // namespace e2e
