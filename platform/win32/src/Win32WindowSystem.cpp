#include "Win32WindowSystem.h"

#include "MessageBoxes.h"
#include "NewerWindowsApi.h"
#include "Win32Window.h"
#include "forms/EPlatformError.h"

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
        throw forms::EPlatformError(forms::Phrase("The window class could not be registered."));
    }
    return atom;
}

} // namespace

Win32WindowSystem::Win32WindowSystem(std::wstring programName)
    : programName_(std::move(programName)), formClass_(RegisterFormClass()), dialogKeys_(formClass_)
{
}

Win32WindowSystem::~Win32WindowSystem()
{
    UnregisterClassW(MAKEINTATOM(formClass_), GetModuleHandleW(nullptr));
}

int Win32WindowSystem::PixelsPerInchAt(const forms::Bounds& outer) const
{
    const RECT area{outer.left, outer.top, outer.left + outer.width, outer.top + outer.height};
    return MonitorPixelsPerInch(MonitorFromRect(&area, MONITOR_DEFAULTTONEAREST));
}

std::unique_ptr<forms::backend::WindowPeer>
Win32WindowSystem::MakeWindow(forms::backend::WindowEvents events)
{
    return std::make_unique<Win32Window>(formClass_, std::move(events));
}

void Win32WindowSystem::Run()
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
    {
        if (!dialogKeys_.HandledAsDialogKey(message))
        {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

void Win32WindowSystem::Quit()
{
    // Every loop ends on WM_QUIT: a message box's loop passes it on to the one
    // it is nested in, down to Run's.
    PostQuitMessage(0);
}

void Win32WindowSystem::ShowMessageBox(const forms::backend::BoxRequest& box)
{
    ShowWideMessageBox(box);
}

void Win32WindowSystem::ShowError(std::u16string_view message)
{
    ShowFailure(formClass_, programName_, message);
}

} // namespace win32backend
