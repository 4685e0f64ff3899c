#include "Report.h"

#include <algorithm>

namespace winbench
{
namespace
{

struct Row
{
    const char* label;
    double Figures::*field;
};

constexpr Row kRows[] = {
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

std::vector<double> ValuesOf(const Series& series, double Figures::*field)
{
    std::vector<double> values;
    for (const auto& run : series.runs)
    {
        values.push_back(run.*field);
    }
    std::sort(values.begin(), values.end());
    return values;
}

// The ratio within each round, where the two ran a moment apart: what the machine's load
// does over the run falls out of these.
std::vector<double> RoundRatios(const Series& ours, const Series& floor, double Figures::*field)
{
    std::vector<double> ratios;
    for (std::size_t r = 0; r < ours.runs.size() && r < floor.runs.size(); ++r)
    {
        ratios.push_back(ours.runs[r].*field / floor.runs[r].*field);
    }
    std::sort(ratios.begin(), ratios.end());
    return ratios;
}

double Minimum(const std::vector<double>& sorted)
{
    return sorted.empty() ? 0.0 : sorted.front();
}

double Median(const std::vector<double>& sorted)
{
    if (sorted.empty())
    {
        return 0.0;
    }
    const std::size_t middle = sorted.size() / 2;
    return sorted.size() % 2 == 1 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2.0;
}

} // namespace

void PrintTable(std::FILE* out, const std::vector<Series>& series)
{
    if (series.empty())
    {
        return;
    }
    const Series& measured = series.back();
    std::fprintf(out, "%-28s", "");
    for (const auto& s : series)
    {
        std::fprintf(out, "%-20s", s.name.c_str());
    }
    for (std::size_t i = 0; i + 1 < series.size(); ++i)
    {
        std::fprintf(out, "%-28s", (measured.name + " / " + series[i].name).c_str());
    }
    std::fprintf(out, "\n%-28s", "");
    for (std::size_t i = 0; i < series.size(); ++i)
    {
        std::fprintf(out, "%-20s", "min     median");
    }
    for (std::size_t i = 0; i + 1 < series.size(); ++i)
    {
        std::fprintf(out, "%-28s", "median  (min)   rounds");
    }
    std::fprintf(out, "\n");

    for (const auto& row : kRows)
    {
        std::fprintf(out, "%-28s", row.label);
        for (const auto& s : series)
        {
            const auto values = ValuesOf(s, row.field);
            std::fprintf(out, "%-8.1f%-12.1f", Minimum(values), Median(values));
        }
        const auto ours = ValuesOf(measured, row.field);
        for (std::size_t i = 0; i + 1 < series.size(); ++i)
        {
            const auto floor = ValuesOf(series[i], row.field);
            std::fprintf(out, "%-8.2f(%.2f)  %-12.2f", Median(ours) / Median(floor),
                         Minimum(ours) / Minimum(floor),
                         Median(RoundRatios(measured, series[i], row.field)));
        }
        std::fprintf(out, "\n");
    }
}

} // namespace winbench
