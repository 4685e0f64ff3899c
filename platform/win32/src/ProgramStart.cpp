#include "forms/ProgramStart.h"
#include "Win32Api.h"
#include "win32backend/Win32Platform.h"
#include "winapi/WinMain.h"

namespace
{

// The command line after the program's name, as the C runtime hands it to
// WinMain: the name may be quoted, and the blanks after it are skipped.
LPSTR ArgumentsOf(LPSTR commandLine)
{
    bool quoted = false;
    while (*commandLine != '\0' && (quoted || (*commandLine != ' ' && *commandLine != '\t')))
    {
        quoted = *commandLine == '"' ? !quoted : quoted;
        ++commandLine;
    }
    while (*commandLine == ' ' || *commandLine == '\t')
    {
        ++commandLine;
    }
    return commandLine;
}

int ShowCommand()
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    return (startup.dwFlags & STARTF_USESHOWWINDOW) != 0 ? startup.wShowWindow : SW_SHOWDEFAULT;
}

} // namespace

// The C runtime calls main, and this start-up code calls WinMain with what the
// runtime's own would pass it, the application object, on the Win32 backend,
// living around it.
int main()
{
    return forms::RunProgram(win32backend::MakeWin32Platform, WinMain, GetModuleHandleW(nullptr),
                             ArgumentsOf(GetCommandLineA()), ShowCommand());
}
