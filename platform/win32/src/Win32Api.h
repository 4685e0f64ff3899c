#pragma once

// The backend's one way to the Windows API. The build defines UNICODE and the
// target version for every file of the backend alike (see CMakeLists.txt), so
// each API name means its wide form everywhere.
#include <windows.h>
