// Start-up, press-to-box and memory of the program beside its two floors: a raw Xlib window
// that no toolkit beats, and a bare Qt window with the same widgets, which is what the toolkit
// costs on its own. Absolute times vary on a shared machine; the ratios within one run are
// the figures.
#include "Options.h"
#include "Report.h"
#include "xdrive/Program.h"

#include <chrono>
#include <ctime>
#include <exception>
#include <iostream>
#include <thread>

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
        auto environment = xdrive::Environment::Inherited();
        environment.Set("WINEPREFIX", prefix_.string()).Set("WINEDEBUG", "-all");
        environment.Unset("DISPLAY"); // none of it opens a window
        xdrive::Program(command, environment, arguments).WaitForExit(xdrive::milliseconds(30000));
    }
    std::filesystem::path prefix_;
};

int Run(const bench::Options& options)
{
    const PersistentWineServer wineServer(options.subjects);
    std::cout << "classdemo-bench, " << NowUtc() << ", " << std::thread::hardware_concurrency()
              << " CPUs: " << options.rounds << " interleaved rounds after " << options.warmUps
              << " warm-up, quiet after " << options.settings.quiet.count() << " ms, "
              << (options.settings.sessionBus ? "a" : "no") << " session bus\n\n"
              << std::flush;

    std::vector<bench::Series> series;
    for (const auto& subject : options.subjects)
    {
        series.push_back({subject, {}});
    }
    const int total = options.rounds > 0 ? options.warmUps + options.rounds : 0;
    for (int round = 0; round < total; ++round)
    {
        std::cerr << "round " << round + 1 << "/" << total
                  << (round < options.warmUps ? " (warm-up)" : "") << "\n";
        // Each round starts with the next program, so that none always runs first.
        for (std::size_t k = 0; k < series.size(); ++k)
        {
            auto& s = series[(k + static_cast<std::size_t>(round)) % series.size()];
            const auto result = bench::MeasureStartAndPress(s.subject, options.settings);
            if (round >= options.warmUps)
            {
                s.runs.push_back(result);
            }
        }
    }
    if (options.rounds > 0)
    {
        bench::PrintStartAndPress(std::cout, series);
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
            rows.push_back({subject, bench::MeasureResidentOverDemonstrations(
                                         subject, options.settings, options.checkpoints)});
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
