#include "forms/backend/Backend.h"

#include "rtl/Exception.h"

#include <cstdio>
#include <utility>

namespace forms::backend
{
namespace
{

// What runs when the build has no window system: the layer's logic works,
// and anything that would need a window says so.
class HeadlessPlatform final : public Platform
{
public:
    std::string_view Resource(std::string_view) const override { return {}; }

    void ReportFailure(std::string_view message) noexcept override
    {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    }

    std::unique_ptr<WindowSystem> StartWindowSystem() override
    {
        throw Exception("This build of the program has no window system.");
    }
};

PlatformFactory& Factory()
{
    static PlatformFactory factory;
    return factory;
}

} // namespace

PlatformFactory SetPlatformFactory(PlatformFactory factory)
{
    return std::exchange(Factory(), std::move(factory));
}

std::unique_ptr<Platform> MakePlatform()
{
    if (const PlatformFactory& factory = Factory())
    {
        if (auto platform = factory())
        {
            return platform;
        }
    }
    return std::make_unique<HeadlessPlatform>();
}

} // namespace forms::backend
