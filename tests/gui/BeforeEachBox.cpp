#include "BeforeEachBox.h"

#include "qtbackend/QtPlatform.h"

#include <utility>

namespace
{

std::function<void()>& Step()
{
    static std::function<void()> step;
    return step;
}

class WindowSystemWithBoxStep final : public forms::backend::WindowSystem
{
public:
    explicit WindowSystemWithBoxStep(std::unique_ptr<forms::backend::WindowSystem> qt)
        : qt_(std::move(qt))
    {
    }

    int PixelsPerInchAt(const forms::Bounds& outer) const override
    {
        return qt_->PixelsPerInchAt(outer);
    }
    std::unique_ptr<forms::backend::WindowPeer>
    MakeWindow(forms::backend::WindowEvents events) override
    {
        return qt_->MakeWindow(std::move(events));
    }
    void Run() override { qt_->Run(); }
    void Quit() override { qt_->Quit(); }
    void ShowMessageBox(const forms::backend::BoxRequest& box) override
    {
        // A copy: the step may put another in its place.
        if (const std::function<void()> step = Step())
        {
            step();
        }
        qt_->ShowMessageBox(box);
    }
    void ShowError(std::u16string_view message) override { qt_->ShowError(message); }

private:
    std::unique_ptr<forms::backend::WindowSystem> qt_;
};

class PlatformWithBoxStep final : public forms::backend::Platform
{
public:
    std::string_view Resource(std::string_view name) const override { return qt_->Resource(name); }
    void ReportFailure(std::u16string_view message) noexcept override
    {
        qt_->ReportFailure(message);
    }
    std::unique_ptr<forms::backend::WindowSystem> StartWindowSystem() override
    {
        return std::make_unique<WindowSystemWithBoxStep>(qt_->StartWindowSystem());
    }

private:
    std::unique_ptr<forms::backend::Platform> qt_ = qtbackend::MakeQtPlatform();
};

} // namespace

std::unique_ptr<forms::backend::Platform> QtPlatformWithBoxStep()
{
    return std::make_unique<PlatformWithBoxStep>();
}

std::function<void()> SetBeforeEachBox(std::function<void()> step)
{
    return std::exchange(Step(), std::move(step));
}
