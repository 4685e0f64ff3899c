#pragma once

#include "forms/Graphics.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The seam between the toolkit-neutral layer and a platform. Each backend
// implements it once; the layer calls nothing else of the platform, and nothing
// outside the layer, its backends and their tests sees it. It speaks in the
// layer's own terms: texts are UTF-16, decoded by the layer, colours are the
// layer's own, fonts come in pixels, and nothing is spelled as some system
// spells it.
//
// A program names its backend: its start-up code hands the platform that
// backend makes (MakeQtPlatform, MakeWin32Platform, MakeNullPlatform) to
// forms::RunProgram.
namespace forms::backend
{

// A font as a backend draws it: the layer has resolved the stored one.
struct Typeface
{
    // The stored face: what stands in for it where the system lacks it is the
    // backend's to choose.
    std::u16string face;
    // The character height in pixels, at least 1.
    int pixelSize = 1;
    // FontStyle bits.
    std::uint8_t style = 0;
    Color color = SystemColor::WindowText;
    friend bool operator==(const Typeface&, const Typeface&) = default;
};

// A message box as the program asked for it: a warning with one OK button and
// no owner, so that every other window stays usable.
struct BoxRequest
{
    std::u16string caption;
    // A carriage return, alone or before a line feed, breaks the line.
    std::u16string text;
};

class ButtonPeer
{
public:
    virtual ~ButtonPeer() = default;
    virtual void SetBounds(const Bounds& inParent) = 0;
    virtual void SetCaption(const std::u16string& caption) = 0;
    virtual void SetFont(const Typeface& font) = 0;
};

class WindowPeer
{
public:
    virtual ~WindowPeer() = default;
    // The outer rectangle: the window manager's frame is inside it.
    virtual void SetBounds(const Bounds& outer) = 0;
    virtual void SetCaption(const std::u16string& caption) = 0;
    virtual void SetColor(Color color) = 0;
    virtual void SetFont(const Typeface& font) = 0;
    // onClick runs when the user presses the button. It never throws.
    virtual std::unique_ptr<ButtonPeer> MakeButton(std::function<void()> onClick) = 0;
    // Keyboard focus moves through the buttons in this order.
    virtual void SetTabOrder(const std::vector<ButtonPeer*>& inOrder) = 0;
    virtual void Show() = 0;
    // As the user's close would: the window hides and onClosed runs.
    virtual void Close() = 0;
};

// What a window tells the layer. Neither callback throws.
struct WindowEvents
{
    // The user closed the window.
    std::function<void()> onClosed;
    // The window is now on a screen of another density (pixels per inch), and
    // the system suggests this outer rectangle for it. The layer lays the
    // window out again by its own rule; a backend whose toolkit scales by
    // itself never calls it.
    std::function<void(int pixelsPerInch, const Bounds& suggested)> onDensityChanged;
};

// The window system, once started.
class WindowSystem
{
public:
    virtual ~WindowSystem() = default;

    // The density, in pixels per inch, of the screen that a window with this
    // outer rectangle opens on: the one a layout is scaled to.
    virtual int PixelsPerInchAt(const Bounds& outer) const = 0;
    virtual std::unique_ptr<WindowPeer> MakeWindow(WindowEvents events) = 0;
    // Dispatches events until Quit; Quit also ends every nested box's loop.
    virtual void Run() = 0;
    virtual void Quit() = 0;
    // Returns once the box is closed, with its one button; the rest of the
    // program stays usable meanwhile, and boxes may open inside it.
    virtual void ShowMessageBox(const BoxRequest& box) = 0;
    // A failure's message under the program's name; the program runs on once
    // it is closed.
    virtual void ShowError(std::u16string_view message) = 0;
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
    // A failure's message, under the program's name, with no window system to
    // show it.
    virtual void ReportFailure(std::u16string_view message) noexcept = 0;
    // Raises an Exception when there is no window system to show anything on.
    virtual std::unique_ptr<WindowSystem> StartWindowSystem() = 0;
    // The user's language for the English wording of one of the layer's or the backend's own
    // messages (forms::Phrase), where the platform has a translation of it. Nothing, and the
    // English is shown, where it has none or the user reads English, as on a platform that
    // keeps no translations.
    virtual std::optional<std::u16string> Translation(std::string_view english) const
    {
        static_cast<void>(english);
        return std::nullopt;
    }
};

} // namespace forms::backend
