#include "forms/EFormError.h"

#include "rtl/IntToStr.h"

namespace forms
{

EFormError::EFormError(std::string_view resource, int line, std::string_view problem)
    : Exception(Text("Error reading ") + Text(resource) + " at line " + IntToStr(line) + ": " +
                Text(problem)),
      line_(line)
{
}

} // namespace forms
