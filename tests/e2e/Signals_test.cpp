// Ended by a signal while boxes are open: the program goes at once, as the shell expects of
// that signal, says at most one line and leaves nothing behind.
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
    const auto window = startProgram();
    for (const auto& button : expected::buttons)
    {
        xdrive::click(x(), window, button.area.centre());
        xdrive::waitForProgramWindow(x(), program(), button.boxTitle, stepTimeout);
    }
    ::kill(program().pid(), GetParam().number);

    const auto exit = waitForExit();
    EXPECT_FALSE(exit.timedOut);
    // Ended by the signal itself, so that the shell reports 128 plus its number.
    EXPECT_EQ(exit.status.kind, xdrive::ExitStatus::Kind::KilledBySignal) << exit.describe();
    EXPECT_EQ(exit.status.value, GetParam().number) << exit.describe();
    EXPECT_TRUE(AtMostOneLine(program().standardError()));
    EXPECT_EQ(temporaryContents(), "");
    EXPECT_EQ(processesOfThisHome(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Signals, EndedBySignal,
                         ::testing::Values(Signal{"Terminate", SIGTERM},
                                           Signal{"Interrupt", SIGINT}),
                         [](const auto& instance) { return std::string(instance.param.name); });

} // namespace
} // namespace e2e
