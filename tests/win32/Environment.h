#pragma once

#include <string>

namespace driver
{

// A setting the test script hands the driver (paths in Windows form); the
// test fails, rather than guesses, when one is missing.
std::wstring EnvironmentValue(const wchar_t* name);

} // namespace driver
