#pragma once

#include <optional>
#include <string>

namespace qtbackend
{

// What a program started outside a desktop session lacks, made up for before Qt starts. With
// no runtime folder, Qt would warn and make one of its own under the temporary folder (at the
// root of the file system when TMPDIR points nowhere), or take one that another program left
// there, so a private one is made instead, under TMPDIR, /tmp or /dev/shm, whichever takes it,
// and removed at the end, however the program ends; where none takes it, the program says so
// once, in its own words. With no session bus address, the bus library would launch a bus for
// the program, which writes under the home, stalls when it cannot, and outlives the program;
// it is pointed at the runtime folder's bus instead, which is there when a session runs one
// and else fails at once. Where a bus runs, all stays as it was, and with it accessibility.
// The program has nothing to save or restore in a session, so it does not talk to a session
// manager: a stale address (left by a desktop that crashed) would cost a second of timeouts
// and a warning before the window shows.
class SessionEnvironment
{
public:
    explicit SessionEnvironment(const std::string& programName);
    ~SessionEnvironment();
    SessionEnvironment(const SessionEnvironment&) = delete;
    SessionEnvironment& operator=(const SessionEnvironment&) = delete;

private:
    struct Saved
    {
        const char* name;
        std::optional<std::string> value;
    };
    std::optional<Saved> savedRuntime_;
    std::optional<Saved> savedBus_;
    std::optional<Saved> savedSessionManager_;
};

// Removes the private runtime folder, if one was made, from whichever thread ends the program.
void RemovePrivateRuntime() noexcept;

} // namespace qtbackend
