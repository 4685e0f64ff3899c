#include "TForm1.h"

#include "TEx.h"
#include "Test.h"
#include "forms/NameTable.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(forms::Component* Owner) : TForm(Owner) {}

const forms::NameTable& TForm1::Names() const
{
    static const forms::NameTableOf<TForm1> table(
        "TForm1", {{"Button1", &TForm1::Button1}, {"Button2", &TForm1::Button2}},
        {{"Button1Click", &TForm1::Button1Click}, {"Button2Click", &TForm1::Button2Click}});
    return table;
}

void TForm1::Button1Click(TObject*)
{
    // Released on every way out, a failure in the demonstration included.
    const Owned<TDelphi> ex(new TEx);
    ProDelphi(ex.get());
}

void TForm1::Button2Click(TObject*)
{
    ProDelphi2();
}
