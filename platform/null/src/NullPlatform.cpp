#include "forms/backend/EmbeddedResources.h"
#include "nullbackend/NullBackend.h"

namespace nullbackend
{
namespace
{

// A platform that keeps its own records: nobody reads them, and the program
// runs as it would on a screen that nobody looks at.
class StandalonePlatform final : public forms::backend::Platform
{
public:
    std::string_view Resource(std::string_view name) const override
    {
        return platform_->Resource(name);
    }
    void ReportFailure(std::u16string_view message) noexcept override
    {
        platform_->ReportFailure(message);
    }
    std::unique_ptr<forms::backend::WindowSystem> StartWindowSystem() override
    {
        return platform_->StartWindowSystem();
    }

private:
    NullBackend backend_{forms::backend::EmbeddedResource};
    std::unique_ptr<forms::backend::Platform> platform_ = backend_.MakePlatform();
};

} // namespace

// In a file of its own: only programs that run on it need resources built in.
std::unique_ptr<forms::backend::Platform> MakeNullPlatform()
{
    return std::make_unique<StandalonePlatform>();
}

} // namespace nullbackend
