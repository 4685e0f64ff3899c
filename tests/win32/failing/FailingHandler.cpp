// A program whose one button's handler fails: the failure is shown over the
// window, and the program runs on.
#include "forms/Application.h"
#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/NameTable.h"
#include "winapi/WinMain.h"

namespace
{

class TFailingForm : public TForm
{
public:
    TButton* Button1 = nullptr;
    void Button1Click(TObject*) { throw Exception("The handler failed on purpose."); }

    explicit TFailingForm(forms::Component* owner) : TForm(owner) {}

    const forms::NameTable& Names() const override
    {
        static const forms::NameTableOf<TFailingForm> table(
            "TFailingForm", {{"Button1", &TFailingForm::Button1}},
            {{"Button1Click", &TFailingForm::Button1Click}});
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
