#include "xdrive/ProgramWindow.h"

#include "WindowTree.h"

#include "xdrive/Failure.h"
#include "xdrive/Windows.h"

#include <string>

namespace xdrive
{

WindowId WaitForProgramWindow(Connection& connection, Program& program, std::string_view title,
                              milliseconds timeout)
{
    WindowId window = 0;
    PollUntil(timeout, [&] {
        const auto windows = FindWindows(connection, title);
        window = windows.empty() ? 0 : windows.front();
        return window != 0 || !program.Running();
    });
    if (window != 0)
    {
        return window;
    }
    const std::string wanted = "a window titled \"" + std::string(title) + "\"";
    const std::string stderrText = program.StandardError();
    const std::string said = stderrText.empty() ? std::string("; it printed nothing on stderr")
                                                : "; its stderr:\n" + stderrText;
    if (const auto status = program.Poll())
    {
        throw Failure("the program " + status->Describe() + " before showing " + wanted + said);
    }
    throw Failure("the program showed no " + wanted.substr(2) + " within " +
                  std::to_string(timeout.count()) + " ms; " + DescribeTitledWindows(connection) +
                  said);
}

} // namespace xdrive
