#include "forms/EFormError.h"

#include <string>
#include <utility>

namespace forms
{

EFormError::EFormError(std::string_view resource, int line, Phrase problem)
    : EPlatformError(
          Phrase("Error reading %1 at line %2: %3", {Phrase::Verbatim(std::string(resource)),
                                                     Phrase::Number(line), std::move(problem)})),
      line_(line)
{
}

} // namespace forms
