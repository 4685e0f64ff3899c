#include "xdrive/Program.h"

#include "ReadFile.h"

namespace xdrive
{

namespace
{

SpawnOptions runOptions(const std::filesystem::path& executable, const Environment& environment,
                        const std::vector<std::string>& arguments, const TempDir& dir)
{
    SpawnOptions options;
    options.argv.push_back(executable.string());
    options.argv.insert(options.argv.end(), arguments.begin(), arguments.end());
    options.environment = environment;
    options.stdoutPath = dir.path() / "stdout";
    options.stderrPath = dir.path() / "stderr";
    return options;
}

} // namespace

std::string ProgramExit::describe() const
{
    if (timedOut)
    {
        return "did not exit within " + std::to_string(waited.count()) + " ms and was killed";
    }
    return status.describe();
}

Program::Program(const std::filesystem::path& executable, const Environment& environment,
                 const std::vector<std::string>& arguments)
    : dir_("xdrive-program"), process_(runOptions(executable, environment, arguments, dir_))
{
}

ProgramExit Program::waitForExit(milliseconds timeout)
{
    if (const auto status = process_.waitFor(timeout))
    {
        return {false, *status, timeout};
    }
    return {true, process_.kill(), timeout};
}

std::string Program::standardOutput() const
{
    return readFile(dir_.path() / "stdout");
}

std::string Program::standardError() const
{
    return readFile(dir_.path() / "stderr");
}

} // namespace xdrive
