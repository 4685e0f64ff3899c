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

std::optional<std::vector<int>> Rising(std::string_view text)
{
    std::vector<int> values;
    while (!text.empty())
    {
        const auto comma = std::min(text.find(','), text.size());
        const auto value = Number(text.substr(0, comma), 1);
        if (!value || (!values.empty() && *value <= values.back()))
        {
            return std::nullopt;
        }
        values.push_back(*value);
        text.remove_prefix(std::min(comma + 1, text.size()));
    }
    return values;
}

} // namespace

std::string Usage(const char* program)
{
    return std::string("usage: ") + program +
           " [--rounds N] [--warm-ups N] [--quiet MS] [--demonstrations N,M,...|none]"
           " [--session-bus] [--program NAME=PATH]... [--wine PATH.exe]\n"
           "Starts each program on its own Xvfb with openbox, N interleaved rounds after the\n"
           "warm-ups, and prints min and median of each figure with the ratios of the last\n"
           "program to the others; --rounds 0 measures memory over demonstrations only.\n"
           "--program replaces the executable of the program NAME, or measures one more beside\n"
           "the floors under a new NAME, such as an earlier build. --session-bus gives each\n"
           "desktop a D-Bus session bus, as a logged-in user has; without it there is none,\n"
           "as in CI or over ssh. --wine measures the Windows build too, under Wine in its\n"
           "build's prefix (PATH/../wine/prefix), one wineserver kept for the whole run; its\n"
           "memory is its own process's, and it is left out of the demonstrations.\n";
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
        if (option == "--rounds" || option == "--warm-ups" || option == "--quiet")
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
            else
            {
                options.settings.quiet = xdrive::milliseconds(*n);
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
