#pragma once

#include "Win32Api.h"

namespace win32backend
{

// Functions that Windows 7, the oldest Windows the program runs on, lacks: each
// is looked up as the program runs, with what Windows 7 has to fall back on, so
// that the program never imports one (the loader would refuse to start it).

// The density of that monitor: GetDpiForMonitor (Windows 8.1 on), else the
// system's (GetDpiForSystem from Windows 10 1607 on, else the screen's device
// context), which Windows 7 uses on every monitor.
int MonitorPixelsPerInch(HMONITOR monitor) noexcept;

} // namespace win32backend
