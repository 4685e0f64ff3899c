#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <vector>

namespace table
{

// One row of a table: what it measures and, for each program, its value in each round.
struct Figure
{
    std::string label;
    std::vector<std::vector<double>> perProgram;
};

// A figure as each run of a harness holds it: its label and the run's member.
template <typename Run>
struct Field
{
    using Member = double Run::*;
    const char* label;
    Member member;
};

// The figures of each field of the runs of each series (anything with its `runs`), in the
// order of `fields`.
template <typename Fields, typename Series>
std::vector<Figure> FiguresOf(const Fields& fields, const std::vector<Series>& series)
{
    std::vector<Figure> figures;
    for (const auto& field : fields)
    {
        Figure& figure = figures.emplace_back(Figure{field.label, {}});
        for (const auto& program : series)
        {
            auto& values = figure.perProgram.emplace_back();
            for (const auto& run : program.runs)
            {
                values.push_back(run.*field.member);
            }
        }
    }
    return figures;
}

// Min and median of each figure per program, then what the last program (the one measured)
// takes against each of the others (its floors), as ratios of medians and of minimums, and with
// `withinRounds` also as the median of the ratios within each round.
void PrintAgainstFloors(std::ostream& out, const std::vector<std::string>& programs,
                        const std::vector<Figure>& figures, bool withinRounds);

double Median(std::vector<double> values);

// The text followed by spaces to `width`, and by one at least.
std::string Padded(const std::string& text, std::size_t width);
// The value with this many decimals.
std::string Fixed(double value, int decimals);

// The width of the column of labels.
inline constexpr std::size_t kLabelWidth = 28;

} // namespace table
