#pragma once

#include "winapi/Types.h"

namespace forms
{

using WinMainFunction = int (*)(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine,
                                int showCommand);

// What the system's start-up code does around a GUI program's entry point:
// makes the application object, calls winMain with the arguments the platform
// has for it, and destroys the application object, with its forms, once
// winMain returns.
int RunProgram(WinMainFunction winMain, HINSTANCE instance, LPSTR commandLine,
               int showCommand) noexcept;

} // namespace forms
