#include "BoxCopy.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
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

void Copy(const QMessageBox& box)
{
    QGuiApplication::clipboard()->setText(CopyTextOf(box));
}

// The key where a Latin layout has C. X and Wayland both number keys by their place on the
// keyboard, as the kernel's evdev codes plus 8, so this is the same key under every layout.
constexpr quint32 kKeyAtC = 46 + 8;

// Ctrl and the key at C's place copy the box whatever letter the layout gives that key, as on
// Windows: under a layout with no Latin letters (Russian, Greek) the copy shortcut, which Qt
// matches by letter, would never come. A layout whose letters are Latin keeps its own C.
class CopyAtTheKeyOfC final : public QObject
{
public:
    explicit CopyAtTheKeyOfC(QMessageBox& box) : QObject(&box), box_(box)
    {
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &box_ || event->type() != QEvent::KeyPress)
        {
            return false;
        }
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const bool latinLetter = key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z;
        if (key.modifiers() != Qt::ControlModifier || latinLetter ||
            key.nativeScanCode() != kKeyAtC)
        {
            return false;
        }
        Copy(box_);
        return true;
    }

private:
    QMessageBox& box_;
};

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
    QObject::connect(copy, &QShortcut::activated, &box, [&box] { Copy(box); });
    new CopyAtTheKeyOfC(box);
}

} // namespace qtbackend
