#include "forms/Resources.h"

#include "ProgramResources.h"

namespace
{

// The main window's layout, as the layer looks for it.
const forms::ResourceRegistration layout("TFORM1", win32backend::ProgramData(L"TFORM1"));

} // namespace
