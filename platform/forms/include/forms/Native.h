#pragma once

#include "forms/Graphics.h"
#include "winapi/MessageBoxPresenter.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The seam between the toolkit-neutral layer and the window system. Each
// platform implements it once; the layer above calls nothing else.
namespace forms
{

struct Bounds
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

class NativeButton
{
public:
    virtual ~NativeButton() = default;
    virtual void SetBounds(const Bounds& inParent) = 0;
    virtual void SetCaption(const std::u16string& caption) = 0;
    virtual void SetFont(const forms::Font& font) = 0;
};

class NativeWindow
{
public:
    virtual ~NativeWindow() = default;
    // The outer rectangle: the window manager's frame is inside it.
    virtual void SetBounds(const Bounds& outer) = 0;
    virtual void SetCaption(const std::u16string& caption) = 0;
    virtual void SetColor(forms::Color color) = 0;
    virtual void SetFont(const forms::Font& font) = 0;
    virtual std::unique_ptr<NativeButton> AddButton(std::function<void()> onClick) = 0;
    // Keyboard focus moves through the buttons in this order.
    virtual void SetTabOrder(const std::vector<NativeButton*>& inOrder) = 0;
    virtual void Show() = 0;
    virtual void Close() = 0;
};

class Backend
{
public:
    virtual ~Backend() = default;

    virtual int ScreenPixelsPerInch() const = 0;
    // onClosed runs when the user closes the window.
    virtual std::unique_ptr<NativeWindow> CreateWindow(std::function<void()> onClosed) = 0;
    // Dispatches events until Quit; Quit also ends every nested box's loop.
    virtual void Run() = 0;
    virtual void Quit() = 0;
    // Returns once the box is closed; the rest of the program stays usable.
    virtual int ShowMessageBox(const winapi::MessageBoxCall& call) = 0;
    // Title and message in code page 949.
    virtual void ShowError(std::string_view title, std::string_view message) = 0;
};

// Made by the platform's own backend. Raises an Exception when there is no
// window system to show anything on.
std::unique_ptr<Backend> CreateBackend(std::string_view programName, std::string_view iconBytes);

} // namespace forms
