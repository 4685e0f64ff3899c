#pragma once

#include "processes/TempDir.h"

#include <cstddef>
#include <filesystem>

namespace bench
{

// A small font set beside the system's own: DejaVu, Baekmuk and Nanum only, as a machine with
// few fonts has them, chosen through a fontconfig configuration of its own (FONTCONFIG_FILE)
// so that nothing installed has to go. The system's rules for those fonts still apply.
class SmallFontSet
{
public:
    SmallFontSet();

    const std::filesystem::path& ConfigurationFile() const { return file_; }

private:
    processes::TempDir dir_;
    std::filesystem::path file_;
};

// How many font files fontconfig lists under this configuration (empty: the system's own).
std::size_t FontFilesListed(const std::filesystem::path& configurationFile);

} // namespace bench
