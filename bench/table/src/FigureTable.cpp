#include "table/FigureTable.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace table
{
namespace
{

constexpr std::size_t kColumnWidth = 20;
constexpr std::size_t kRatioWidth = 28;
constexpr std::size_t kHalfWidth = 8;
// Where the ratio within rounds starts in its column.
constexpr std::size_t kRoundsAt = 16;

double Minimum(const std::vector<double>& values)
{
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

// The ratio within each round, where the two ran a moment apart: what the machine's load
// does over the run falls out of these.
std::vector<double> RoundRatios(const std::vector<double>& ours, const std::vector<double>& floor)
{
    std::vector<double> ratios;
    for (std::size_t r = 0; r < ours.size() && r < floor.size(); ++r)
    {
        ratios.push_back(ours[r] / floor[r]);
    }
    return ratios;
}

} // namespace

double Median(std::vector<double> values)
{
    if (values.empty())
    {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

std::string Padded(const std::string& text, std::size_t width)
{
    return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

std::string Fixed(double value, int decimals)
{
    char text[32] = {};
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

void PrintAgainstFloors(std::ostream& out, const std::vector<std::string>& programs,
                        const std::vector<Figure>& figures, bool withinRounds)
{
    if (programs.empty())
    {
        return;
    }
    const std::size_t measured = programs.size() - 1;
    out << Padded("", kLabelWidth);
    for (const auto& program : programs)
    {
        out << Padded(program, kColumnWidth);
    }
    for (std::size_t i = 0; i < measured; ++i)
    {
        out << Padded(programs[measured] + " / " + programs[i], kRatioWidth);
    }
    out << '\n' << Padded("", kLabelWidth);
    for (std::size_t i = 0; i < programs.size(); ++i)
    {
        out << Padded("min     median", kColumnWidth);
    }
    for (std::size_t i = 0; i < measured; ++i)
    {
        out << Padded(withinRounds ? "median  (min)   rounds" : "median  (min)", kRatioWidth);
    }
    out << '\n';

    for (const auto& figure : figures)
    {
        out << Padded(figure.label, kLabelWidth);
        for (const auto& values : figure.perProgram)
        {
            out << Padded(Padded(Fixed(Minimum(values), 1), kHalfWidth) + Fixed(Median(values), 1),
                          kColumnWidth);
        }
        const auto& ours = figure.perProgram[measured];
        for (std::size_t i = 0; i < measured; ++i)
        {
            const auto& floor = figure.perProgram[i];
            const std::string ratios = Padded(Fixed(Median(ours) / Median(floor), 2), kHalfWidth) +
                                       "(" + Fixed(Minimum(ours) / Minimum(floor), 2) + ")";
            out << (withinRounds ? Padded(ratios, kRoundsAt) +
                                       Padded(Fixed(Median(RoundRatios(ours, floor)), 2),
                                              kRatioWidth - kRoundsAt)
                                 : Padded(ratios, kRatioWidth));
        }
        out << '\n';
    }
}

} // namespace table
