#pragma once

#include <QString>

namespace qtbackend
{

// The message box's text: a carriage return, alone or before a line feed,
// breaks the line.
QString WithLineBreaks(QString text);

} // namespace qtbackend
