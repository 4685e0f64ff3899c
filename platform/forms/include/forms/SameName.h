#pragma once

#include <string>
#include <string_view>

// The one rule for the case of names: layouts, and the resources they are
// stored under, ignore the case of ASCII letters in every name, and of nothing
// else. Both functions fold by it.
namespace forms
{

// Whether two names name the same thing.
bool SameName(std::string_view a, std::string_view b) noexcept;

// The name with its ASCII letters in upper case, as resource names are
// written: one key for names that are the same.
std::string FoldedName(std::string_view name);

} // namespace forms
