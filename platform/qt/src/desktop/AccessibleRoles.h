#pragma once

namespace qtbackend
{

// Tells screen readers what the program's windows are, where Qt's own guess falls short: the
// main window is a frame, not a filler, and a message box's text can be read and reviewed
// through the text interface, not only heard as a label's name. Call once, after the
// application object exists; it costs nothing until an assistive technology asks.
void InstallAccessibleRoles();

} // namespace qtbackend
