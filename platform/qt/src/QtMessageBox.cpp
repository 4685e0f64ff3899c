#include "QtMessageBox.h"

#include "BoxCopy.h"
#include "BoxLook.h"
#include "Lines.h"
#include "text/Cp949.h"
#include "winapi/MessageBox.h"

#include <QEventLoop>

namespace qtbackend
{
namespace
{

void ShowBox(QMessageBox::Icon icon, const QString& title, std::string_view text,
             Qt::WindowModality modality)
{
    BoxLook look;
    // The icon and the button come once the box has its look: given to the box as it is
    // made, they would be looked for in the desktop's icon themes first (a third of the first
    // box's time), only to be drawn by the look or left out.
    QMessageBox box(QMessageBox::NoIcon, title,
                    LinesOf(QString::fromStdU16String(text::DecodeCp949(text))),
                    QMessageBox::NoButton);
    // Never rich text: a report that happens to look like HTML shows as written.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(modality);
    // A window of its own, as a box with no owner is: a dialog would be made
    // transient for the program's leader window. A title and a close button,
    // and nothing to minimise or maximise.
    box.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    look.ApplyTo(box);
    box.setIcon(icon);
    box.setStandardButtons(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    OfferCopy(box);
    QEventLoop loop;
    QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    box.show();
    loop.exec();
}

} // namespace

void ShowNestedBox(QMessageBox::Icon icon, const QString& title, std::string_view text)
{
    ShowBox(icon, title, text, Qt::NonModal);
}

void ShowFailureBox(const QString& title, std::string_view text)
{
    ShowBox(QMessageBox::Critical, title, text, Qt::ApplicationModal);
}

QMessageBox::Icon IconForStyle(unsigned int style)
{
    switch (style & winapi::kIconMask)
    {
    case winapi::kIconError:
        return QMessageBox::Critical;
    case winapi::kIconQuestion:
        return QMessageBox::Question;
    case winapi::kIconWarning:
        return QMessageBox::Warning;
    case winapi::kIconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace qtbackend
