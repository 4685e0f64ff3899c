#include "forms/EPlatformError.h"

#include <utility>

namespace forms
{

EPlatformError::EPlatformError(Phrase phrase)
    : Exception(Text(std::string_view(phrase.English()))), phrase_(std::move(phrase))
{
}

} // namespace forms
