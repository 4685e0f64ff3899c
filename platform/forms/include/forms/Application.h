#pragma once

#include "forms/Component.h"
#include "rtl/Exception.h"
#include "rtl/NoMemory.h"
#include "rtl/Text.h"

#include <functional>
#include <memory>

class TForm;

namespace forms::backend
{
class Platform;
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

    // Makes a form owned by the application, reads its layout and stores it in
    // *reference. The first form made becomes the main window.
    template <class TFormClass>
    void CreateForm(TFormClass** reference)
    {
        RaisingNoMemory([this, reference] {
            auto* form = new TFormClass(this);
            *reference = form;
            Adopt(form);
        });
    }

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

private:
    friend class TForm;
    // The platform and, once started, its window system: the layer's own business.
    struct Seam;
    // Starts the window system on first need.
    Seam& Started();
    void Adopt(TForm* form);
    // A form going away is no longer the main window.
    void Forget(const TForm* form) noexcept;

    TForm* mainForm_ = nullptr;
    std::unique_ptr<Seam> seam_;
};

// The one application object, alive while the program's entry point runs.
extern TApplication* Application;
