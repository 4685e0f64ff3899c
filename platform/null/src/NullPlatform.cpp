#include "nullbackend/NullPlatform.h"

#include "forms/backend/EmbeddedResources.h"
#include "text/Utf8.h"

#include <cstdio>
#include <utility>

namespace nullbackend
{
namespace
{

// With no screen, a failure goes to standard error.
void WriteFailure(std::u16string_view message) noexcept
{
    try
    {
        std::fprintf(stderr, "%s\n", text::EncodeUtf8(message).c_str());
    }
    catch (...)
    {
        std::fprintf(stderr, "The program failed.\n");
    }
}

class NullButton final : public forms::backend::ButtonPeer
{
public:
    void SetBounds(const forms::Bounds&) override {}
    void SetCaption(const std::u16string&) override {}
    void SetFont(const forms::backend::Typeface&) override {}
};

class NullWindow final : public forms::backend::WindowPeer
{
public:
    explicit NullWindow(forms::backend::WindowEvents events) : events_(std::move(events)) {}

    void SetBounds(const forms::Bounds&) override {}
    void SetCaption(const std::u16string&) override {}
    void SetColor(forms::Color) override {}
    void SetFont(const forms::backend::Typeface&) override {}
    std::unique_ptr<forms::backend::ButtonPeer> MakeButton(std::function<void()>) override
    {
        return std::make_unique<NullButton>();
    }
    void SetTabOrder(const std::vector<forms::backend::ButtonPeer*>&) override {}
    void Show() override {}
    void Close() override { events_.onClosed(); }

private:
    forms::backend::WindowEvents events_;
};

class NullWindowSystem final : public forms::backend::WindowSystem
{
public:
    // The density every layout is stored at.
    int PixelsPerInchAt(const forms::Bounds&) const override { return 96; }
    std::unique_ptr<forms::backend::WindowPeer>
    MakeWindow(forms::backend::WindowEvents events) override
    {
        return std::make_unique<NullWindow>(std::move(events));
    }
    // No user, so no event ever comes.
    void Run() override {}
    void Quit() override {}
    void ShowMessageBox(const forms::backend::BoxRequest&) override {}
    void ShowError(std::u16string_view message) override { WriteFailure(message); }
};

class NullPlatform final : public forms::backend::Platform
{
public:
    std::string_view Resource(std::string_view name) const override
    {
        return forms::backend::EmbeddedResource(name);
    }
    void ReportFailure(std::u16string_view message) noexcept override { WriteFailure(message); }
    std::unique_ptr<forms::backend::WindowSystem> StartWindowSystem() override
    {
        return std::make_unique<NullWindowSystem>();
    }
};

} // namespace

std::unique_ptr<forms::backend::Platform> MakeNullPlatform()
{
    return std::make_unique<NullPlatform>();
}

} // namespace nullbackend
