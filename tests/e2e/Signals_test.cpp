// Ended by a signal while boxes are open: the program goes at once, as the shell expects of
// that signal, says at most one line and leaves nothing behind.
#include "DesktopTest.h"
#include "FreshSessionTest.h"
#include "expected/Program.h"
#include "xdrive/Input.h"
#include "xdrive/ProgramWindow.h"

#include <gtest/gtest.h>

#include <csignal>
#include <ostream>
#include <sys/types.h>

namespace e2e
{
namespace
{

struct Signal
{
    const char* name;
    int number;
};

void PrintTo(const Signal& signal, std::ostream* out)
{
    *out << signal.name;
}

class EndedBySignal : public FreshSessionTest, public ::testing::WithParamInterface<Signal>
{
};

TEST_P(EndedBySignal, WithBoxesOpenEndsCleanly)
{
    const auto window = StartProgram();
    for (const auto& button : expected::kButtons)
    {
        xdrive::Click(Server(), window, button.area.Centre());
        xdrive::WaitForProgramWindow(Server(), TheProgram(), button.boxTitle, xdrive::kStepTimeout);
    }
    ::kill(ProgramPid(), GetParam().number);

    const auto exit = WaitForExit();
    EXPECT_FALSE(exit.timedOut);
    // Ended by the signal itself, so that the shell reports 128 plus its number.
    EXPECT_EQ(exit.status.kind, xdrive::ExitStatus::Kind::KilledBySignal) << exit.Describe();
    EXPECT_EQ(exit.status.value, GetParam().number) << exit.Describe();
    EXPECT_TRUE(AtMostOneLine(TheProgram().StandardError()));
    EXPECT_EQ(TemporaryContents(), "");
    EXPECT_EQ(ProcessesOfThisHome(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Signals, EndedBySignal,
                         ::testing::Values(Signal{"Terminate", SIGTERM},
                                           Signal{"Interrupt", SIGINT}),
                         CaseName<Signal>);

} // namespace
} // namespace e2e
