#pragma once

#include "Win32Api.h"

namespace win32backend
{

// Functions that Windows 7, the oldest Windows the program runs on, lacks: each
// is looked up as the program runs, with what Windows 7 has to fall back on, so
// that the program never imports one (the loader would refuse to start it).

// The functions that a monitor's density comes from, each null where this
// Windows lacks it.
struct DensityFunctions
{
    // Windows 8.1 on.
    HRESULT(WINAPI* getDpiForMonitor)(HMONITOR, int, UINT*, UINT*) = nullptr;
    // Windows 10 1607 on.
    UINT(WINAPI* getDpiForSystem)() = nullptr;
};

// Those that this Windows has, looked up once.
const DensityFunctions& DensityFunctionsOfThisWindows() noexcept;

// The density of that monitor: GetDpiForMonitor, else the system's
// (GetDpiForSystem, else the screen's device context), which Windows 7 and 8
// use on every monitor.
int MonitorPixelsPerInch(
    HMONITOR monitor, const DensityFunctions& functions = DensityFunctionsOfThisWindows()) noexcept;

} // namespace win32backend
