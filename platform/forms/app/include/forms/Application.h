#pragma once

#include "forms/Component.h"
#include "forms/Form.h"
#include "rtl/Exception.h"
#include "rtl/NoMemory.h"
#include "rtl/Text.h"

#include <functional>
#include <memory>
#include <string>

namespace forms::backend
{
class Platform;
class WindowSystem;
struct BoxRequest;
} // namespace forms::backend

// The program's application object: it starts the window system, owns the
// forms, runs the event loop and shows failures.
class TApplication : public forms::Component
{
public:
    // On the platform given: the program's start-up code names its backend's.
    explicit TApplication(std::unique_ptr<forms::backend::Platform> platform);
    ~TApplication() override;

    // Each of the three steps of a program's start raises only Exceptions:
    // running out of memory is ENoMemory, so that it is shown with its message.

    // Starts the window system. Raises an Exception when there is none.
    void Initialize();

    // Makes a form owned by the application, stores it in *reference, lays it
    // out from the layout named after its class and then gives it its window,
    // which is made with all the layout says. The first form made becomes the
    // main window.
    template <class TFormClass>
    void CreateForm(TFormClass** reference)
    {
        RaisingNoMemory([this, reference] {
            auto* form = new TFormClass(this);
            *reference = form;
            if (mainForm_ == nullptr)
            {
                mainForm_ = form;
            }
            ReadLayout(*form);
            OpenWindow(*form);
        });
    }

    // Gives a form its window on the screen; CreateForm does it for the forms
    // it makes. Closing the main window ends Run.
    void OpenWindow(TForm& form);

    // Shows the main window and dispatches events until it is closed.
    void Run();
    // Ends Run, and every box still open with it.
    void Terminate();

    // Shows the failure's message in a box of its own; with no window system,
    // where the platform puts such failures (on Linux, standard error).
    void ShowException(const Exception* failure);

    // Shows a message box (what MessageBoxA does) and returns once it is
    // closed. Raises an Exception when no window system has been started.
    void ShowMessageBox(const forms::backend::BoxRequest& box);

    // Runs work and shows any failure that escapes it, so that none reaches
    // the window system's event dispatch. Never throws.
    void Dispatch(const std::function<void()>& work) noexcept;

    TForm* MainForm() const noexcept { return mainForm_; }

protected:
    // The main form going is no longer the main window.
    void ComponentRemoved(forms::Component* component) noexcept override;

private:
    // A failure's message as the user reads it.
    std::u16string Shown(const Exception& failure) const;

    // Starts the window system on first need.
    forms::backend::WindowSystem& RunningWindowSystem();
    // Reads the layout named after the form's class and binds it to the names
    // that the class makes known. Raises forms::EFormError on any mistake.
    void ReadLayout(TForm& form);

    TForm* mainForm_ = nullptr;
    std::unique_ptr<forms::backend::Platform> platform_;
    std::unique_ptr<forms::backend::WindowSystem> windowSystem_;
};

// The one application object, alive while the program's entry point runs.
extern TApplication* Application;
