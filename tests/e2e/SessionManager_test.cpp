// The program has nothing to save or restore in a session, so whatever SESSION_MANAGER names,
// it starts without a word and never asks a session manager anything.
#include "FreshSessionTest.h"
#include "xdrive/Input.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace e2e
{
namespace
{

// An address on this machine, as a desktop's session manager publishes it.
std::string LocalAddress(const std::string& socketPath)
{
    char host[256] = {};
    ::gethostname(host, sizeof(host) - 1);
    return "local/" + std::string(host) + ":" + socketPath;
}

class SessionManager : public FreshSessionTest
{
protected:
    void StartCloseAndExpectSilence()
    {
        xdrive::RequestClose(Server(), StartProgram());
        EXPECT_TRUE(EndedWith(WaitForExit(), 0));
        EXPECT_EQ(TheProgram().StandardError(), "");
    }
};

// What a crashed desktop leaves behind: an address whose socket is gone.
TEST_F(SessionManager, AStaleAddressIsNotAskedAndNothingIsSaid)
{
    ProgramEnvironment().Set("SESSION_MANAGER", LocalAddress((Temporary() / "gone").string()));
    StartCloseAndExpectSilence();
}

TEST_F(SessionManager, ALiveOneIsNeverCalled)
{
    const auto path = (Temporary() / "ice").string();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof(address.sun_path));
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    ASSERT_GE(listener, 0);
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    ProgramEnvironment().Set("SESSION_MANAGER", LocalAddress(path));

    StartCloseAndExpectSilence();
    EXPECT_LT(::accept(listener, nullptr, nullptr), 0) << "the program called the session manager";
    ::close(listener);
    ::unlink(path.c_str());
}

} // namespace
} // namespace e2e
