// A program whose first button's handler fails: the failure is shown over the
// window, and the program runs on. Its second button shows a report box as the
// program's own do, to be open while a failure is shown.
#include "forms/Application.h"
#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/MessageBox.h"
#include "forms/NameTable.h"
#include "winapi/WinMain.h"

namespace
{

class TFailingForm : public TForm
{
public:
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    void Button1Click(TObject*) { throw Exception("The handler failed on purpose."); }
    void Button2Click(TObject*)
    {
        MessageBoxA(nullptr, "A report.", "Report", MB_OK | MB_ICONWARNING);
    }

    explicit TFailingForm(forms::Component* owner) : TForm(owner) {}

    const forms::NameTable& Names() const override
    {
        static const forms::NameTableOf<TFailingForm> table(
            "TFailingForm",
            {{"Button1", &TFailingForm::Button1}, {"Button2", &TFailingForm::Button2}},
            {{"Button1Click", &TFailingForm::Button1Click},
             {"Button2Click", &TFailingForm::Button2Click}});
        return table;
    }
};

TFailingForm* FailingForm = nullptr;

} // namespace

int WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    try
    {
        Application->Initialize();
        Application->CreateForm(&FailingForm);
        Application->Run();
    }
    catch (const Exception& exception)
    {
        Application->ShowException(&exception);
        return 1;
    }
    return 0;
}
