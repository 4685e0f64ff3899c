#pragma once

#include <string>
#include <string_view>

namespace forms
{

// Whether two names in a layout name the same thing: layouts ignore the case
// of ASCII letters in every name, as the stored syntax always has.
bool SameName(std::string_view a, std::string_view b) noexcept;

// The name with its ASCII letters in lower case: equal for names that are the same.
std::string FoldedName(std::string_view name);

} // namespace forms
