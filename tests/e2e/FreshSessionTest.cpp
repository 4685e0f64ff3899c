#include "FreshSessionTest.h"

#include "ProgramPath.h"
#include "expected/Program.h"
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

std::string readWhole(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

FreshSessionTest::FreshSessionTest(const xdrive::DesktopOptions& options)
    : desktop_(options), temporary_("fresh-session-tmp"),
      environment_(desktop_.programEnvironment())
{
    home_ = *environment_.get("HOME");
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "AT_SPI_BUS_ADDRESS"})
    {
        environment_.unset(name);
    }
    environment_.set("TMPDIR", temporary_.path().string());
}

FreshSessionTest::~FreshSessionTest()
{
    // A failing test may leave what the program started; it goes with the test.
    for (const auto& process : processesOfThisHome())
    {
        ::kill(std::stoi(process), SIGTERM);
    }
}

void FreshSessionTest::launchProgram()
{
    program_ = std::make_unique<xdrive::Program>(programPath(), environment_);
}

xdrive::WindowId FreshSessionTest::startProgram()
{
    launchProgram();
    return xdrive::waitForProgramWindow(x(), *program_, expected::mainTitle, startTimeout);
}

::testing::AssertionResult FreshSessionTest::endedWith(const xdrive::ProgramExit& exit, int code)
{
    if (exit.exitedWith(code))
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "expected the program to exit with code " << code
                                         << ", but it " << exit.describe() << "; its stderr:\n"
                                         << program_->standardError();
}

std::vector<std::string> FreshSessionTest::processesOfThisHome() const
{
    const std::string mark = "HOME=" + environment_.get("HOME").value_or(home_.string());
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
        const std::string environ = readWhole(entry.path() / "environ");
        const std::string entryOf = mark + '\0';
        if (!environ.starts_with(entryOf) && environ.find('\0' + entryOf) == std::string::npos)
        {
            continue;
        }
        std::string name = readWhole(entry.path() / "comm");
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

std::string FreshSessionTest::temporaryContents() const
{
    std::string contents;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temporary()))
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
