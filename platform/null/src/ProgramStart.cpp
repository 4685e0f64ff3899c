#include "forms/ProgramStart.h"
#include "nullbackend/NullPlatform.h"
#include "winapi/WinMain.h"

// Start-up code for a program with no window system: it makes its window and
// buttons, finds its event loop with nothing to wait for, and ends with 0.
int main()
{
    return forms::RunProgram(nullbackend::MakeNullPlatform, WinMain, nullptr, nullptr, 0);
}
