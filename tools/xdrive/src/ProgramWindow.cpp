#include "xdrive/ProgramWindow.h"

#include "xdrive/Failure.h"
#include "xdrive/Windows.h"

#include <string>

namespace xdrive
{

WindowId waitForProgramWindow(Connection& connection, Program& program, std::string_view title,
                              milliseconds timeout)
{
    WindowId window = 0;
    pollUntil(timeout, [&] {
        const auto windows = findWindows(connection, title);
        window = windows.empty() ? 0 : windows.front();
        return window != 0 || !program.running();
    });
    if (window != 0)
    {
        return window;
    }
    const std::string wanted = "a window titled \"" + std::string(title) + "\"";
    const std::string stderrText = program.standardError();
    const std::string said = stderrText.empty() ? std::string("; it printed nothing on stderr")
                                                : "; its stderr:\n" + stderrText;
    if (const auto status = program.exitStatus())
    {
        throw Failure("the program " + status->describe() + " before showing " + wanted + said);
    }
    throw Failure("the program showed no " + wanted.substr(2) + " within " +
                  std::to_string(timeout.count()) + " ms; " + describeTitledWindows(connection) +
                  said);
}

} // namespace xdrive
