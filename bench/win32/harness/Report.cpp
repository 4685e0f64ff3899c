#include "Report.h"

#include "table/FigureTable.h"

namespace winbench
{
namespace
{

constexpr table::Field<Figures> kRows[] = {
    {"start -> window shown (ms)", &Figures::shown},
    {"start -> first pixels (ms)", &Figures::firstPixels},
    {"start -> drawing done (ms)", &Figures::drawn},
    {"press -> box shown (ms)", &Figures::boxShown},
    {"press -> box drawn (ms)", &Figures::boxDrawn},
    {"again: press -> drawn (ms)", &Figures::againDrawn},
    {"working set, drawn (MiB)", &Figures::workingSetDrawnMiB},
    {"working set, box (MiB)", &Figures::workingSetBoxMiB},
    {"peak working set (MiB)", &Figures::peakWorkingSetMiB},
    {"between screen reads (ms)", &Figures::betweenReads},
};

} // namespace

void PrintTable(std::ostream& out, const std::vector<Series>& series)
{
    std::vector<std::string> names;
    for (const auto& s : series)
    {
        names.push_back(s.name);
    }
    table::PrintAgainstFloors(out, names, table::FiguresOf(kRows, series), true);
}

} // namespace winbench
