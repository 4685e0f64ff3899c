#pragma once

#include "Measure.h"
#include "PrivateDesktop.h"
#include "ScreenWatch.h"
#include "processes/Program.h"

#include <optional>
#include <string>
#include <vector>

namespace bench
{

// A desktop of its own under the settings' condition, the program just started on it, and the
// watch on its screen. A program may be run under another (`runner`: its command line, before
// the program's own file), as a profiler runs what it counts; under Wine it runs under Wine.
struct Stage
{
    Stage(const Subject& subject, const Settings& settings,
          const std::vector<std::string>& runner = {});

    PrivateDesktop desktop;
    ScreenWatch watch;
    Clock::time_point exec;
    std::optional<processes::Program> program; // last, so that it goes first
};

} // namespace bench
