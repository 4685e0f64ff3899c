#pragma once

#include <QString>

#include <string_view>

namespace qtbackend
{

// Code page 949 bytes as text; a byte that is not part of a character shows as
// U+FFFD, so nothing is dropped silently.
QString DecodeCp949(std::string_view bytes);

// The message box's text: a carriage return, alone or before a line feed,
// breaks the line.
QString LinesOf(QString text);

} // namespace qtbackend
