#include "ProgramFile.h"
#include "QtWindowSystem.h"
#include "forms/backend/Backend.h"
#include "forms/backend/EmbeddedResources.h"

#include <cstdio>
#include <string>

namespace qtbackend
{
namespace
{

class QtPlatform final : public forms::backend::Platform
{
public:
    std::string_view Resource(std::string_view name) const override
    {
        return forms::backend::EmbeddedResource(name);
    }

    void ReportFailure(std::string_view message) noexcept override
    {
        std::fprintf(stderr, "%s: %.*s\n", programName_.c_str(), static_cast<int>(message.size()),
                     message.data());
    }

    std::unique_ptr<forms::backend::WindowSystem> StartWindowSystem() override
    {
        return std::make_unique<QtWindowSystem>(programName_, Resource("MAINICON"));
    }

private:
    std::string programName_ = ProgramFileStem();
};

// The program is built with this backend: application objects use it.
const struct Registration
{
    Registration()
    {
        forms::backend::SetPlatformFactory([] { return std::make_unique<QtPlatform>(); });
    }
} kRegistration;

} // namespace
} // namespace qtbackend
