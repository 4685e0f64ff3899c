#include "forms/ProgramStart.h"
#include "winapi/WinMain.h"

// The system's start-up code on Linux: the program ignores WinMain's
// arguments, and nothing here has any worth passing.
int main()
{
    return forms::RunProgram(WinMain, nullptr, nullptr, 0);
}
