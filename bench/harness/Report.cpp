#include "Report.h"

#include "table/FigureTable.h"

#include <cmath>
#include <ostream>

namespace bench
{
namespace
{

using table::Fixed;
using table::Padded;

constexpr table::Field<StartAndPress> kFigures[] = {
    {"exec -> window mapped (ms)", &StartAndPress::mapped},
    {"exec -> first pixels (ms)", &StartAndPress::firstPixels},
    {"exec -> drawing done (ms)", &StartAndPress::drawn},
    {"press -> box mapped (ms)", &StartAndPress::boxMapped},
    {"press -> box drawn (ms)", &StartAndPress::boxDrawn},
    {"again: press -> drawn (ms)", &StartAndPress::againDrawn},
    {"resident when drawn (MiB)", &StartAndPress::residentMiB},
};

constexpr table::Field<Instructions> kCounts[] = {
    {"exec -> drawn, idle (M)", &Instructions::start},
    {"press -> box, idle (M)", &Instructions::press},
    {"again: press -> box (M)", &Instructions::again},
};

template <typename AnySeries>
std::vector<std::string> NamesOf(const std::vector<AnySeries>& series)
{
    std::vector<std::string> names;
    for (const auto& s : series)
    {
        names.push_back(s.subject.name);
    }
    return names;
}

// Each program's median of each figure under each later condition against its own under the
// first.
template <typename Fields, typename Under>
void PrintAgainstFirst(std::ostream& out, const Fields& fields,
                       const std::vector<Under>& conditions)
{
    if (conditions.size() < 2)
    {
        return;
    }
    constexpr std::size_t columnWidth = 20;
    const auto& first = conditions.front();
    const auto before = table::FiguresOf(fields, first.series);
    out << "Medians against the same program's under " << first.condition.name << ":\n";
    for (std::size_t c = 1; c < conditions.size(); ++c)
    {
        const auto& under = conditions[c];
        out << '\n' << Padded(under.condition.name, table::kLabelWidth);
        for (const auto& s : under.series)
        {
            out << Padded(s.subject.name, columnWidth);
        }
        out << '\n';
        const auto now = table::FiguresOf(fields, under.series);
        for (std::size_t f = 0; f < now.size(); ++f)
        {
            out << Padded(now[f].label, table::kLabelWidth);
            for (std::size_t i = 0; i < now[f].perProgram.size(); ++i)
            {
                const double ratio =
                    table::Median(now[f].perProgram[i]) / table::Median(before[f].perProgram[i]);
                out << Padded(Fixed(ratio, 2), columnWidth);
            }
            out << '\n';
        }
    }
}

} // namespace

void PrintStartAndPress(std::ostream& out, const std::vector<Series>& series)
{
    table::PrintAgainstFloors(out, NamesOf(series), table::FiguresOf(kFigures, series), false);
}

void PrintAgainstFirstCondition(std::ostream& out, const std::vector<SeriesUnder>& conditions)
{
    PrintAgainstFirst(out, kFigures, conditions);
}

void PrintInstructions(std::ostream& out, const std::vector<InstructionsUnder>& conditions)
{
    for (const auto& under : conditions)
    {
        out << "Instructions counted under callgrind"
            << (under.condition.name.empty() ? std::string() : ", " + under.condition.name)
            << ":\n";
        table::PrintAgainstFloors(out, NamesOf(under.series),
                                  table::FiguresOf(kCounts, under.series), false);
        out << '\n';
    }
    PrintAgainstFirst(out, kCounts, conditions);
}

void PrintResidentOverTime(std::ostream& out, const std::vector<int>& checkpoints,
                           const std::vector<ResidentOverTime>& rows)
{
    constexpr std::size_t columnWidth = 14;
    out << Padded("resident (MiB)", table::kLabelWidth) << Padded("drawn", columnWidth);
    for (const int count : checkpoints)
    {
        out << Padded("after " + std::to_string(count), columnWidth);
    }
    if (checkpoints.size() >= 2)
    {
        out << "growth " << checkpoints[checkpoints.size() - 2] << " -> " << checkpoints.back();
    }
    out << '\n';
    for (const auto& row : rows)
    {
        out << Padded(row.subject.name, table::kLabelWidth);
        for (const double mib : row.residentMiB)
        {
            out << Padded(Fixed(mib, 2), columnWidth);
        }
        const auto& r = row.residentMiB;
        if (checkpoints.size() >= 2 && r.size() == checkpoints.size() + 1)
        {
            const double before = r[r.size() - 2];
            const double growth = 100.0 * (r.back() - before) / before;
            out << (std::signbit(growth) ? "" : "+") << Fixed(growth, 2) << " %";
        }
        out << '\n';
    }
}

} // namespace bench
