#pragma once

#include <string_view>

namespace win32backend
{

// The bytes of the program's RCDATA resource of that name, or an empty view if
// there is none. They stay valid as long as the program runs.
std::string_view ProgramData(const wchar_t* name) noexcept;

} // namespace win32backend
