#pragma once

#include <string>
#include <string_view>

namespace forms
{

// Whether two names name the same thing: layouts and the resources they are
// stored under ignore the case of ASCII letters in every name.
bool SameName(std::string_view a, std::string_view b) noexcept;

// The name with its ASCII letters in upper case, as resource names are
// written: equal for names that are the same.
std::string FoldedName(std::string_view name);

} // namespace forms
