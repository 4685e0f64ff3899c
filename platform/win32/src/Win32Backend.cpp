#include "forms/Native.h"

#include "DialogKeys.h"
#include "MessageBoxes.h"
#include "Win32Api.h"
#include "Win32Window.h"
#include "rtl/Exception.h"

#include <optional>

// Until the layer's interface stops using a name that the system defines as a macro.
#undef CreateWindow

namespace win32backend
{
namespace
{

HICON ProgramIcon(int sizeMetric)
{
    const int size = GetSystemMetrics(sizeMetric);
    return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, size,
                                         size, LR_DEFAULTCOLOR | LR_SHARED));
}

ATOM RegisterFormClass()
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &Win32Window::Procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hIcon = ProgramIcon(SM_CXICON);
    windowClass.hIconSm = ProgramIcon(SM_CXSMICON);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = L"classdemo.Form";
    const ATOM atom = RegisterClassExW(&windowClass);
    if (atom == 0)
    {
        throw Exception("The window class could not be registered.");
    }
    return atom;
}

class Win32Backend final : public forms::Backend
{
public:
    Win32Backend() : formClass_(RegisterFormClass()), dialogKeys_(formClass_) {}

    ~Win32Backend() override { UnregisterClassW(MAKEINTATOM(formClass_), GetModuleHandleW(nullptr)); }

    int ScreenPixelsPerInch() const override { return static_cast<int>(GetDpiForSystem()); }

    std::unique_ptr<forms::NativeWindow> CreateWindow(std::function<void()> onClosed) override
    {
        return std::make_unique<Win32Window>(formClass_, std::move(onClosed));
    }

    void Run() override
    {
        MSG message;
        while (GetMessageW(&message, nullptr, 0, 0) > 0)
        {
            if (!dialogKeys_.Take(message))
            {
                TranslateMessage(&message);
                DispatchMessageW(&message);
            }
        }
    }

    // Every loop ends on WM_QUIT: a message box's loop passes it on to the one
    // it is nested in, down to Run's.
    void Quit() override { PostQuitMessage(0); }

    int ShowMessageBox(const winapi::MessageBoxCall& call) override
    {
        return ShowWideMessageBox(call.owner, call.text, call.caption, call.type);
    }

    void ShowError(std::string_view title, std::string_view message) override
    {
        ShowFailure(formClass_, title, message);
    }

private:
    ATOM formClass_;
    DialogKeys dialogKeys_;
};

} // namespace
} // namespace win32backend

std::unique_ptr<forms::Backend> forms::CreateBackend(std::string_view, std::string_view)
{
    return std::make_unique<win32backend::Win32Backend>();
}
