#pragma once

#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/NameTable.h"

#include <functional>

// A form with one button field and one handler, whose click runs whatever the
// test puts in onClick.
class TProbeForm : public TForm
{
public:
    TButton* Button1 = nullptr;
    std::function<void()> onClick;

    explicit TProbeForm(forms::Component* owner) : TForm(owner) {}

    void Button1Click(TObject*)
    {
        if (onClick)
        {
            onClick();
        }
    }

    const forms::NameTable& Names() const override
    {
        static const forms::NameTableOf<TProbeForm> table(
            "TProbeForm", {{"Button1", &TProbeForm::Button1}},
            {{"Button1Click", &TProbeForm::Button1Click}});
        return table;
    }
};
