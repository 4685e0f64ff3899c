#include "forms/ProgramStart.h"

#include "forms/Application.h"
#include "forms/backend/Backend.h"

#include <cstdio>
#include <exception>

namespace forms
{

int RunProgram(PlatformMaker makePlatform, WinMainFunction winMain, HINSTANCE instance,
               LPSTR commandLine, int showCommand) noexcept
{
    try
    {
        TApplication application(makePlatform());
        // There is never a previous instance: each program runs on its own.
        return winMain(instance, nullptr, commandLine, showCommand);
    }
    catch (const std::exception& failure)
    {
        // Only reached if the entry point itself lets a failure out.
        std::fprintf(stderr, "%s\n", failure.what());
    }
    catch (...)
    {
        std::fprintf(stderr, "The program failed.\n");
    }
    return 1;
}

} // namespace forms
