#include "forms/Application.h"

#include "forms/Form.h"
#include "forms/Resources.h"
#include "winapi/MessageBox.h"

#include <cstdio>
#include <filesystem>
#include <new>
#include <system_error>

TApplication* Application = nullptr;

namespace
{

// The program's file name without its extension, as a window list shows it.
Text ProgramName()
{
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || path.stem().empty())
    {
        return "classdemo";
    }
    return Text(path.stem().string());
}

} // namespace

TApplication::TApplication() : forms::Component(nullptr), title_(ProgramName())
{
    Application = this;
}

TApplication::~TApplication()
{
    // Forms first: their windows belong to the window system that goes next.
    DestroyComponents();
    if (backend_)
    {
        winapi::SetMessageBoxPresenter(std::move(previousPresenter_));
        backend_.reset();
    }
    if (Application == this)
    {
        Application = nullptr;
    }
}

void TApplication::Initialize()
{
    Native();
}

forms::Backend& TApplication::Native()
{
    if (!backend_)
    {
        backend_ = forms::CreateBackend(title_.View(), forms::FindResource("MAINICON"));
        forms::Backend* backend = backend_.get();
        previousPresenter_ =
            winapi::SetMessageBoxPresenter([backend](const winapi::MessageBoxCall& call) {
                return backend->ShowMessageBox(call);
            });
    }
    return *backend_;
}

void TApplication::Adopt(TForm* form)
{
    if (mainForm_ == nullptr)
    {
        mainForm_ = form;
    }
    form->ReadLayout();
}

void TApplication::Forget(const TForm* form) noexcept
{
    if (mainForm_ == form)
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
    mainForm_->Show();
    Native().Run();
}

void TApplication::Terminate()
{
    if (backend_)
    {
        backend_->Quit();
    }
}

void TApplication::ShowException(const Exception* failure)
{
    const Text message = failure == nullptr ? Text() : failure->Message();
    if (backend_)
    {
        backend_->ShowError(title_.View(), message.View());
    }
    else
    {
        std::fprintf(stderr, "%s: %s\n", title_.c_str(), message.c_str());
    }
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
        std::fputs("A failure could not be shown.\n", stderr);
    }
}
