#pragma once

#include "Win32Api.h"

// The functions the backend uses that are newer than Windows 7, the oldest
// Windows the program runs on. Each is looked up when first needed, so that the
// program still loads where it is missing, and each has a fallback.
namespace win32backend
{

// The pixels per inch of that monitor (GetDpiForMonitor, Windows 8.1); where
// there is no such function, the system's one density for every monitor, from
// GetDeviceCaps.
int MonitorPixelsPerInch(HMONITOR monitor) noexcept;

} // namespace win32backend
