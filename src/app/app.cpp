#include "TForm1.h"
#include "forms/Application.h"
#include "winapi/WinMain.h"

int WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    try
    {
        Application->Initialize();
        Application->CreateForm(&Form1);
        Application->Run();
    }
    catch (const Exception& exception)
    {
        Application->ShowException(&exception);
        // A failure at start-up must not read as success.
        return 1;
    }
    catch (...)
    {
        const Exception exception("");
        Application->ShowException(&exception);
        return 1;
    }
    return 0;
}
