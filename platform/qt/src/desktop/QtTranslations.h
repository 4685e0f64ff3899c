#pragma once

#include <QTranslator>

#include <memory>

namespace qtbackend
{

// Qt's own translations of the words it shows, such as the message box's OK, in the desktop's
// language: "확인" on a Korean desktop, as a Windows message box says it. Returns nothing, and
// reads no file, where the desktop speaks English, the language Qt is written in, or where no
// translation is installed; otherwise the translator stays installed while it lives. A
// right-to-left translation turns the application's direction round unless it was set first.
std::unique_ptr<QTranslator> LoadQtTranslations();

} // namespace qtbackend
