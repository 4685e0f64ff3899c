#pragma once

#include "processes/Poll.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace bench
{

struct Subject
{
    std::string name;
    std::filesystem::path executable;
    // A Windows program runs under Wine in this prefix, inside Wine's virtual desktop, which
    // holds the X keyboard focus itself and draws the window's frame into the window.
    std::filesystem::path winePrefix;
    bool UnderWine() const { return !winePrefix.empty(); }
};

// What a desktop differs in from the harness's own (openbox, the system's fonts, the
// environment as the desktop gives it), the same for every program in a round.
struct Condition
{
    std::string name; // empty for the harness's own desktop
    std::string windowManager = "openbox";
    std::filesystem::path fontconfigFile; // empty: the system's own configuration
    std::vector<std::pair<std::string, std::string>> environment; // set for each program
};

struct Settings
{
    // No change on screen for this long means drawing is done.
    processes::milliseconds quiet{300};
    // Bound on every wait, so that a program that never gets there fails the run instead of
    // hanging it.
    processes::milliseconds timeout{20000};
    // Each desktop gets a D-Bus session bus, as a logged-in user's has.
    bool sessionBus = false;
    Condition condition;
};

// One start of a program, as a user meets it: milliseconds from exec, then from the press on
// the first button, and the resident memory once the window is drawn.
struct StartAndPress
{
    double mapped = 0;
    double firstPixels = 0;
    double drawn = 0;
    double boxMapped = 0;
    double boxDrawn = 0;
    double againDrawn = 0; // the same press once more, after its first box was closed
    double residentMiB = 0;
};

// Runs the program on a private desktop of its own and closes it afterwards.
// Throws std::runtime_error saying what did not happen.
StartAndPress MeasureStartAndPress(const Subject& subject, const Settings& settings);

// What a program runs, counted in instructions (millions) under callgrind: from exec until its
// window stands drawn and idle, from the press on the first button until its box stands drawn
// and idle, and the same once more after that box was closed with Return.
struct Instructions
{
    double start = 0;
    double press = 0;
    double again = 0;
};

// Runs a program that is not under Wine, under callgrind, on a private desktop of its own.
// Throws std::runtime_error saying what did not happen.
Instructions CountInstructions(const Subject& subject, const Settings& settings);

// Resident memory in MiB once drawn, then after each count of demonstrations (the first button
// pressed with the keyboard, its box closed with Return) in `checkpoints`, which rise.
std::vector<double> MeasureResidentOverDemonstrations(const Subject& subject,
                                                      const Settings& settings,
                                                      const std::vector<int>& checkpoints);

} // namespace bench
