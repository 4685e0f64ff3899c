#include "Options.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <string_view>

namespace bench
{

namespace
{

std::optional<int> Number(std::string_view text, int least)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < least)
    {
        return std::nullopt;
    }
    return value;
}

// The comma-separated parts of a value, empty ones included.
std::vector<std::string_view> Parts(std::string_view text)
{
    std::vector<std::string_view> parts;
    while (!text.empty())
    {
        const auto comma = std::min(text.find(','), text.size());
        parts.push_back(text.substr(0, comma));
        text.remove_prefix(std::min(comma + 1, text.size()));
    }
    return parts;
}

std::optional<std::vector<int>> Rising(std::string_view text)
{
    std::vector<int> values;
    for (const auto part : Parts(text))
    {
        const auto value = Number(part, 1);
        if (!value || (!values.empty() && *value <= values.back()))
        {
            return std::nullopt;
        }
        values.push_back(*value);
    }
    return values;
}

// Distinct names, each one of `allowed` unless that is empty.
std::optional<std::vector<std::string>> Names(std::string_view text,
                                              const std::vector<std::string_view>& allowed)
{
    std::vector<std::string> names;
    for (const auto name : Parts(text))
    {
        const bool known =
            allowed.empty() || std::find(allowed.begin(), allowed.end(), name) != allowed.end();
        if (name.empty() || !known || std::find(names.begin(), names.end(), name) != names.end())
        {
            return std::nullopt;
        }
        names.emplace_back(name);
    }
    if (names.empty())
    {
        return std::nullopt;
    }
    return names;
}

std::optional<std::vector<std::pair<std::string, std::string>>> Assignments(std::string_view text)
{
    const auto parts = Names(text, {});
    if (!parts)
    {
        return std::nullopt;
    }
    std::vector<std::pair<std::string, std::string>> assignments;
    for (const auto& part : *parts)
    {
        const auto equals = part.find('=');
        if (equals == std::string::npos || equals == 0)
        {
            return std::nullopt;
        }
        assignments.emplace_back(part.substr(0, equals), part.substr(equals + 1));
    }
    return assignments;
}

std::string Joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const auto& part : parts)
    {
        text += (text.empty() ? "" : ", ") + part;
    }
    return text;
}

} // namespace

std::vector<Condition> ConditionsOf(const Options& options,
                                    const std::filesystem::path& smallFontSet)
{
    std::vector<Condition> conditions;
    for (const auto& fonts : options.fontSets)
    {
        for (const auto& windowManager : options.windowManagers)
        {
            for (const auto& environment : options.environments)
            {
                std::vector<std::string> name;
                if (options.fontSets.size() > 1 || fonts != "desktop")
                {
                    name.push_back(fonts + " fonts");
                }
                if (options.windowManagers.size() > 1 || windowManager != "openbox")
                {
                    name.push_back(windowManager);
                }
                for (const auto& [variable, value] : environment)
                {
                    name.push_back(variable + "=" + value);
                }
                if (options.environments.size() > 1 && environment.empty())
                {
                    name.push_back("the environment as it is");
                }
                conditions.push_back({Joined(name), windowManager,
                                      fonts == "small" ? smallFontSet : std::filesystem::path(),
                                      environment});
            }
        }
    }
    return conditions;
}

