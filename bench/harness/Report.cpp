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

constexpr Figure figures[] = {
    {"exec -> window mapped (ms)", &StartAndPress::mapped},
    {"exec -> first pixels (ms)", &StartAndPress::firstPixels},
    {"exec -> drawing done (ms)", &StartAndPress::drawn},
    {"press -> box mapped (ms)", &StartAndPress::boxMapped},
    {"press -> box drawn (ms)", &StartAndPress::boxDrawn},
    {"again: press -> drawn (ms)", &StartAndPress::againDrawn},
    {"resident when drawn (MiB)", &StartAndPress::residentMiB},
};

std::vector<double> valuesOf(const Series& series, double StartAndPress::*field)
{
    std::vector<double> values;
    for (const auto& run : series.runs)
    {
        values.push_back(run.*field);
    }
    return values;
}

double minimum(const std::vector<double>& values)
{
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

std::string format(const char* pattern, double value)
{
    char text[32] = {};
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string padded(const std::string& text, std::size_t width)
{
    return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

} // namespace

double median(std::vector<double> values)
{
    if (values.empty())
    {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

void printStartAndPress(std::ostream& out, const std::vector<Series>& series)
{
    if (series.empty())
    {
        return;
    }
    constexpr std::size_t labelWidth = 28;
    constexpr std::size_t columnWidth = 20;
    const Series& measured = series.back();

    out << padded("", labelWidth);
    for (const auto& s : series)
    {
        out << padded(s.subject.name, columnWidth);
    }
    for (std::size_t i = 0; i + 1 < series.size(); ++i)
    {
        out << padded(measured.subject.name + " / " + series[i].subject.name, columnWidth + 8);
    }
    out << '\n' << padded("", labelWidth);
    for (std::size_t i = 0; i < series.size(); ++i)
    {
        out << padded("min     median", columnWidth);
    }
    for (std::size_t i = 0; i + 1 < series.size(); ++i)
    {
        out << padded("median  (min)", columnWidth + 8);
    }
    out << '\n';

    for (const auto& figure : figures)
    {
        out << padded(figure.label, labelWidth);
        for (const auto& s : series)
        {
            const auto values = valuesOf(s, figure.field);
            out << padded(padded(format("%.1f", minimum(values)), 8) +
                              format("%.1f", median(values)),
                          columnWidth);
        }
        const auto ours = valuesOf(measured, figure.field);
        for (std::size_t i = 0; i + 1 < series.size(); ++i)
        {
            const auto floor = valuesOf(series[i], figure.field);
            const double medianRatio = median(ours) / median(floor);
            const double minRatio = minimum(ours) / minimum(floor);
            out << padded(padded(format("%.2f", medianRatio), 8) + format("(%.2f)", minRatio),
                          columnWidth + 8);
        }
        out << '\n';
    }
}

void printResidentOverTime(std::ostream& out, const std::vector<int>& checkpoints,
                           const std::vector<ResidentOverTime>& rows)
{
    constexpr std::size_t labelWidth = 28;
    constexpr std::size_t columnWidth = 14;
    out << padded("resident (MiB)", labelWidth) << padded("drawn", columnWidth);
    for (const int count : checkpoints)
    {
        out << padded("after " + std::to_string(count), columnWidth);
    }
    if (checkpoints.size() >= 2)
    {
        out << "growth " << checkpoints[checkpoints.size() - 2] << " -> " << checkpoints.back();
    }
    out << '\n';
    for (const auto& row : rows)
    {
        out << padded(row.subject.name, labelWidth);
        for (const double mib : row.residentMiB)
        {
            out << padded(format("%.2f", mib), columnWidth);
        }
        const auto& r = row.residentMiB;
        if (checkpoints.size() >= 2 && r.size() == checkpoints.size() + 1)
        {
            const double before = r[r.size() - 2];
            out << format("%+.2f %%", 100.0 * (r.back() - before) / before);
        }
        out << '\n';
    }
}

} // namespace bench
