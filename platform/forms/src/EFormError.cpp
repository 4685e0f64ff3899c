#include "forms/EFormError.h"

#include "rtl/IntToStr.h"

namespace forms
{

EFormError::EFormError(std::string_view resource, int line, std::string_view problem)
    : Exception(AnsiString("Error reading ") + AnsiString(resource) + " at line " + IntToStr(line) +
                ": " + AnsiString(problem)),
      line_(line)
{
}

} // namespace forms
