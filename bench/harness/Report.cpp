#include "Report.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace bench
{

namespace
{

struct Figure
{
    const char* label;
    double StartAndPress::*field;
};

constexpr Figure kFigures[] = {
    {"exec -> window mapped (ms)", &StartAndPress::mapped},
    {"exec -> first pixels (ms)", &StartAndPress::firstPixels},
    {"exec -> drawing done (ms)", &StartAndPress::drawn},
    {"press -> box mapped (ms)", &StartAndPress::boxMapped},
    {"press -> box drawn (ms)", &StartAndPress::boxDrawn},
    {"again: press -> drawn (ms)", &StartAndPress::againDrawn},
    {"resident when drawn (MiB)", &StartAndPress::residentMiB},
};

std::vector<double> ValuesOf(const Series& series, double StartAndPress::*field)
{
    std::vector<double> values;
    for (const auto& run : series.runs)
    {
        values.push_back(run.*field);
    }
    return values;
}

double Minimum(const std::vector<double>& values)
{
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

std::string Format(const char* pattern, double value)
{
    char text[32] = {};
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string Padded(const std::string& text, std::size_t width)
{
    return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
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

void PrintStartAndPress(std::ostream& out, const std::vector<Series>& series)
{
    if (series.empty())
    {
        return;
    }
    constexpr std::size_t labelWidth = 28;
    constexpr std::size_t columnWidth = 20;
    const Series& measured = series.back();

    out << Padded("", labelWidth);
    for (const auto& s : series)
    {
        out << Padded(s.subject.name, columnWidth);
    }
    for (std::size_t i = 0; i + 1 < series.size(); ++i)
    {
        out << Padded(measured.subject.name + " / " + series[i].subject.name, columnWidth + 8);
    }
    out << '\n' << Padded("", labelWidth);
    for (std::size_t i = 0; i < series.size(); ++i)
    {
        out << Padded("min     median", columnWidth);
    }
    for (std::size_t i = 0; i + 1 < series.size(); ++i)
    {
        out << Padded("median  (min)", columnWidth + 8);
    }
    out << '\n';

    for (const auto& figure : kFigures)
    {
        out << Padded(figure.label, labelWidth);
        for (const auto& s : series)
        {
            const auto values = ValuesOf(s, figure.field);
            out << Padded(Padded(Format("%.1f", Minimum(values)), 8) +
                              Format("%.1f", Median(values)),
                          columnWidth);
        }
        const auto ours = ValuesOf(measured, figure.field);
        for (std::size_t i = 0; i + 1 < series.size(); ++i)
        {
            const auto floor = ValuesOf(series[i], figure.field);
            const double medianRatio = Median(ours) / Median(floor);
            const double minRatio = Minimum(ours) / Minimum(floor);
            out << Padded(Padded(Format("%.2f", medianRatio), 8) + Format("(%.2f)", minRatio),
                          columnWidth + 8);
        }
        out << '\n';
    }
}

void PrintAgainstFirstCondition(std::ostream& out, const std::vector<SeriesUnder>& conditions)
{
    if (conditions.size() < 2)
    {
        return;
    }
    constexpr std::size_t labelWidth = 28;
    constexpr std::size_t columnWidth = 20;
    const auto& first = conditions.front();
    out << "Medians against the same program's under " << first.condition.name << ":\n";
    for (std::size_t c = 1; c < conditions.size(); ++c)
    {
        const auto& under = conditions[c];
        out << '\n' << Padded(under.condition.name, labelWidth);
        for (const auto& s : under.series)
        {
            out << Padded(s.subject.name, columnWidth);
        }
        out << '\n';
        for (const auto& figure : kFigures)
        {
            out << Padded(figure.label, labelWidth);
            for (std::size_t i = 0; i < under.series.size(); ++i)
            {
                const double before = Median(ValuesOf(first.series[i], figure.field));
                const double now = Median(ValuesOf(under.series[i], figure.field));
                out << Padded(Format("%.2f", now / before), columnWidth);
            }
            out << '\n';
        }
    }
}

void PrintResidentOverTime(std::ostream& out, const std::vector<int>& checkpoints,
                           const std::vector<ResidentOverTime>& rows)
{
    constexpr std::size_t labelWidth = 28;
    constexpr std::size_t columnWidth = 14;
    out << Padded("resident (MiB)", labelWidth) << Padded("drawn", columnWidth);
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
        out << Padded(row.subject.name, labelWidth);
        for (const double mib : row.residentMiB)
        {
            out << Padded(Format("%.2f", mib), columnWidth);
        }
        const auto& r = row.residentMiB;
        if (checkpoints.size() >= 2 && r.size() == checkpoints.size() + 1)
        {
            const double before = r[r.size() - 2];
            out << Format("%+.2f %%", 100.0 * (r.back() - before) / before);
        }
        out << '\n';
    }
}

} // namespace bench
