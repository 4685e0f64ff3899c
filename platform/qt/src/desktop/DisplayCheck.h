#pragma once

#include <optional>
#include <string>

namespace qtbackend
{

// Why no window can be opened, or nothing if Qt may try. Qt itself aborts the
// process when it cannot reach an X display, so this is asked first.
std::optional<std::string> WhyNoDisplay();

} // namespace qtbackend
