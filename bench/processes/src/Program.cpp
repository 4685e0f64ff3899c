#include "processes/Program.h"

#include "ReadFile.h"

namespace processes
{

namespace
{

SpawnOptions RunOptions(const std::filesystem::path& executable, const Environment& environment,
                        const std::vector<std::string>& arguments, const TempDir& dir)
{
    SpawnOptions options;
    options.argv.push_back(executable.string());
    options.argv.insert(options.argv.end(), arguments.begin(), arguments.end());
    options.environment = environment;
    options.stderrPath = dir.Path() / "stderr";
    return options;
}

} // namespace

std::string ProgramExit::Describe() const
{
    if (timedOut)
    {
        return "did not exit within " + std::to_string(waited.count()) + " ms and was killed";
    }
    return status.Describe();
}

Program::Program(const std::filesystem::path& executable, const Environment& environment,
                 const std::vector<std::string>& arguments)
    : dir_("bench-program"), process_(RunOptions(executable, environment, arguments, dir_))
{
}

ProgramExit Program::WaitForExit(milliseconds timeout)
{
    if (const auto status = process_.WaitFor(timeout))
    {
        return {false, *status, timeout};
    }
    return {true, process_.Kill(), timeout};
}

std::string Program::StandardError() const
{
    return ReadFile(dir_.Path() / "stderr");
}

} // namespace processes
