#pragma once

#include "Measure.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace winbench
{

struct Series
{
    std::string name;
    std::vector<Figures> runs;
};

// Min and median of each figure per program, then what the last program (the one measured)
// takes against each of the others (its floors), as ratios of medians and of minimums, and as
// the median of the ratios within each round.
void PrintTable(std::ostream& out, const std::vector<Series>& series);

} // namespace winbench
