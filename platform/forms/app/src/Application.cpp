#include "forms/Application.h"

#include "forms/EPlatformError.h"
#include "forms/LayoutBinder.h"
#include "forms/NameTable.h"
#include "forms/SameName.h"
#include "forms/backend/Backend.h"
#include "text/Cp949.h"

#include <new>

TApplication* Application = nullptr;

TApplication::TApplication(std::unique_ptr<forms::backend::Platform> platform)
    : forms::Component(nullptr), platform_(std::move(platform))
{
    Application = this;
}

TApplication::~TApplication()
{
    // Forms first: their windows belong to the window system that goes next.
    DestroyComponents();
    windowSystem_.reset();
    if (Application == this)
    {
        Application = nullptr;
    }
}

void TApplication::Initialize()
{
    RaisingNoMemory([this] { RunningWindowSystem(); });
}

forms::backend::WindowSystem& TApplication::RunningWindowSystem()
{
    if (!windowSystem_)
    {
        windowSystem_ = platform_->StartWindowSystem();
    }
    return *windowSystem_;
}

void TApplication::OpenWindow(TForm& form)
{
    // What the window system calls back runs inside the failure boundary.
    forms::backend::WindowEvents events;
    events.onClosed = [this, &form]() noexcept {
        // Closing the main window ends the program; any other window just goes.
        Dispatch([this, &form] {
            if (mainForm_ == &form)
            {
                Terminate();
            }
        });
    };
    events.onDensityChanged = [this, &form](int pixelsPerInch,
                                            const forms::Bounds& suggested) noexcept {
        Dispatch([&form, pixelsPerInch, suggested] {
            // Where the system puts the window; its sizes are the layer's.
            form.ScaleTo(pixelsPerInch, suggested.left, suggested.top);
        });
    };
    form.AttachWindow(RunningWindowSystem().MakeWindow(std::move(events)),
                      [this](const std::function<void()>& work) { Dispatch(work); });
}

void TApplication::ReadLayout(TForm& form)
{
    const forms::NameTable& names = form.Names();
    const std::string resource = forms::FoldedName(names.ClassName());
    const std::string_view layout = platform_->Resource(resource);
    if (layout.empty())
    {
        throw forms::EPlatformError(forms::Phrase("The layout %1 is not built into the program.",
                                                  {forms::Phrase::Verbatim(resource)}));
    }
    forms::BindLayout(form, names, layout, resource);
    // Scaled for the screen the window opens on, which its stored place decides.
    form.ScaleTo(RunningWindowSystem().PixelsPerInchAt(form.BoundsRect()));
}

void TApplication::ComponentRemoved(forms::Component* component) noexcept
{
    if (component == mainForm_)
    {
        mainForm_ = nullptr;
    }
}

void TApplication::Run()
{
    if (mainForm_ == nullptr)
    {
        return;
    }
    RaisingNoMemory([this] {
        mainForm_->Show();
        RunningWindowSystem().Run();
    });
}

void TApplication::Terminate()
{
    if (windowSystem_)
    {
        windowSystem_->Quit();
    }
}

// The layer's and the backends' own failures are told in the user's language where the
// platform has it; every other message is the program's, in code page 949.
std::u16string TApplication::Shown(const Exception& failure) const
{
    const forms::Translation translation = [this](std::string_view english) {
        return platform_->Translation(english);
    };
    if (const auto* own = dynamic_cast<const forms::EPlatformError*>(&failure))
    {
        return own->Said().In(translation);
    }
    if (dynamic_cast<const ENoMemory*>(&failure) != nullptr)
    {
        return forms::Phrase("Out of memory").In(translation);
    }
    return text::DecodeCp949(failure.Message().View());
}

void TApplication::ShowException(const Exception* failure)
{
    const std::u16string message = failure == nullptr ? std::u16string() : Shown(*failure);
    if (windowSystem_)
    {
        windowSystem_->ShowError(message);
    }
    else
    {
        platform_->ReportFailure(message);
    }
}

void TApplication::ShowMessageBox(const forms::backend::BoxRequest& box)
{
    if (!windowSystem_)
    {
        throw Exception("A message box cannot be shown: no window system has been started.");
    }
    windowSystem_->ShowMessageBox(box);
}

void TApplication::Dispatch(const std::function<void()>& work) noexcept
{
    // Each failure becomes an Exception to show; showing it may itself fail
    // (out of memory), and then there is nothing better to do than go on.
    try
    {
        try
        {
            work();
        }
        catch (const Exception& failure)
        {
            ShowException(&failure);
        }
        catch (const std::bad_alloc&)
        {
            const ENoMemory failure;
            ShowException(&failure);
        }
        catch (const std::exception& failure)
        {
            const Exception shown(failure.what());
            ShowException(&shown);
        }
        catch (...)
        {
            const Exception shown("");
            ShowException(&shown);
        }
    }
    catch (...)
    {
        platform_->ReportFailure(u"A failure could not be shown.");
    }
}
