#pragma once

#include "winapi/Types.h"

// The program's entry point, which the platform's start-up code calls, with C
// linkage as the system's own start-up code looks for it.
extern "C" int WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int showCommand);