std::string Usage(const char* program)
{
    return std::string("usage: ") + program +
           " [--rounds N] [--warm-ups N] [--quiet MS] [--demonstrations N,M,...|none]"
           " [--instructions N]\n"
           "       [--session-bus] [--program NAME=PATH]... [--wine PATH.exe]\n"
           "       [--fonts small,desktop] [--window-managers openbox,kwin_x11,fluxbox,...]\n"
           "       [--environment NAME=VALUE[,NAME=VALUE...]]...\n"
           "Starts each program on a private desktop of the desktop driver's (Xvfb, openbox), N\n"
           "interleaved rounds after the warm-ups, and prints min and median of each figure with\n"
           "the ratios of the last program to the others; --rounds 0 measures memory over\n"
           "demonstrations only. --instructions counts, after the rounds, the instructions each\n"
           "program runs to stand drawn and idle and for a press to its box, N runs under\n"
           "valgrind's callgrind (1 unless told; 0 counts nothing), the Windows build aside.\n"
           "--program replaces the executable of the program NAME, or\n"
           "measures one more beside the floors under a new NAME, such as an earlier build.\n"
           "--session-bus gives each desktop a D-Bus session bus, as a logged-in user has;\n"
           "without it there is none, as in CI or over ssh. --wine measures the Windows build\n"
           "too, under Wine in its build's prefix (PATH/../wine/prefix), one wineserver kept for\n"
           "the whole run; its memory is its own process's, and it is left out of the\n"
           "demonstrations. --fonts measures under each font set (both unless told): small is\n"
           "DejaVu, Baekmuk and Nanum alone (through FONTCONFIG_FILE), desktop all the system's.\n"
           "--window-managers measures under each window manager the desktop driver knows\n"
           "(tools/desktop_driver/window_managers.py; kwin_x11 gets a session bus). Each\n"
           "--environment measures once more with these variables set for every program, beside\n"
           "the environment as it is. Each round measures every combination; the tables come one\n"
           "a combination, then each combination against the first, and memory under the first.\n";
}

std::optional<std::string> ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i)
    {
        const std::string_view option = argv[i];
        if (option == "--help")
        {
            return Usage(argv[0]);
        }
        if (option == "--session-bus")
        {
            options.settings.sessionBus = true;
            continue;
        }
        if (i + 1 >= argc)
        {
            return std::string(option) + " needs a value\n" + Usage(argv[0]);
        }
        const std::string_view value = argv[++i];
        const auto wrong = [&] {
            return "wrong value for " + std::string(option) + ": " + std::string(value) + "\n" +
                   Usage(argv[0]);
        };
        if (option == "--rounds" || option == "--warm-ups" || option == "--quiet" ||
            option == "--instructions")
        {
            const auto n = Number(value, option == "--quiet" ? 1 : 0);
            if (!n)
            {
                return wrong();
            }
            if (option == "--rounds")
            {
                options.rounds = *n;
            }
            else if (option == "--warm-ups")
            {
                options.warmUps = *n;
            }
            else if (option == "--instructions")
            {
                options.instructionRuns = *n;
            }
            else
            {
                options.settings.quiet = processes::milliseconds(*n);
            }
        }
        else if (option == "--demonstrations")
        {
            const auto counts = value == "none" ? std::optional(std::vector<int>{}) : Rising(value);
            if (!counts)
            {
                return wrong();
            }
            options.checkpoints = *counts;
        }
        else if (option == "--fonts" || option == "--window-managers")
        {
            const auto names =
                option == "--fonts" ? Names(value, {"small", "desktop"}) : Names(value, {});
            if (!names)
            {
                return wrong();
            }
            (option == "--fonts" ? options.fontSets : options.windowManagers) = *names;
        }
        else if (option == "--environment")
        {
            const auto assignments = Assignments(value);
            if (!assignments)
            {
                return wrong();
            }
            options.environments.push_back(*assignments);
        }
        else if (option == "--wine")
        {
            const std::filesystem::path exe = std::filesystem::absolute(value);
            if (options.subjects.empty() || !std::filesystem::is_regular_file(exe))
            {
                return wrong();
            }
            options.subjects.insert(options.subjects.end() - 1,
                                    {"wine", exe, exe.parent_path().parent_path() / "wine/prefix"});
        }
        else if (option == "--program")
        {
            const auto equals = value.find('=');
            const auto named =
                std::find_if(options.subjects.begin(), options.subjects.end(),
                             [&](const Subject& s) { return s.name == value.substr(0, equals); });
            if (equals == std::string_view::npos || equals == 0 || options.subjects.empty())
            {
                return wrong();
            }
            if (named != options.subjects.end())
            {
                named->executable = value.substr(equals + 1);
            }
            else
            {
                // Another build to compare with goes beside the floors.
                options.subjects.insert(
                    options.subjects.end() - 1,
                    {std::string(value.substr(0, equals)), value.substr(equals + 1), {}});
            }
        }
        else
        {
            return "unknown option " + std::string(option) + "\n" + Usage(argv[0]);
        }
    }
    return std::nullopt;
}

} // namespace bench
