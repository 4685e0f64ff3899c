#pragma once

#include <QString>
#include <QStringList>

namespace qtbackend
{

// Why Qt could start none of the window system plug-ins it tried (`asked`, in order), in one
// line of the program's, with what to do about it: a plug-in that is not installed, and the
// package that has it; one that is there but cannot be loaded, with the loader's own reason
// (a library of its own missing or broken, the address space too small) and what to install
// or change; one that loaded but could not start. `installed` are the plug-ins there are.
QString WhyNoWindowSystem(const QStringList& asked, const QString& installed);

} // namespace qtbackend
