// Start-up, press-to-box and working set of the Windows program beside its floor, a plain
// Win32 program with the same window, buttons and box. It runs in the programs' own Wine
// prefix, on the desktop they draw on, for the whole run: each program is started afresh in
// each round, Wine's desktop and server are not. Absolute times vary on a shared machine; the
// ratios within one run are the figures.
#include "Measure.h"
#include "Report.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h> // after windows.h, whose types it uses

#include <cstdio>
#include <cwchar>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

struct Subject
{
    std::string name;
    std::wstring path;
    winbench::BoxArea boxArea;
};

struct Options
{
    int warmUps = 1;
    int rounds = 20;
    winbench::Settings settings;
    std::vector<Subject> subjects; // the floors first, the measured program last
};

constexpr const char* kUsage =
    "usage: classdemo-bench-win32 [--rounds N] [--warm-ups N] [--quiet MS] NAME=PROGRAM.exe...\n"
    "Starts each program in turn, N interleaved rounds after the warm-ups (at least one: it\n"
    "finds where each box opens), and prints min and median of each figure with the ratios of\n"
    "the last program to the others. PROGRAM is a Windows path; run it under Wine on the\n"
    "desktop the programs draw on (scripts/bench-win64.sh does).\n";

std::optional<int> Number(const std::wstring& text, int least)
{
    wchar_t* end = nullptr;
    const long value = std::wcstol(text.c_str(), &end, 10);
    if (text.empty() || *end != L'\0' || value < least || value > 100000)
    {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

std::string Narrow(const std::wstring& text)
{
    std::string narrow;
    for (const wchar_t c : text)
    {
        narrow.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    }
    return narrow;
}

std::optional<Options> Parse(int argc, wchar_t** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i)
    {
        const std::wstring option = argv[i];
        if (option == L"--rounds" || option == L"--warm-ups" || option == L"--quiet")
        {
            const auto n =
                i + 1 < argc ? Number(argv[++i], option == L"--rounds" ? 0 : 1) : std::nullopt;
            if (!n)
            {
                return std::nullopt;
            }
            if (option == L"--rounds")
            {
                options.rounds = *n;
            }
            else if (option == L"--warm-ups")
            {
                options.warmUps = *n;
            }
            else
            {
                options.settings.quiet = std::chrono::milliseconds(*n);
            }
            continue;
        }
        const auto equals = option.find(L'=');
        if (option.starts_with(L"-") || equals == 0 || equals == std::wstring::npos ||
            equals + 1 == option.size())
        {
            return std::nullopt;
        }
        options.subjects.push_back(
            {Narrow(option.substr(0, equals)), option.substr(equals + 1), {}});
    }
    if (options.subjects.size() < 2)
    {
        return std::nullopt;
    }
    return options;
}

std::string NowUtc()
{
    SYSTEMTIME now{};
    GetSystemTime(&now);
    char text[32] = {};
    std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u UTC", now.wYear, now.wMonth,
                  now.wDay, now.wHour, now.wMinute);
    return text;
}

int Run(Options& options)
{
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    std::printf(
        "classdemo-bench-win32, %s, %lu CPUs: %d interleaved rounds after %d warm-up, quiet "
        "after %lld ms\n\n",
        NowUtc().c_str(), system.dwNumberOfProcessors, options.rounds, options.warmUps,
        static_cast<long long>(options.settings.quiet.count()));
    std::fflush(stdout);

    std::vector<winbench::Series> series;
    for (const auto& subject : options.subjects)
    {
        series.push_back({subject.name, {}});
    }
    const int total = options.warmUps + options.rounds;
    for (int round = 0; round < total; ++round)
    {
        std::fprintf(stderr, "round %d/%d%s\n", round + 1, total,
                     round < options.warmUps ? " (warm-up)" : "");
        // Each round starts with the next program, so that none always runs first.
        for (std::size_t k = 0; k < series.size(); ++k)
        {
            const std::size_t at = (k + static_cast<std::size_t>(round)) % series.size();
            auto& subject = options.subjects[at];
            try
            {
                const auto figures =
                    winbench::MeasureOnce(subject.path, options.settings, subject.boxArea);
                if (round >= options.warmUps)
                {
                    series[at].runs.push_back(figures);
                }
            }
            catch (const std::exception& error)
            {
                std::fprintf(stderr, "classdemo-bench-win32: %s: %s\n", subject.name.c_str(),
                             error.what());
                return 1;
            }
        }
    }
    if (options.rounds > 0)
    {
        winbench::PrintTable(std::cout, series);
    }
    return 0;
}

} // namespace

int main()
{
    // Lines end as on the system that reads the output, which under Wine is not Windows.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    int argc = 0;
    const std::unique_ptr<wchar_t*, decltype(&LocalFree)> argv(
        CommandLineToArgvW(GetCommandLineW(), &argc), &LocalFree);
    auto options = argv == nullptr ? std::nullopt : Parse(argc, argv.get());
    if (!options)
    {
        const bool help = argc == 2 && std::wstring(argv.get()[1]) == L"--help";
        std::fputs(kUsage, help ? stdout : stderr);
        return help ? 0 : 2;
    }
    return Run(*options);
}
