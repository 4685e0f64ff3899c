#pragma once

#include "forms/Graphics.h"
#include "winapi/MessageBoxPresenter.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

// The seam between the toolkit-neutral layer and a platform. Each backend
// fills it in once; the layer calls nothing else of the platform, and nothing
// outside the layer, its backends and their tests sees it.
//
// A backend registers a Platform factory (see SetPlatformFactory); the
// application object makes its Platform from the factory in place when it is
// made, or runs headless when there is none.
namespace forms::backend
{

class ButtonPeer
{
public:
    virtual ~ButtonPeer() = default;
    virtual void SetBounds(const Bounds& inParent) = 0;
    virtual void SetCaption(const std::u16string& caption) = 0;
    virtual void SetFont(const Font& font) = 0;
};

class WindowPeer
{
public:
    virtual ~WindowPeer() = default;
    // The outer rectangle: the window manager's frame is inside it.
    virtual void SetBounds(const Bounds& outer) = 0;
    virtual void SetCaption(const std::u16string& caption) = 0;
    virtual void SetColor(Color color) = 0;
    virtual void SetFont(const Font& font) = 0;
    // onClick runs when the user presses the button. It never throws.
    virtual std::unique_ptr<ButtonPeer> MakeButton(std::function<void()> onClick) = 0;
    // Keyboard focus moves through the buttons in this order.
    virtual void SetTabOrder(const std::vector<ButtonPeer*>& inOrder) = 0;
    virtual void Show() = 0;
    // As the user's close would: the window hides and onClosed runs.
    virtual void Close() = 0;
};

// The window system, once started.
class WindowSystem
{
public:
    virtual ~WindowSystem() = default;

    virtual int ScreenPixelsPerInch() const = 0;
    // onClosed runs when the user closes the window. It never throws.
    virtual std::unique_ptr<WindowPeer> MakeWindow(std::function<void()> onClosed) = 0;
    // Dispatches events until Quit; Quit also ends every nested box's loop.
    virtual void Run() = 0;
    virtual void Quit() = 0;
    // Returns the button that closed the box, once it is closed; the rest of
    // the program stays usable meanwhile.
    virtual int ShowMessageBox(const winapi::MessageBoxCall& call) = 0;
    // A failure's message, in code page 949, under the program's name.
    virtual void ShowError(std::string_view message) = 0;
};

// What a platform knows before, and without, any window: where the program's
// built-in resources are, and where a failure goes when no window system is up.
class Platform
{
public:
    virtual ~Platform() = default;

    // The bytes of a resource built into the program (a form layout, the
    // icon), or an empty view if there is none. They live as long as the program.
    virtual std::string_view Resource(std::string_view name) const = 0;
    // A failure's message, in code page 949, under the program's name, with
    // no window system to show it.
    virtual void ReportFailure(std::string_view message) noexcept = 0;
    // Raises an Exception when there is no window system to show anything on.
    virtual std::unique_ptr<WindowSystem> StartWindowSystem() = 0;
};

using PlatformFactory = std::function<std::unique_ptr<Platform>()>;

// Puts the factory in place for application objects made from now on and
// returns the one it replaces. A backend registers its own as the program
// starts; a test may put another in its place for a while.
PlatformFactory SetPlatformFactory(PlatformFactory factory);

// The platform from the factory in place, or a headless one with no resources,
// no window system, and failures on standard error.
std::unique_ptr<Platform> MakePlatform();

} // namespace forms::backend
