#pragma once

#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/SameName.h"

#include <string_view>

// The button that the form's layout placed under this name, as the layout matches names; null
// if it placed none.
inline TButton* ButtonNamed(const TForm& form, std::string_view name)
{
    for (forms::Widget* child : form.Children())
    {
        auto* button = dynamic_cast<TButton*>(child);
        if (button != nullptr && forms::SameName(button->Name(), name))
        {
            return button;
        }
    }
    return nullptr;
}
