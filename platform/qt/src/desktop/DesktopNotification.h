#pragma once

#include <QString>

#include <string>

namespace qtbackend
{

// Shows `text` as the desktop's notification (org.freedesktop.Notifications on the session
// bus), for a user who started the program from a menu and never sees its standard error.
// Sent without waiting for an answer; does nothing without a session bus, and a bus with no
// notification service answers the call with an error that nobody waits for.
void NotifyDesktop(const std::string& programName, const QString& text);

} // namespace qtbackend
