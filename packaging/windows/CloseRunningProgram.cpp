// The installer's one custom action, run before it replaces or removes the program's files.
// A running program's file cannot be replaced or removed: Windows Installer would put the new
// file beside it and finish the change only at the next restart, or leave the old file behind.
// So when the program runs from the folder that the installer changes, the user is asked to
// let it close, and it is closed as its window's close button closes it. Without a user to ask
// (msiexec /qn) it is closed all the same, as Windows Installer's own Restart Manager closes
// programs in a silent install. One that does not close stops the installer, which then
// changes nothing.

#include <windows.h>

#include <msi.h>
#include <msiquery.h>
#include <tlhelp32.h>

#include <string>
#include <vector>

namespace
{

// Time the program has to end once asked; it keeps nothing to save, so it ends at once.
constexpr DWORD kClosingMs = 10000;

struct Handle
{
    HANDLE handle;
    explicit Handle(HANDLE h) noexcept : handle(h == INVALID_HANDLE_VALUE ? nullptr : h) {}
    Handle(Handle&& other) noexcept : handle(other.handle) { other.handle = nullptr; }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    Handle& operator=(Handle&&) = delete;
    ~Handle()
    {
        if (handle != nullptr)
        {
            CloseHandle(handle);
        }
    }
};

struct Record
{
    MSIHANDLE handle = MsiCreateRecord(0);
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    explicit Record(const std::wstring& text) { MsiRecordSetStringW(handle, 0, text.c_str()); }
    ~Record() { MsiCloseHandle(handle); }
};

std::wstring Property(MSIHANDLE install, const wchar_t* name)
{
    std::wstring value(MAX_PATH, L'\0');
    DWORD size = static_cast<DWORD>(value.size());
    UINT result = MsiGetPropertyW(install, name, value.data(), &size);
    if (result == ERROR_MORE_DATA)
    {
        value.resize(++size);
        result = MsiGetPropertyW(install, name, value.data(), &size);
    }
    value.resize(result == ERROR_SUCCESS ? size : 0);
    return value;
}

// Shown to the user, or written to the log when there is none: what the user answered, or 0.
int Say(MSIHANDLE install, INSTALLMESSAGE kind, const std::wstring& text)
{
    const Record record(text);
    return MsiProcessMessage(install, kind, record.handle);
}

bool SamePath(const std::wstring& a, const std::wstring& b)
{
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

// The processes that run `program`, each open for waiting on.
std::vector<Handle> ProcessesRunning(const std::wstring& program)
{
    std::vector<Handle> found;
    const Handle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (snapshot.handle == nullptr)
    {
        return found;
    }
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot.handle, &entry); more != FALSE;
         more = Process32NextW(snapshot.handle, &entry))
    {
        Handle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE,
                                   entry.th32ProcessID));
        if (process.handle == nullptr)
        {
            continue;
        }
        std::wstring image(MAX_PATH, L'\0');
        DWORD size = static_cast<DWORD>(image.size());
        if (QueryFullProcessImageNameW(process.handle, 0, image.data(), &size) != FALSE)
        {
            image.resize(size);
            if (SamePath(image, program))
            {
                found.push_back(std::move(process));
            }
        }
    }
    return found;
}

BOOL CALLBACK AskToClose(HWND window, LPARAM processes) noexcept
{
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    for (const Handle& process : *reinterpret_cast<const std::vector<Handle>*>(processes))
    {
        // Its own windows, the main window and any box it shows, as its close button does.
        if (GetProcessId(process.handle) == owner && IsWindowVisible(window) != FALSE &&
            GetWindow(window, GW_OWNER) == nullptr)
        {
            PostMessageW(window, WM_CLOSE, 0, 0);
        }
    }
    return TRUE;
}

// True once every one of them has ended.
bool Close(const std::vector<Handle>& processes)
{
    EnumWindows(&AskToClose, reinterpret_cast<LPARAM>(&processes));
    const DWORD start = GetTickCount();
    for (const Handle& process : processes)
    {
        const DWORD spent = GetTickCount() - start;
        if (WaitForSingleObject(process.handle, spent < kClosingMs ? kClosingMs - spent : 0) !=
            WAIT_OBJECT_0)
        {
            return false;
        }
    }
    return true;
}

UINT CloseProgramIn(MSIHANDLE install)
{
    const std::wstring folder = Property(install, L"INSTALLDIR");
    if (folder.empty())
    {
        return ERROR_SUCCESS;
    }
    const std::wstring program = folder + (folder.back() == L'\\' ? L"" : L"\\") + L"classdemo.exe";
    const std::wstring name = Property(install, L"ProductName");
    bool closingFailed = false;
    for (std::vector<Handle> running = ProcessesRunning(program); !running.empty();
         running = ProcessesRunning(program))
    {
        const std::wstring question =
            closingFailed
                ? name + L" did not close. Close it yourself, then click OK; or click Cancel to "
                         L"stop Setup."
                : name + L" is running, and Setup has to close it before it can go on.\n\n"
                         L"Click OK to close it, or Cancel to stop Setup and leave it running.";
        const int answer =
            Say(install,
                static_cast<INSTALLMESSAGE>(INSTALLMESSAGE_USER | MB_OKCANCEL | MB_ICONWARNING),
                question);
        if (answer == IDCANCEL)
        {
            return ERROR_INSTALL_USEREXIT;
        }
        // 0: nobody to ask.
        const bool silent = answer != IDOK;
        if (silent)
        {
            Say(install, INSTALLMESSAGE_INFO,
                name + L" is running from " + program + L": closing it.");
        }
        closingFailed = !Close(running);
        if (closingFailed && silent)
        {
            Say(install, INSTALLMESSAGE_ERROR,
                name + L" is running from " + program +
                    L" and did not close. Close it, then run Setup again.");
            return ERROR_INSTALL_FAILURE;
        }
    }
    return ERROR_SUCCESS;
}

} // namespace

extern "C" __declspec(dllexport) UINT __stdcall CloseRunningProgram(MSIHANDLE install)
{
    try
    {
        return CloseProgramIn(install);
    }
    catch (...)
    {
        // Out of memory: Setup stops rather than change files that may be in use.
        return ERROR_INSTALL_FAILURE;
    }
}
