// A private X desktop for a driver written in another language: the same Xvfb and openbox as
// the end-to-end tests get from xdrive, ready by the same rule. The display's name goes to the
// file descriptor the caller names, as Xvfb's own -displayfd does, once the desktop is ready;
// the desktop lasts until SIGTERM, SIGINT or SIGHUP, or until the caller dies.
#include "xdrive/VirtualDesktop.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

namespace
{

constexpr const char* kUsage = "usage: classdemo-private-desktop -displayfd FD [-screen WxH]\n";

struct Request
{
    int displayFd = -1;
    xdrive::DesktopOptions desktop;
};

// A whole number of its own, nothing before or after it.
std::optional<int> Number(std::string_view text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < 0)
    {
        return std::nullopt;
    }
    return value;
}

std::optional<Request> Parse(int argc, char** argv)
{
    Request request;
    for (int i = 1; i + 1 < argc; i += 2)
    {
        const std::string_view option = argv[i];
        const std::string_view value = argv[i + 1];
        if (option == "-displayfd")
        {
            request.displayFd = Number(value).value_or(-1);
        }
        else if (option == "-screen")
        {
            const auto x = value.find('x');
            const auto width = Number(value.substr(0, x));
            const auto height =
                x == std::string_view::npos ? std::nullopt : Number(value.substr(x + 1));
            if (!width || !height || *width == 0 || *height == 0)
            {
                return std::nullopt;
            }
            request.desktop.screenWidth = *width;
            request.desktop.screenHeight = *height;
        }
        else
        {
            return std::nullopt;
        }
    }
    if (argc % 2 == 0 || request.displayFd < 0)
    {
        return std::nullopt;
    }
    return request;
}

bool WriteAll(int fd, std::string_view text)
{
    while (!text.empty())
    {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno != EINTR)
        {
            return false;
        }
        text.remove_prefix(written < 0 ? 0 : static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const auto request = Parse(argc, argv);
    if (!request)
    {
        std::cerr << kUsage;
        return 2;
    }
    try
    {
        const xdrive::VirtualDesktop desktop(request->desktop);
        // Blocked only now: the server and the window manager, already started, must still end
        // on SIGTERM when the desktop goes.
        sigset_t ending;
        sigemptyset(&ending);
        for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        {
            sigaddset(&ending, signal);
        }
        pthread_sigmask(SIG_BLOCK, &ending, nullptr);
        if (!WriteAll(request->displayFd, desktop.DisplayName() + "\n"))
        {
            std::cerr << "classdemo-private-desktop: cannot write the display's name to fd "
                      << request->displayFd << ": " << std::strerror(errno) << '\n';
            return 1;
        }
        ::close(request->displayFd);
        int signal = 0;
        sigwait(&ending, &signal);
        return 0;
    }
    catch (const std::exception& e)
    {
        std::cerr << "classdemo-private-desktop: " << e.what() << '\n';
        return 1;
    }
}
