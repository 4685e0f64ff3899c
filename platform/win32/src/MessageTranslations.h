#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace win32backend
{

// The user's language for the English wording of one of the layer's or the backend's own
// messages, from the program's string tables (made at build time from the same catalogs as
// the Linux program's): the table of the user's interface language, where the program has
// one and it says otherwise than the English. Each wording is found by its English text,
// which the English table holds under the same number.
std::optional<std::u16string> MessageTranslation(std::string_view english);

} // namespace win32backend
