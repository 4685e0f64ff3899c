#include "QtMessageBox.h"

#include "Cp949.h"
#include "winapi/MessageBox.h"

#include <QEventLoop>

namespace qtbackend
{

void ShowNestedBox(QMessageBox::Icon icon, std::string_view title, std::string_view text)
{
    QMessageBox box(icon, DecodeCp949(title), LinesOf(DecodeCp949(text)), QMessageBox::Ok);
    // Never rich text: a report that happens to look like HTML shows as written.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::NonModal);
    // A window of its own, as a box with no owner is: a dialog would be made
    // transient for the program's leader window. A title and a close button,
    // and nothing to minimise or maximise.
    box.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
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
    switch (style & MB_ICONMASK)
    {
    case MB_ICONERROR:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONWARNING:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace qtbackend
