#include "QtMessageBox.h"

#include "BoxCopy.h"
#include "BoxLook.h"
#include "LineBreaks.h"

#include <QEventLoop>

namespace qtbackend
{
namespace
{

void ShowBox(QMessageBox::Icon icon, const QString& title, const QString& text,
             Qt::WindowModality modality)
{
    BoxLook look;
    // The icon and the button come once the box has its look: given to the box as it is
    // made, they would be looked for in the desktop's icon themes first (a third of the first
    // box's time), only to be drawn by the look or left out.
    QMessageBox box(QMessageBox::NoIcon, title, WithLineBreaks(text), QMessageBox::NoButton);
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

void ShowNestedBox(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    ShowBox(icon, title, text, Qt::NonModal);
}

void ShowFailureBox(const QString& title, const QString& text)
{
    ShowBox(QMessageBox::Critical, title, text, Qt::ApplicationModal);
}

QMessageBox::Icon IconFor(forms::backend::BoxIcon icon)
{
    using forms::backend::BoxIcon;
    switch (icon)
    {
    case BoxIcon::Error:
        return QMessageBox::Critical;
    case BoxIcon::Question:
        return QMessageBox::Question;
    case BoxIcon::Warning:
        return QMessageBox::Warning;
    case BoxIcon::Information:
        return QMessageBox::Information;
    case BoxIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace qtbackend
