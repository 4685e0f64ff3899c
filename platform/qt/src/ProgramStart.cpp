#include "forms/ProgramStart.h"
#include "qtbackend/QtPlatform.h"
#include "winapi/WinMain.h"

// The system's start-up code on Linux: the program runs on the Qt backend,
// ignores WinMain's arguments, and nothing here has any worth passing.
int main()
{
    return forms::RunProgram(qtbackend::MakeQtPlatform, WinMain, nullptr, nullptr, 0);
}
