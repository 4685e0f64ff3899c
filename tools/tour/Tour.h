#pragma once

#include <filesystem>
#include <ostream>

namespace tour
{

// Runs the program on a fresh virtual desktop and uses it as a person would: looks at the main
// window, presses each button, looks at the box it opens and dismisses it with Enter, then
// closes the main window. Saves a screenshot of each window into the output directory and
// tells on out what it saved and how the program ended. True if all went as expected.
bool RunTour(const std::filesystem::path& program, const std::filesystem::path& outputDir,
             std::ostream& out);

} // namespace tour
