// Where a session bus runs, the program finds it and talks to it, as accessibility needs:
// whether the session names the bus's address or only keeps it in the runtime folder.
#include "DesktopTest.h"
#include "FreshSessionTest.h"
#include "xdrive/ChildProcess.h"
#include "xdrive/Failure.h"
#include "xdrive/Input.h"
#include "xdrive/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <regex>

namespace e2e
{
namespace
{

struct Session
{
    const char* name;
    bool addressNamed; // DBUS_SESSION_BUS_ADDRESS set, or only the runtime folder's bus
};

void PrintTo(const Session& session, std::ostream* out)
{
    *out << session.name;
}

// What a command printed on standard output, once it has ended.
std::string Output(const std::vector<std::string>& argv, const xdrive::TempDir& scratch)
{
    const auto out = scratch.Path() / "out";
    xdrive::SpawnOptions spawn;
    spawn.argv = argv;
    spawn.stdoutPath = out;
    xdrive::ChildProcess process(spawn);
    if (!process.WaitFor(xdrive::kStepTimeout))
    {
        throw xdrive::Failure(argv[0] + " did not end");
    }
    std::ifstream file(out);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class WithASessionBus : public FreshSessionTest, public ::testing::WithParamInterface<Session>
{
protected:
    xdrive::TempDir scratch_{"session-bus"};
};

TEST_P(WithASessionBus, TheProgramTalksToIt)
{
    const auto runtime = scratch_.MakePrivateSubdir("runtime");
    const auto socket = runtime / "bus";
    const std::string address = "unix:path=" + socket.string();
    xdrive::SpawnOptions spawn;
    spawn.argv = {"dbus-daemon", "--session", "--nofork", "--address=" + address};
    const xdrive::ChildProcess bus(spawn);
    ASSERT_TRUE(
        xdrive::PollUntil(xdrive::kStepTimeout, [&] { return std::filesystem::exists(socket); }));

    ProgramEnvironment().Set("XDG_RUNTIME_DIR", runtime.string());
    if (GetParam().addressNamed)
    {
        ProgramEnvironment().Set("DBUS_SESSION_BUS_ADDRESS", address);
    }
    const auto window = StartProgram();
    const std::string pid = std::to_string(ProgramPid());

    // The bus's clients, and whether one of them is the program.
    const std::string dbus = "--dest=org.freedesktop.DBus";
    bool connected = false;
    xdrive::PollUntil(xdrive::kStepTimeout, [&] {
        const std::string names = Output({"dbus-send", "--bus=" + address, "--print-reply", dbus,
                                          "/", "org.freedesktop.DBus.ListNames"},
                                         scratch_);
        const std::regex unique("\"(:[0-9]+\\.[0-9]+)\"");
        for (auto it = std::sregex_iterator(names.begin(), names.end(), unique);
             it != std::sregex_iterator() && !connected; ++it)
        {
            const std::string owner = Output(
                {"dbus-send", "--bus=" + address, "--print-reply", dbus, "/",
                 "org.freedesktop.DBus.GetConnectionUnixProcessID", "string:" + (*it)[1].str()},
                scratch_);
            connected = owner.find("uint32 " + pid + "\n") != std::string::npos;
        }
        return connected;
    });
    EXPECT_TRUE(connected) << "the program never connected to the session bus";

    xdrive::RequestClose(Server(), window);
    EXPECT_TRUE(EndedWith(WaitForExit(), 0));
    EXPECT_EQ(TheProgram().StandardError(), "");
}

INSTANTIATE_TEST_SUITE_P(Sessions, WithASessionBus,
                         ::testing::Values(Session{"AddressNamed", true},
                                           Session{"BusInTheRuntimeFolder", false}),
                         CaseName<Session>);

} // namespace
} // namespace e2e
