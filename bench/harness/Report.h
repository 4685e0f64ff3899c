#pragma once

#include "Measure.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace bench
{

struct Series
{
    Subject subject;
    std::vector<StartAndPress> runs;
};

// Min and median of each figure per program, then what the last program (the one measured)
// takes against each of the others (its floors), as ratios of medians and of minimums.
void PrintStartAndPress(std::ostream& out, const std::vector<Series>& series);

// The same programs measured under one condition of the run.
struct SeriesUnder
{
    Condition condition;
    std::vector<Series> series;
};

// Each program's medians under each later condition against its own under the first.
void PrintAgainstFirstCondition(std::ostream& out, const std::vector<SeriesUnder>& conditions);

// The instructions each program ran under one condition, a count a run.
struct InstructionSeries
{
    Subject subject;
    std::vector<Instructions> runs;
};
struct InstructionsUnder
{
    Condition condition;
    std::vector<InstructionSeries> series;
};

// Min and median of each count per program, the last program's ratios to the others, and each
// program's medians under each later condition against its own under the first.
void PrintInstructions(std::ostream& out, const std::vector<InstructionsUnder>& conditions);

struct ResidentOverTime
{
    Subject subject;
    std::vector<double> residentMiB; // once drawn, then at each checkpoint
};

void PrintResidentOverTime(std::ostream& out, const std::vector<int>& checkpoints,
                           const std::vector<ResidentOverTime>& rows);

} // namespace bench
