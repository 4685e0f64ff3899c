#pragma once

#include <QMessageBox>
#include <QString>

namespace qtbackend
{

// What Ctrl+C in a message box puts on the clipboard, laid out as a Windows message box lays
// it out: dashed lines around the caption, the text and the buttons' names.
QString CopyTextOf(const QMessageBox& box);

// Makes Ctrl+C (or the desktop's own copy keys) in the box copy it, as on Windows, under
// any keyboard layout.
void OfferCopy(QMessageBox& box);

} // namespace qtbackend
