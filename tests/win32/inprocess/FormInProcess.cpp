#include "FormInProcess.h"

#include "Expected.h"
#include "TForm1.h"
#include "win32backend/Win32Platform.h"

namespace inprocess
{
namespace
{

BOOL CALLBACK TakeFormWindow(HWND window, LPARAM lParam)
{
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    if (std::wstring(className) == L"classdemo.Form")
    {
        *reinterpret_cast<HWND*>(lParam) = window;
        return FALSE;
    }
    return TRUE;
}

} // namespace

void FormInProcess::SetUp()
{
    application_ = std::make_unique<TApplication>(win32backend::MakeWin32Platform());
    Application->Initialize();
    Application->CreateForm(&Form1);
    EnumThreadWindows(GetCurrentThreadId(), &TakeFormWindow, reinterpret_cast<LPARAM>(&main_));
    ASSERT_NE(main_, nullptr) << "no form window was made";
    for (const auto& button : driver::expected::kButtons)
    {
        buttons_.push_back(
            FindWindowExW(main_, nullptr, L"Button", driver::expected::CaptionOf(button).c_str()));
        ASSERT_NE(buttons_.back(), nullptr) << button.name << " is not on the form window";
    }
}

void FormInProcess::TearDown()
{
    application_.reset();
}

std::wstring FormInProcess::TextOf(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace inprocess
