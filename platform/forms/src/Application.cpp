#include "forms/Application.h"

#include "Seam.h"
#include "forms/Form.h"

#include <new>

TApplication* Application = nullptr;

TApplication::TApplication()
    : forms::Component(nullptr),
      seam_(std::make_unique<Seam>(Seam{forms::backend::MakePlatform(), {}, {}}))
{
    Application = this;
}

TApplication::~TApplication()
{
    // Forms first: their windows belong to the window system that goes next.
    DestroyComponents();
    if (seam_->windows)
    {
        winapi::SetMessageBoxPresenter(std::move(seam_->previousPresenter));
        seam_->windows.reset();
    }
    if (Application == this)
    {
        Application = nullptr;
    }
}

void TApplication::Initialize()
{
    RaisingNoMemory([this] { Started(); });
}

TApplication::Seam& TApplication::Started()
{
    if (!seam_->windows)
    {
        seam_->windows = seam_->platform->StartWindowSystem();
        forms::backend::WindowSystem* windows = seam_->windows.get();
        seam_->previousPresenter =
            winapi::SetMessageBoxPresenter([windows](const winapi::MessageBoxCall& call) {
                return windows->ShowMessageBox(call);
            });
    }
    return *seam_;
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
    RaisingNoMemory([this] {
        mainForm_->Show();
        Started().windows->Run();
    });
}

void TApplication::Terminate()
{
    if (seam_->windows)
    {
        seam_->windows->Quit();
    }
}

void TApplication::ShowException(const Exception* failure)
{
    const Text message = failure == nullptr ? Text() : failure->Message();
    if (seam_->windows)
    {
        seam_->windows->ShowError(message.View());
    }
    else
    {
        seam_->platform->ReportFailure(message.View());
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
        seam_->platform->ReportFailure("A failure could not be shown.");
    }
}
