#include "win32backend/Win32Platform.h"
#include "MessageBoxes.h"
#include "MessageTranslations.h"
#include "ProgramResources.h"
#include "Win32Api.h"
#include "Win32WindowSystem.h"

#include <string>

namespace win32backend
{
namespace
{

// The program's file name without folder or extension, as the system names it.
std::wstring ProgramFileStem()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;)
    {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
        {
            return L"classdemo";
        }
        if (length < path.size())
        {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t start = path.find_last_of(L"\\/") + 1; // npos + 1 is 0
    const std::size_t dot = path.rfind(L'.');
    return path.substr(start,
                       dot == std::wstring::npos || dot < start ? std::wstring::npos : dot - start);
}

class Win32Platform final : public forms::backend::Platform
{
public:
    std::string_view Resource(std::string_view name) const override
    {
        return ProgramData(std::wstring(name.begin(), name.end()).c_str());
    }

    void ReportFailure(std::u16string_view message) noexcept override
    {
        // Windows always has a screen to show it on, window system or not.
        try
        {
            ShowFailure(0, programName_, message);
        }
        catch (...)
        {
            MessageBoxW(nullptr, L"The program failed.", programName_.c_str(), MB_ICONERROR);
        }
    }

    std::unique_ptr<forms::backend::WindowSystem> StartWindowSystem() override
    {
        return std::make_unique<Win32WindowSystem>(programName_);
    }

    std::optional<std::u16string> Translation(std::string_view english) const override
    {
        return MessageTranslation(english);
    }

private:
    std::wstring programName_ = ProgramFileStem();
};

} // namespace

std::unique_ptr<forms::backend::Platform> MakeWin32Platform()
{
    return std::make_unique<Win32Platform>();
}

} // namespace win32backend
