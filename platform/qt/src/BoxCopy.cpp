#include "BoxCopy.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QShortcut>

namespace qtbackend
{
namespace
{

// A button's name as shown: "&&" is an ampersand, any other "&" marks the access key.
QString ShownName(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i)
    {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
        {
            ++i;
        }
        shown += text.at(i);
    }
    return shown;
}

} // namespace

QString CopyTextOf(const QMessageBox& box)
{
    const QString separator = QStringLiteral("---------------------------\n");
    QString buttons;
    for (const QAbstractButton* button : box.buttons())
    {
        buttons += ShownName(button->text()) + QStringLiteral("   ");
    }
    return separator + box.windowTitle() + QLatin1Char('\n') + separator + box.text() +
           QLatin1Char('\n') + separator + buttons + QLatin1Char('\n') + separator;
}

void OfferCopy(QMessageBox& box)
{
    auto* copy = new QShortcut(QKeySequence::Copy, &box);
    copy->setContext(Qt::WindowShortcut);
    QObject::connect(copy, &QShortcut::activated, &box,
                     [&box] { QGuiApplication::clipboard()->setText(CopyTextOf(box)); });
}

} // namespace qtbackend
