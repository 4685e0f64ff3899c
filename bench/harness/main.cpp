// Start-up, press-to-box and memory of the program beside its two floors: a raw Xlib window
// that no toolkit beats, and a bare Qt window with the same widgets, which is what the toolkit
// costs on its own. Absolute times vary on a shared machine; the ratios within one run are
// the figures.
#include "FontSets.h"
#include "Options.h"
#include "Report.h"
#include "processes/Program.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string_view>
#include <thread>
#include <unistd.h>

namespace
{

std::string NowUtc()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32] = {};
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &utc);
    return text;
}

// One wineserver for the whole run, so that only the warm-up pays for its start-up: kept
// running after each program ends (-p) and ended with the run (-k). The prefix is shared with
// the tests, which leave it at the density of their last run: the run sets 96 dpi, at which
// the harness finds the buttons.
class PersistentWineServer
{
public:
    explicit PersistentWineServer(const std::vector<bench::Subject>& subjects)
    {
        for (const auto& subject : subjects)
        {
            if (subject.UnderWine())
            {
                prefix_ = subject.winePrefix;
                Call("wineserver", {"-p"});
                Call("wine", {"reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/t",
                              "REG_DWORD", "/d", "96", "/f"});
            }
        }
    }
    ~PersistentWineServer()
    {
        if (!prefix_.empty())
        {
            Call("wineserver", {"-k"});
        }
    }
    PersistentWineServer(const PersistentWineServer&) = delete;
    PersistentWineServer& operator=(const PersistentWineServer&) = delete;

private:
    void Call(const std::string& command, const std::vector<std::string>& arguments) const
    {
        auto environment = processes::Environment::Inherited();
        environment.Set("WINEPREFIX", prefix_.string()).Set("WINEDEBUG", "-all");
        environment.Unset("DISPLAY"); // none of it opens a window
        processes::Program(command, environment, arguments)
            .WaitForExit(processes::milliseconds(30000));
    }
    std::filesystem::path prefix_;
};

// The run's header names each font set with the number of files fontconfig lists in it.
std::string FontSetsNamed(const bench::Options& options, const std::filesystem::path& smallSet)
{
    std::string text;
    for (const auto& name : options.fontSets)
    {
        const auto file = name == "small" ? smallSet : std::filesystem::path();
        text += (text.empty() ? "; fonts: " : ", ") + name + " (" +
                std::to_string(bench::FontFilesListed(file)) + " files)";
    }
    return text;
}

int Run(const bench::Options& options)
{
    const auto environment = processes::Environment::Inherited();
    if (options.instructionRuns > 0 && (!processes::FindOnPath("valgrind", environment) ||
                                        !processes::FindOnPath("callgrind_control", environment)))
    {
        throw std::runtime_error("the instruction counts need valgrind (the package valgrind); "
                                 "--instructions 0 leaves them out");
    }
    const PersistentWineServer wineServer(options.subjects);
    std::optional<bench::SmallFontSet> smallFontSet;
    if (std::count(options.fontSets.begin(), options.fontSets.end(), "small") > 0)
    {
        smallFontSet.emplace();
    }
    const auto smallSet =
        smallFontSet ? smallFontSet->ConfigurationFile() : std::filesystem::path();
    const auto conditions = bench::ConditionsOf(options, smallSet);
    std::cout << "classdemo-bench, " << NowUtc() << ", " << std::thread::hardware_concurrency()
              << " CPUs: " << options.rounds << " interleaved rounds after " << options.warmUps
              << " warm-up, quiet after " << options.settings.quiet.count() << " ms, "
              << (options.settings.sessionBus ? "a" : "no") << " session bus"
              << FontSetsNamed(options, smallSet) << "\n\n"
              << std::flush;

    std::vector<bench::SeriesUnder> measured;
    for (const auto& condition : conditions)
    {
        measured.push_back({condition, {}});
        for (const auto& subject : options.subjects)
        {
            measured.back().series.push_back({subject, {}});
        }
    }
    const std::size_t perRound = conditions.size() * options.subjects.size();
    const int total = options.rounds > 0 ? options.warmUps + options.rounds : 0;
    for (int round = 0; round < total; ++round)
    {
        std::cerr << "round " << round + 1 << "/" << total
                  << (round < options.warmUps ? " (warm-up)" : "") << "\n";
        // Each round starts with the next program, so that none always runs first.
        for (std::size_t k = 0; k < perRound; ++k)
        {
            const std::size_t next = (k + static_cast<std::size_t>(round)) % perRound;
            auto& under = measured[next / options.subjects.size()];
            auto& s = under.series[next % options.subjects.size()];
            auto settings = options.settings;
            settings.condition = under.condition;
            const auto result = bench::MeasureStartAndPress(s.subject, settings);
            if (round >= options.warmUps)
            {
                s.runs.push_back(result);
            }
        }
    }
    if (options.rounds > 0)
    {
        for (const auto& under : measured)
        {
            if (!under.condition.name.empty())
            {
                std::cout << "Under " << under.condition.name << ":\n";
            }
            bench::PrintStartAndPress(std::cout, under.series);
            std::cout << '\n';
        }
        bench::PrintAgainstFirstCondition(std::cout, measured);
    }

    if (options.instructionRuns > 0)
    {
        std::vector<bench::InstructionsUnder> counted;
        for (const auto& condition : conditions)
        {
            auto& under = counted.emplace_back(bench::InstructionsUnder{condition, {}});
            for (const auto& subject : options.subjects)
            {
                if (subject.UnderWine())
                {
                    continue; // what Wine's own processes run is not the program's
                }
                auto& series = under.series.emplace_back(bench::InstructionSeries{subject, {}});
                for (int run = 0; run < options.instructionRuns; ++run)
                {
                    std::cerr << "instructions of " << subject.name
                              << (condition.name.empty() ? "" : " under " + condition.name) << "\n";
                    auto settings = options.settings;
                    settings.condition = condition;
                    series.runs.push_back(bench::CountInstructions(subject, settings));
                }
            }
        }
        bench::PrintInstructions(std::cout, counted);
        std::cout << '\n';
    }

    if (!options.checkpoints.empty())
    {
        std::cerr << "demonstrations, up to " << options.checkpoints.back() << " per program\n";
        std::vector<bench::ResidentOverTime> rows;
        for (const auto& subject : options.subjects)
        {
            if (subject.UnderWine())
            {
                continue; // its box holds no X focus to drive it by, see --help
            }
            auto settings = options.settings;
            settings.condition = conditions.front();
            rows.push_back({subject, bench::MeasureResidentOverDemonstrations(
                                         subject, settings, options.checkpoints)});
        }
        std::cout << '\n';
        bench::PrintResidentOverTime(std::cout, options.checkpoints, rows);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    bench::Options options;
    options.subjects = {{"xlib-floor", BENCH_XLIB_FLOOR, {}},
                        {"qt-floor", BENCH_QT_FLOOR, {}},
                        {"classdemo", BENCH_CLASSDEMO, {}}};
    if (const auto problem = bench::ParseOptions(argc, argv, options))
    {
        const bool help = problem->starts_with("usage:");
        (help ? std::cout : std::cerr) << *problem;
        return help ? 0 : 2;
    }
    try
    {
        return Run(options);
    }
    catch (const std::exception& error)
    {
        std::cerr << "classdemo-bench: " << error.what() << "\n";
        return 1;
    }
}
