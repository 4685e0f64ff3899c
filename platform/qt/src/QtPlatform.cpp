#include "qtbackend/QtPlatform.h"

#include "QtWindowSystem.h"
#include "desktop/Messages.h"
#include "forms/backend/EmbeddedResources.h"

#include <QString>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

namespace qtbackend
{
namespace
{

// The program's file name without its extension, as a window list shows it, in the file
// system's own encoding (UTF-8).
std::string ProgramFileStem()
{
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || path.stem().empty())
    {
        return "classdemo";
    }
    return path.stem().string();
}

class QtPlatform final : public forms::backend::Platform
{
public:
    std::string_view Resource(std::string_view name) const override
    {
        return forms::backend::EmbeddedResource(name);
    }

    void ReportFailure(std::u16string_view message) noexcept override
    {
        try
        {
            SayOnStandardError(
                programName_,
                QString::fromUtf16(message.data(), static_cast<qsizetype>(message.size())));
        }
        catch (...)
        {
            std::fprintf(stderr, "%s: the program failed.\n", programName_.c_str());
        }
    }

    std::unique_ptr<forms::backend::WindowSystem> StartWindowSystem() override
    {
        return std::make_unique<QtWindowSystem>(programName_, Resource("MAINICON"));
    }

    std::optional<std::u16string> Translation(std::string_view english) const override
    {
        return TranslationOf(english);
    }

private:
    std::string programName_ = ProgramFileStem();
};

} // namespace

std::unique_ptr<forms::backend::Platform> MakeQtPlatform()
{
    StartMessages();
    return std::make_unique<QtPlatform>();
}

} // namespace qtbackend
