#pragma once

#include "forms/Button.h"
#include "forms/Form.h"

// The main window: two buttons, each starting one demonstration.
class TForm1 : public TForm
{
public:
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);

    explicit TForm1(forms::Component* Owner);

    const forms::NameTable& Names() const override;
};

extern TForm1* Form1;
