#include "forms/Application.h"

#include "Seam.h"
#include "forms/Form.h"
#include "text/Cp949.h"

#include <new>

TApplication* Application = nullptr;

TApplication::TApplication(std::unique_ptr<forms::backend::Platform> platform)
    : forms::Component(nullptr), seam_(std::make_unique<Seam>(Seam{std::move(platform), {}}))
{
    Application = this;
}

TApplication::~TApplication()
{
    // Forms first: their windows belong to the window system that goes next.
    DestroyComponents();
    seam_->windows.reset();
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
    const std::u16string message =
        failure == nullptr ? std::u16string() : text::DecodeCp949(failure->Message().View());
    if (seam_->windows)
    {
        seam_->windows->ShowError(message);
    }
    else
    {
        seam_->platform->ReportFailure(message);
    }
}

void TApplication::ShowMessageBox(const forms::backend::BoxRequest& box)
{
    if (!seam_->windows)
    {
        throw Exception("A message box cannot be shown: no window system has been started.");
    }
    seam_->windows->ShowMessageBox(box);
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
        seam_->platform->ReportFailure(u"A failure could not be shown.");
    }
}
