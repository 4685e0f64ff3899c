#pragma once

#include "forms/backend/Backend.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TButton;

// A platform for the tests, with no window system: it draws nothing and keeps
// everything the layer asks of it, and a test acts as the user through Click
// and Close.
class RecordingBackend
{
public:
    struct Button
    {
        forms::Bounds bounds;
        int boundsHanded = 0; // how often the layer handed it a rectangle
        std::u16string caption;
        forms::backend::Typeface font;
        std::function<void()> onClick;
        bool alive = true; // false once the layer let go of it
    };

    struct Window
    {
        forms::Bounds bounds;
        int boundsHanded = 0;
        std::u16string caption;
        forms::Color color;
        forms::backend::Typeface font;
        std::vector<std::shared_ptr<Button>> buttons; // in the order made
        std::vector<const Button*> tabOrder;
        bool visible = false;
        forms::backend::WindowEvents events;
        bool alive = true;
    };

    // A box the layer asked for: a message box, or a failure, shown (in a
    // window system) or reported (with none up).
    struct Box
    {
        enum Kind
        {
            kMessage,
            kError,
            kReported
        };
        Kind kind;
        std::u16string text;
        std::u16string caption;
    };

    // Where the program's resources come from; none if null.
    using ResourceLookup = std::string_view (*)(std::string_view name);

    explicit RecordingBackend(ResourceLookup builtIn = nullptr);
    RecordingBackend(const RecordingBackend&) = delete;
    RecordingBackend& operator=(const RecordingBackend&) = delete;

    // A platform on this backend, which must outlive it.
    std::unique_ptr<forms::backend::Platform> MakePlatform();

    // With this set, starting the window system fails with it.
    void FailToStart(std::string why) { startFailure_ = std::move(why); }
    // Runs inside each box, as a user would act while it is open.
    std::function<void(const Box&)> whileBoxOpen;
    // Runs inside Run, as the user would while the program runs.
    std::function<void()> whileRunning;
    // Runs when the layer quits, before it is counted: may throw, as a broken
    // window system might.
    std::function<void()> onQuit;

    // As the user would: press the button, close the window, move it to a
    // screen of another density (which the window's place stays on).
    static void Click(const Button& button);
    static void Close(Window& window);
    static void ChangeDensity(Window& window, int pixelsPerInch);

    // What shows the layer's button on this backend; null while nothing of ours does.
    static const Button* ShownAs(const TButton& button);

    bool WindowSystemStarted() const { return started_; }
    const std::vector<std::shared_ptr<Window>>& Windows() const { return windows_; }
    const std::vector<Box>& Boxes() const { return boxes_; }
    int Runs() const { return runs_; }
    int Quits() const { return quits_; }

private:
    class Platform;
    class WindowSystem;
    class WindowPeer;
    class ButtonPeer;

    void ShowBox(Box box);

    ResourceLookup builtIn_;
    std::string startFailure_;
    bool started_ = false;
    std::vector<std::shared_ptr<Window>> windows_;
    std::vector<Box> boxes_;
    int runs_ = 0;
    int quits_ = 0;
};
