#pragma once

#include <string_view>

class TForm;

namespace forms
{

class NameTable;

// Lays `form` out from `layout`, layout text (see forms/FormText.h) named
// `resource`: makes the components it lists on the form, stores them in the
// names fields, binds the handlers by name, and scales a layout stored for
// another density to `screenPixelsPerInch` (TForm::ScaleTo), unless that is 0.
// Names match ignoring case, as the reader reads them. Every mistake raises
// EFormError naming its line.
void BindLayout(TForm& form, const NameTable& names, std::string_view layout,
                std::string_view resource, int screenPixelsPerInch);

} // namespace forms
