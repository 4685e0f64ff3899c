#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace text
{

// UTF-8 bytes as UTF-16, or nothing when they are not well-formed UTF-8. Only
// the shortest form of each scalar value counts, so overlong forms, encoded
// surrogates, values past U+10FFFF and cut-off sequences are all refused.
std::optional<std::u16string> DecodeUtf8(std::string_view bytes);

// UTF-16 as UTF-8, for what takes text as bytes. Half of a surrogate pair
// alone has no UTF-8 form, and becomes U+FFFD.
std::string EncodeUtf8(std::u16string_view text);

} // namespace text
