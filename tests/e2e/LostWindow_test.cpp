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
    const auto window = StartProgram();
    DestroyWindow(DisplayName(), window);
    EXPECT_TRUE(EndedWith(WaitForExit(), 0));
    EXPECT_EQ(TheProgram().StandardError(), "");
}

TEST_F(LostMainWindow, ClosedWithBoxesOpenEndsTheProgramWithZero)
{
    const auto window = StartProgram();
    for (const auto& button : expected::kButtons)
    {
        xdrive::Click(Server(), window, button.area.Centre());
        xdrive::WaitForProgramWindow(Server(), TheProgram(), button.boxTitle, xdrive::kStepTimeout);
    }
    xdrive::RequestClose(Server(), window);
    EXPECT_TRUE(EndedWith(WaitForExit(), 0));
}

} // namespace
} // namespace e2e
