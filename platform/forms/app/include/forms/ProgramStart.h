#pragma once

#include "winapi/Types.h"

#include <memory>

namespace forms
{

namespace backend
{
class Platform;
}

using WinMainFunction = int (*)(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine,
                                int showCommand);
using PlatformMaker = std::unique_ptr<backend::Platform> (*)();

// What the system's start-up code does around a GUI program's entry point:
// makes the application object on the platform that makePlatform makes, calls
// winMain with the arguments the platform has for it, and destroys the
// application object, with its forms, once winMain returns.
int RunProgram(PlatformMaker makePlatform, WinMainFunction winMain, HINSTANCE instance,
               LPSTR commandLine, int showCommand) noexcept;

} // namespace forms
