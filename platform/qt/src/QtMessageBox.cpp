#include "QtMessageBox.h"

#include <QEventLoop>

namespace qtbackend
{

void ShowNestedBox(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    // Never rich text: a report that happens to look like HTML shows as written.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::NonModal);
    // A title and a close button, and nothing to minimise or maximise.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    box.setEscapeButton(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    QEventLoop loop;
    QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    box.show();
    loop.exec();
}

QMessageBox::Icon IconForStyle(unsigned int style)
{
    switch (style & 0xF0U)
    {
    case 0x10U:
        return QMessageBox::Critical;
    case 0x20U:
        return QMessageBox::Question;
    case 0x30U:
        return QMessageBox::Warning;
    case 0x40U:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace qtbackend
