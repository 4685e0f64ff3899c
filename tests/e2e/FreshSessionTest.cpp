#include "FreshSessionTest.h"

#include "DesktopTest.h"
#include "ProgramPath.h"
#include "expected/Program.h"
#include "xdrive/Failure.h"
#include "xdrive/ProgramWindow.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <iterator>
#include <system_error>

namespace e2e
{
namespace
{

std::string ReadWhole(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

FreshSessionTest::FreshSessionTest(const xdrive::DesktopOptions& options)
    : desktop_(options), temporary_("fresh-session-tmp"),
      environment_(desktop_.ProgramEnvironment())
{
    home_ = *environment_.Get("HOME");
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "AT_SPI_BUS_ADDRESS"})
    {
        environment_.Unset(name);
    }
    environment_.Set("TMPDIR", temporary_.Path().string());
}

FreshSessionTest::~FreshSessionTest()
{
    // A failing test may leave what the program started; it goes with the test.
    for (const auto& process : ProcessesOfThisHome())
    {
        ::kill(std::stoi(process), SIGTERM);
    }
}

void FreshSessionTest::LaunchProgram()
{
    program_ = std::make_unique<xdrive::Program>(ProgramPath(), environment_);
}

xdrive::WindowId FreshSessionTest::StartProgram()
{
    LaunchProgram();
    return xdrive::WaitForProgramWindow(Server(), *program_, expected::kMainTitle,
                                        xdrive::kStartTimeout);
}

::testing::AssertionResult FreshSessionTest::EndedWith(const xdrive::ProgramExit& exit, int code)
{
    return e2e::EndedWith(exit, code, *program_);
}

std::vector<std::string> FreshSessionTest::ProcessesOfThisHome() const
{
    const std::string mark = "HOME=" + environment_.Get("HOME").value_or(home_.string());
    std::vector<std::string> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error))
    {
        const std::string pid = entry.path().filename().string();
        if (!std::all_of(pid.begin(), pid.end(), [](char c) { return c >= '0' && c <= '9'; }))
        {
            continue;
        }
        // NAME=value entries, each ended by a zero byte; unreadable for a process gone.
        const std::string environ = ReadWhole(entry.path() / "environ");
        const std::string entryOf = mark + '\0';
        if (!environ.starts_with(entryOf) && environ.find('\0' + entryOf) == std::string::npos)
        {
            continue;
        }
        std::string name = ReadWhole(entry.path() / "comm");
        if (!name.empty() && name.back() == '\n')
        {
            name.pop_back();
        }
        if (name != "openbox")
        {
            found.push_back(pid + " " + name);
        }
    }
    return found;
}

pid_t FreshSessionTest::ProgramPid() const
{
    // The kernel keeps 15 bytes of a process's name.
    const std::string name = ProgramPath().filename().string().substr(0, 15);
    for (const auto& process : ProcessesOfThisHome())
    {
        if (process.substr(process.find(' ') + 1) == name)
        {
            return static_cast<pid_t>(std::stoi(process));
        }
    }
    throw xdrive::Failure("the program " + name + " is not running");
}

std::string FreshSessionTest::TemporaryContents() const
{
    std::string contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Temporary()))
    {
        contents += entry.path().string() + "\n";
    }
    return contents;
}

::testing::AssertionResult AtMostOneLine(const std::string& said)
{
    const auto lines = std::count(said.begin(), said.end(), '\n');
    if (said.empty() || (lines == 1 && said.back() == '\n'))
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "more than one line:\n" << said;
}

} // namespace e2e
