#include "RecordingBackend.h"

#include "forms/Button.h"
#include "rtl/Exception.h"

#include <utility>

class RecordingBackend::ButtonPeer final : public forms::backend::ButtonPeer
{
public:
    explicit ButtonPeer(std::shared_ptr<Button> record) : record_(std::move(record)) {}
    ~ButtonPeer() override { record_->alive = false; }
    ButtonPeer(const ButtonPeer&) = delete;
    ButtonPeer& operator=(const ButtonPeer&) = delete;

    void SetBounds(const forms::Bounds& inParent) override
    {
        record_->bounds = inParent;
        ++record_->boundsHanded;
    }
    void SetCaption(const std::u16string& caption) override { record_->caption = caption; }
    void SetFont(const forms::backend::Typeface& font) override { record_->font = font; }

    const Button* Record() const { return record_.get(); }

private:
    std::shared_ptr<Button> record_;
};

class RecordingBackend::WindowPeer final : public forms::backend::WindowPeer
{
public:
    explicit WindowPeer(std::shared_ptr<Window> record) : record_(std::move(record)) {}
    ~WindowPeer() override { record_->alive = false; }
    WindowPeer(const WindowPeer&) = delete;
    WindowPeer& operator=(const WindowPeer&) = delete;

    void SetBounds(const forms::Bounds& outer) override
    {
        record_->bounds = outer;
        ++record_->boundsHanded;
    }
    void SetCaption(const std::u16string& caption) override { record_->caption = caption; }
    void SetColor(forms::Color color) override { record_->color = color; }
    void SetFont(const forms::backend::Typeface& font) override { record_->font = font; }

    std::unique_ptr<forms::backend::ButtonPeer> MakeButton(std::function<void()> onClick) override
    {
        auto button = std::make_shared<Button>();
        button->onClick = std::move(onClick);
        record_->buttons.push_back(button);
        return std::make_unique<ButtonPeer>(std::move(button));
    }

    void SetTabOrder(const std::vector<forms::backend::ButtonPeer*>& inOrder) override
    {
        record_->tabOrder.clear();
        for (const forms::backend::ButtonPeer* peer : inOrder)
        {
            record_->tabOrder.push_back(static_cast<const ButtonPeer*>(peer)->Record());
        }
    }

    void Show() override { record_->visible = true; }
    void Close() override { RecordingBackend::Close(*record_); }

private:
    std::shared_ptr<Window> record_;
};

class RecordingBackend::WindowSystem final : public forms::backend::WindowSystem
{
public:
    explicit WindowSystem(RecordingBackend& backend) : backend_(backend) {}

    // Every screen has the density layouts are stored at.
    int PixelsPerInchAt(const forms::Bounds&) const override { return 96; }

    std::unique_ptr<forms::backend::WindowPeer>
    MakeWindow(forms::backend::WindowEvents events) override
    {
        auto window = std::make_shared<Window>();
        window->events = std::move(events);
        backend_.windows_.push_back(window);
        return std::make_unique<WindowPeer>(std::move(window));
    }

    void Run() override
    {
        ++backend_.runs_;
        if (backend_.whileRunning)
        {
            backend_.whileRunning();
        }
    }

    void Quit() override
    {
        if (backend_.onQuit)
        {
            backend_.onQuit();
        }
        ++backend_.quits_;
    }

    void ShowMessageBox(const forms::backend::BoxRequest& box) override
    {
        backend_.ShowBox({Box::kMessage, box.text, box.caption});
    }

    void ShowError(std::u16string_view message) override
    {
        backend_.ShowBox({Box::kError, std::u16string(message), {}});
    }

private:
    RecordingBackend& backend_;
};

class RecordingBackend::Platform final : public forms::backend::Platform
{
public:
    explicit Platform(RecordingBackend& backend) : backend_(backend) {}

    std::string_view Resource(std::string_view name) const override
    {
        return backend_.builtIn_ != nullptr ? backend_.builtIn_(name) : std::string_view();
    }

    void ReportFailure(std::u16string_view message) noexcept override
    {
        backend_.boxes_.push_back({Box::kReported, std::u16string(message), {}});
    }

    std::unique_ptr<forms::backend::WindowSystem> StartWindowSystem() override
    {
        if (!backend_.startFailure_.empty())
        {
            throw Exception(Text(backend_.startFailure_));
        }
        backend_.started_ = true;
        return std::make_unique<WindowSystem>(backend_);
    }

private:
    RecordingBackend& backend_;
};

RecordingBackend::RecordingBackend(ResourceLookup builtIn) : builtIn_(builtIn) {}

std::unique_ptr<forms::backend::Platform> RecordingBackend::MakePlatform()
{
    return std::make_unique<Platform>(*this);
}

void RecordingBackend::ShowBox(Box box)
{
    boxes_.push_back(std::move(box));
    if (whileBoxOpen)
    {
        // By value: a nested box may grow the list while this one is open.
        const Box opened = boxes_.back();
        whileBoxOpen(opened);
    }
}

void RecordingBackend::Click(const Button& button)
{
    // A button the layer let go of is off the screen: nothing to press.
    if (button.alive)
    {
        button.onClick();
    }
}

void RecordingBackend::Close(Window& window)
{
    if (window.alive)
    {
        window.visible = false;
        window.events.onClosed();
    }
}

void RecordingBackend::ChangeDensity(Window& window, int pixelsPerInch)
{
    if (window.alive)
    {
        window.events.onDensityChanged(pixelsPerInch, window.bounds);
    }
}

const RecordingBackend::Button* RecordingBackend::ShownAs(const TButton& button)
{
    const auto* peer = dynamic_cast<const ButtonPeer*>(button.Peer());
    return peer != nullptr ? peer->Record() : nullptr;
}
