#pragma once

#include <string_view>

class TForm;

namespace forms
{

class NameTable;

// Lays `form` out from `layout`, layout text (see forms/FormText.h) named
// `resource`: makes the components it lists on the form, stores them in the
// names fields and binds the handlers by name, at the density the layout names
// (TForm::ScaleTo scales it to a screen's). Names match ignoring case, as the
// reader reads them. Every mistake raises EFormError naming its line.
void BindLayout(TForm& form, const NameTable& names, std::string_view layout,
                std::string_view resource);

} // namespace forms
