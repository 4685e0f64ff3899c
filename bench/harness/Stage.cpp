#include "Stage.h"

namespace bench
{

Stage::Stage(const Subject& subject, const Settings& settings,
             const std::vector<std::string>& runner)
    : desktop(settings.condition.windowManager, settings.sessionBus), watch(desktop.DisplayName())
{
    const Condition& condition = settings.condition;
    auto environment = desktop.ProgramEnvironment();
    if (condition.windowManager != "openbox")
    {
        watch.Settle(settings.quiet, settings.timeout); // what it draws as it starts
    }
    if (!condition.fontconfigFile.empty())
    {
        environment.Set("FONTCONFIG_FILE", condition.fontconfigFile.string());
    }
    for (const auto& [name, value] : condition.environment)
    {
        environment.Set(name, value);
    }
    std::vector<std::string> command = runner;
    if (subject.UnderWine())
    {
        environment.Set("WINEPREFIX", subject.winePrefix.string()).Set("WINEDEBUG", "-all");
        command = {"wine"};
    }
    command.push_back(subject.executable.string());
    watch.StartAfresh();
    exec = Clock::now();
    program.emplace(command.front(), environment,
                    std::vector<std::string>(command.begin() + 1, command.end()));
}

} // namespace bench
