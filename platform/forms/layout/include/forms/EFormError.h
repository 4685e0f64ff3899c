#pragma once

#include "forms/EPlatformError.h"

#include <string_view>

namespace forms
{

// A mistake in a stored form layout: its syntax, or a class, property, value or
// handler that does not exist. The message names the layout and the line.
class EFormError : public EPlatformError
{
public:
    EFormError(std::string_view resource, int line, Phrase problem);

    int Line() const noexcept { return line_; }

private:
    int line_;
};

} // namespace forms
