#include "Environment.h"

#include <windows.h>

#include <stdexcept>

namespace driver
{

std::wstring EnvironmentValue(const wchar_t* name)
{
    std::wstring value(32768, L'\0');
    const DWORD length =
        GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
    if (length == 0 || length >= value.size())
    {
        throw std::runtime_error("a setting of the test script is missing");
    }
    value.resize(length);
    return value;
}

} // namespace driver
