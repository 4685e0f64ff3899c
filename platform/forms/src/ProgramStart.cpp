#include "forms/ProgramStart.h"

#include "forms/Application.h"

#include <cstdio>
#include <exception>

namespace forms
{

int RunProgram(WinMainFunction winMain) noexcept
{
    try
    {
        TApplication application;
        return winMain(nullptr, nullptr, nullptr, 0);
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
