#include "Measure.h"

#include "Callgrind.h"
#include "Resident.h"
#include "ScreenWatch.h"
#include "Stage.h"
#include "expected/Program.h"
#include "processes/Program.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>

namespace bench
{

namespace
{

// The button a user presses first, which has the focus when the window opens: the one the
// press is timed on and the demonstrations press with the keyboard.
constexpr const expected::Button& kPressed = expected::kButtons.front();

double MillisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

double ResidentMiB(processes::Program& program)
{
    const long kib = ResidentKiB(program.Pid());
    if (kib < 0)
    {
        throw std::runtime_error("cannot read the resident memory of the program");
    }
    return static_cast<double>(kib) / 1024.0;
}

// A failure names the program and ends with what it said on stderr, which usually says why.
[[noreturn]] void Fail(const Subject& subject, processes::Program* program, const std::string& what)
{
    std::string message = subject.name + ": " + what;
    if (program != nullptr)
    {
        if (const auto status = program->Poll())
        {
            message += "; the program " + status->Describe();
        }
        const std::string said = program->StandardError();
        if (!said.empty())
        {
            message += "; its stderr:\n" + said.substr(0, 2000);
        }
    }
    throw std::runtime_error(message);
}

// Under Wine the X window is the whole Windows window, frame included: the client area lies
// inside the frame Wine draws at 96 dpi with its default metrics (4 px borders, 19 px caption).
Rect ClientArea(const Subject& subject, const ShownWindow& window)
{
    if (!subject.UnderWine())
    {
        return window.clientArea;
    }
    constexpr int border = 4;
    constexpr int caption = 19;
    const Rect& outer = window.outerArea;
    return {outer.x + border, outer.y + border + caption, outer.width - 2 * border,
            outer.height - 2 * border - caption};
}

Point CentreOnScreen(const Rect& clientArea, const expected::Button& button)
{
    const Point centre = button.area.Centre();
    return {clientArea.x + centre.x, clientArea.y + centre.y};
}

// Wine's desktop keeps the X focus for the windows inside it, so under Wine the screen
// standing still stands in for the focus arriving.
void AwaitFocus(ScreenWatch& watch, const Subject& subject, unsigned long client,
                const Settings& settings)
{
    if (subject.UnderWine())
    {
        watch.Settle(settings.quiet, settings.timeout);
    }
    else
    {
        watch.WaitFocus(client, settings.timeout);
    }
}

// The main window shown and drawn: the run's start, up to the screen standing still.
struct DrawnWindow
{
    const ShownWindow* window = nullptr;
    Clock::time_point drawnAt;
};

DrawnWindow AwaitDrawnWindow(ScreenWatch& watch, Clock::time_point exec, const Settings& settings)
{
    const ShownWindow& window = watch.WaitShown(expected::kMainTitle, exec, settings.timeout);
    const auto drawn =
        watch.WaitQuiet(window.outerArea, window.mappedAt, settings.quiet, settings.timeout);
    if (!drawn)
    {
        throw std::runtime_error("the main window was shown but never drawn");
    }
    return {&window, *drawn};
}

// A click on the first button, where the pointer already is, and its box: milliseconds from the
// click.
struct Press
{
    const ShownWindow* box = nullptr;
    double mapped = 0;
    double drawn = 0;
};

Press ClickAndAwaitBox(ScreenWatch& watch, const Settings& settings)
{
    const auto pressed = Clock::now();
    watch.Click();
    const ShownWindow& box = watch.WaitShown(kPressed.boxTitle, pressed, settings.timeout);
    const auto drawn =
        watch.WaitQuiet(box.outerArea, box.mappedAt, settings.quiet, settings.timeout);
    if (!drawn)
    {
        throw std::runtime_error("the box was shown but never drawn");
    }
    return {&box, MillisecondsBetween(pressed, box.mappedAt), MillisecondsBetween(pressed, *drawn)};
}

} // namespace

StartAndPress MeasureStartAndPress(const Subject& subject, const Settings& settings)
{
    Stage stage(subject, settings);
    auto& watch = stage.watch;
    auto& program = *stage.program;
    const auto exec = stage.exec;
    try
    {
        StartAndPress result;
        const auto started = AwaitDrawnWindow(watch, exec, settings);
        const ShownWindow& window = *started.window;
        const Rect clientArea = ClientArea(subject, window);
        const auto firstPixels = watch.FirstDamage(clientArea, window.mappedAt);
        result.mapped = MillisecondsBetween(exec, window.mappedAt);
        result.firstPixels = MillisecondsBetween(exec, firstPixels.value_or(started.drawnAt));
        result.drawn = MillisecondsBetween(exec, started.drawnAt);
        result.residentMiB = ResidentMiB(program);

        // The pointer arrives first and whatever it lights up settles, so that the press is
        // timed alone, as a user's click follows the pointer's arrival.
        watch.MovePointer(CentreOnScreen(clientArea, kPressed));
        watch.Settle(settings.quiet, settings.timeout);
        const Press first = ClickAndAwaitBox(watch, settings);
        result.boxMapped = first.mapped;
        result.boxDrawn = first.drawn;

        // What a press costs once whatever the first box set up has been set up.
        AwaitFocus(watch, subject, first.box->client, settings);
        watch.PressKey(ScreenWatch::Key::Return);
        watch.WaitGone(*first.box, settings.timeout);
        watch.Settle(settings.quiet, settings.timeout);
        result.againDrawn = ClickAndAwaitBox(watch, settings).drawn;
        return result;
    }
    catch (const std::runtime_error& error)
    {
        Fail(subject, &program, error.what());
    }
}

Instructions CountInstructions(const Subject& subject, const Settings& settings)
{
    // Everything runs tens of times slower under callgrind.
    const auto timeout = settings.timeout * 15;
    constexpr processes::milliseconds kIdle{1000};
    Callgrind callgrind;
    Stage stage(subject, settings, callgrind.Runner());
    auto& watch = stage.watch;
    auto& program = *stage.program;
    const pid_t pid = program.Pid();
    try
    {
        Instructions counted;
        const ShownWindow& window = watch.WaitShown(expected::kMainTitle, stage.exec, timeout);
        const unsigned long mainClient = window.client;
        Callgrind::WaitIdle(pid, kIdle, timeout);
        counted.start = callgrind.Count(pid);

        // The pointer first, as for the times; the count starts with the click.
        watch.MovePointer(CentreOnScreen(window.clientArea, kPressed));
        Callgrind::WaitIdle(pid, kIdle, timeout);
        const auto countPress = [&] {
            callgrind.Zero(pid);
            const auto pressed = Clock::now();
            watch.Click();
            const ShownWindow& box = watch.WaitShown(kPressed.boxTitle, pressed, timeout);
            Callgrind::WaitIdle(pid, kIdle, timeout);
            const double count = callgrind.Count(pid);
            watch.WaitFocus(box.client, timeout);
            watch.PressKey(ScreenWatch::Key::Return);
            watch.WaitGone(box, timeout);
            Callgrind::WaitIdle(pid, kIdle, timeout);
            return count;
        };
        counted.press = countPress();
        counted.again = countPress();
        watch.RequestClose(mainClient);
        if (const auto exit = program.WaitForExit(timeout); !exit.ExitedWith(0))
        {
            throw std::runtime_error("closing the main window: the program " + exit.Describe());
        }
        return counted;
    }
    catch (const std::runtime_error& error)
    {
        Fail(subject, &program, error.what());
    }
}

std::vector<double> MeasureResidentOverDemonstrations(const Subject& subject,
                                                      const Settings& settings,
                                                      const std::vector<int>& checkpoints)
{
    Stage stage(subject, settings);
    auto& watch = stage.watch;
    auto& program = *stage.program;
    const auto exec = stage.exec;
    try
    {
        std::vector<double> resident;
        const auto started = AwaitDrawnWindow(watch, exec, settings);
        const unsigned long mainClient = started.window->client;
        resident.push_back(ResidentMiB(program));

        const int last = checkpoints.empty() ? 0 : checkpoints.back();
        auto nextCheckpoint = checkpoints.begin();
        for (int done = 1; done <= last; ++done)
        {
            watch.WaitFocus(mainClient, settings.timeout);
            const auto pressed = Clock::now();
            watch.PressKey(ScreenWatch::Key::Space);
            const ShownWindow& box = watch.WaitShown(kPressed.boxTitle, pressed, settings.timeout);
            watch.WaitFocus(box.client, settings.timeout);
            watch.PressKey(ScreenWatch::Key::Return);
            watch.WaitGone(box, settings.timeout);
            watch.ForgetHistory(); // `box` is gone with it
            if (nextCheckpoint != checkpoints.end() && done == *nextCheckpoint)
            {
                watch.WaitFocus(mainClient, settings.timeout);
                resident.push_back(ResidentMiB(program));
                ++nextCheckpoint;
            }
        }
        // Closed as a user closes it, so that a program run under a profiler writes its
        // findings on the way out.
        watch.RequestClose(mainClient);
        if (const auto exit = program.WaitForExit(settings.timeout); !exit.ExitedWith(0))
        {
            throw std::runtime_error("closing the main window: the program " + exit.Describe());
        }
        return resident;
    }
    catch (const std::runtime_error& error)
    {
        Fail(subject, &program, error.what());
    }
}

} // namespace bench
