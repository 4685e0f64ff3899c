#pragma once

#include "forms/Component.h"
#include "forms/Native.h"
#include "rtl/Exception.h"
#include "rtl/Text.h"
#include "winapi/MessageBoxPresenter.h"

#include <functional>
#include <memory>

class TForm;

// The program's application object: it starts the window system, owns the
// forms, runs the event loop and shows failures.
class TApplication : public forms::Component
{
public:
    TApplication();
    ~TApplication() override;

    // Starts the window system. Raises an Exception when there is none.
    void Initialize();

    // Makes a form owned by the application, reads its layout and stores it in
    // *reference. The first form made becomes the main window.
    template <class TFormClass>
    void CreateForm(TFormClass** reference)
    {
        auto* form = new TFormClass(this);
        *reference = form;
        Adopt(form);
    }

    // Shows the main window and dispatches events until it is closed.
    void Run();
    // Ends Run, and every box still open with it.
    void Terminate();

    // Shows the failure's message in a box of its own; with no window system,
    // on standard error.
    void ShowException(const Exception* failure);

    // Runs work and shows any failure that escapes it, so that none reaches
    // the window system's event dispatch. Never throws.
    void Dispatch(const std::function<void()>& work) noexcept;

    const Text& Title() const noexcept { return title_; }
    TForm* MainForm() const noexcept { return mainForm_; }

    // The window system, started on first need.
    forms::Backend& Native();

private:
    friend class TForm;
    void Adopt(TForm* form);
    // A form going away is no longer the main window.
    void Forget(const TForm* form) noexcept;

    Text title_;
    TForm* mainForm_ = nullptr;
    std::unique_ptr<forms::Backend> backend_;
    winapi::MessageBoxPresenter previousPresenter_;
};

// The one application object, alive while the program's entry point runs.
extern TApplication* Application;
