#include "WindowManager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace bench
{

namespace
{

// Fluxbox's toolbar shows a clock, and a clock that ticks would end no wait for a still screen.
std::filesystem::path FluxboxSettings(const xdrive::Environment& environment)
{
    const std::filesystem::path dir =
        std::filesystem::path(environment.Get("HOME").value_or(".")) / ".fluxbox";
    std::filesystem::create_directories(dir);
    const auto file = dir / "init";
    std::ofstream(file) << "session.screen0.toolbar.visible: false\n"
                           "session.screen0.slit.autoHide: true\n";
    return file;
}

std::filesystem::path LogOf(const std::string& name, const xdrive::Environment& environment)
{
    return std::filesystem::path(environment.Get("HOME").value_or(".")) / (name + ".log");
}

// The end of a log says why a manager stopped or did not take over.
std::string LogEnd(const std::string& name, const xdrive::Environment& environment)
{
    std::ifstream in(LogOf(name, environment));
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    constexpr std::size_t keep = 1500;
    return text.empty()
               ? std::string()
               : "; its log ends:\n" + text.substr(text.size() - std::min(keep, text.size()));
}

xdrive::SpawnOptions CommandFor(const std::string& name, const xdrive::Environment& environment)
{
    xdrive::SpawnOptions spawn;
    spawn.environment = environment;
    spawn.stdoutPath = LogOf(name, environment);
    spawn.stderrPath = spawn.stdoutPath;
    if (name == "fluxbox")
    {
        spawn.argv = {name, "-rc", FluxboxSettings(environment).string()};
    }
    else
    {
        // kwin composites by default, and a compositor's repaints are not the program's.
        spawn.environment.Set("KWIN_COMPOSE", "N");
        spawn.argv = {name};
    }
    return spawn;
}

class Display
{
public:
    explicit Display(const std::string& name) : display_(XOpenDisplay(name.c_str()))
    {
        if (display_ == nullptr)
        {
            throw std::runtime_error("cannot open display " + name);
        }
    }
    ~Display() { XCloseDisplay(display_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    ::Display* Get() const { return display_; }

private:
    ::Display* display_;
};

// The first item of a property of 32-bit items of this type, if the window has one.
std::optional<unsigned long> FirstItem(::Display* display, Window window, Atom name, Atom type)
{
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::optional<unsigned long> value;
    if (XGetWindowProperty(display, window, name, 0, 1, False, type, &actualType, &format, &count,
                           &after, &data) == Success &&
        actualType == type && format == 32 && count >= 1)
    {
        value = *reinterpret_cast<unsigned long*>(data);
    }
    if (data != nullptr)
    {
        XFree(data);
    }
    return value;
}

// The manager names a window of its own on the root, and that window names itself.
bool Announced(::Display* display)
{
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const auto self = FirstItem(display, DefaultRootWindow(display), check, XA_WINDOW);
    return self && *self != 0 && FirstItem(display, *self, check, XA_WINDOW) == self;
}

// A window mapped now is managed: the manager gives it a WM_STATE.
bool ManagesNewWindows(::Display* display, xdrive::milliseconds timeout)
{
    const Window probe =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    XMapWindow(display, probe);
    const Atom state = XInternAtom(display, "WM_STATE", False);
    const bool managed = xdrive::PollUntil(
        timeout, [&] { return FirstItem(display, probe, state, state).has_value(); });
    XDestroyWindow(display, probe);
    XSync(display, False);
    return managed;
}

} // namespace

WindowManager::WindowManager(const std::string& name, const xdrive::Environment& environment,
                             xdrive::milliseconds timeout)
{
    const auto display = environment.Get("DISPLAY");
    if (!display)
    {
        throw std::runtime_error("no display to start " + name + " on");
    }
    process_ = std::make_unique<xdrive::ChildProcess>(CommandFor(name, environment));
    const Display connection(*display);
    const bool announced = xdrive::PollUntil(
        timeout, [&] { return !process_->Running() || Announced(connection.Get()); });
    if (const auto status = process_->Poll())
    {
        throw std::runtime_error(name + " " + status->Describe() + " on " + *display +
                                 LogEnd(name, environment));
    }
    if (!announced || !ManagesNewWindows(connection.Get(), timeout))
    {
        throw std::runtime_error(name + " did not take over display " + *display + " within " +
                                 std::to_string(timeout.count()) + " ms" +
                                 LogEnd(name, environment));
    }
}

} // namespace bench
