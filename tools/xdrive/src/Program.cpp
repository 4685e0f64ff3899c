#include "xdrive/Program.h"

#include "ReadFile.h"

namespace xdrive
{

namespace
{

SpawnOptions runOptions(const std::filesystem::path& executable, const Environment& environment,
                        const TempDir& dir)
{
    SpawnOptions options;
    options.argv.push_back(executable.string());
    options.environment = environment;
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

Program::Program(const std::filesystem::path& executable, const Environment& environment)
    : dir_("xdrive-program"), process_(runOptions(executable, environment, dir_))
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

std::string Program::standardError() const
{
    return readFile(dir_.path() / "stderr");
}

} // namespace xdrive
