#include "MessageBoxes.h"

#include "BoxLook.h"
#include "FontsAndColours.h"
#include "Frame.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>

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

// What Ctrl+C in a message box puts on the clipboard, laid out as a Windows message box lays
// it out: dashed lines around the caption, the text and the buttons' names.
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

// Makes Ctrl+C (or the desktop's own copy keys) in the box copy it, as on Windows, under any
// keyboard layout.
void OfferCopy(QMessageBox& box)
{
    auto* copy = new QShortcut(QKeySequence::Copy, &box);
    copy->setContext(Qt::WindowShortcut);
    QObject::connect(copy, &QShortcut::activated, &box, [&box] { Copy(box); });
    new CopyAtTheKeyOfC(box);
}

// The message box's text: a carriage return, alone or before a line feed, breaks the line.
QString WithLineBreaks(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar(u'\r'), QChar(u'\n'));
    return text;
}

// The frame around `window` as Qt knows it.
FrameExtents QtKnownFrame(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), frame.right() - client.right(),
            client.top() - frame.top(), frame.bottom() - client.bottom()};
}

// The box as the layer shows it: it ends when it is hidden by any road, not only by its
// button, and it opens on the main window's monitor.
class ProgramBox final : public QMessageBox
{
public:
    ProgramBox(const QString& title, const QString& text, bool owned, const BoxSurroundings& around)
        : QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::NoButton,
                      owned ? around.mainWindow.data() : nullptr),
          owned_(owned), around_(around)
    {
    }

    ~ProgramBox() override { around_.native.StopWatching(*this); }

    ProgramBox(const ProgramBox&) = delete;
    ProgramBox& operator=(const ProgramBox&) = delete;

    // Runs the box's own loop until it ends.
    void Run()
    {
        QObject::connect(this, &QMessageBox::finished, &loop_, &QEventLoop::quit);
        show();
        // Destroyed by another client, the box is as good as closed.
        around_.native.Watch(*this, [this] { hide(); });
        loop_.exec();
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        // Sizes the box for its text, before it is mapped.
        QMessageBox::showEvent(event);
        if (event->spontaneous())
        {
            return;
        }
        if (!owned_)
        {
            around_.native.AnnounceAsDialog(*this);
            PlaceOnTheMainWindowsMonitor();
        }
    }

    void hideEvent(QHideEvent* event) override
    {
        QMessageBox::hideEvent(event);
        // A spontaneous hide is the window manager's (the box minimised), and the box lives on.
        if (!event->spontaneous())
        {
            loop_.quit();
        }
    }

private:
    // Qt centres a box without an owner on the monitor under the pointer, where a user of the
    // keyboard may not be looking. It is centred by its outer frame, which is not known before
    // it is mapped: the main window's stands in, as the window manager set it, and the box is
    // centred again by its own once the window manager sets that.
    void PlaceOnTheMainWindowsMonitor()
    {
        QWidget* main = around_.mainWindow.data();
        if (main == nullptr || !main->isVisible() || main->screen() == nullptr)
        {
            return;
        }
        const FrameExtents standIn = around_.native.FrameNow(*main).value_or(QtKnownFrame(*main));
        // A box moved to another monitor while it is being shown is put back where Qt centred
        // it (Qt 6.8 does so, 6.4 does not): it goes to the main window's monitor first, so
        // that placing it is a move within one.
        setScreen(main->screen());
        CentreOn(main->screen()->availableGeometry(), standIn);
        around_.native.WhenFrameKnown(*this, [this, area = main->screen()->availableGeometry(),
                                              standIn](const FrameExtents& frame) {
            if (frame != standIn)
            {
                CentreOn(area, frame);
            }
        });
    }

    void CentreOn(const QRect& area, const FrameExtents& frame)
    {
        const QSize outer(width() + frame.left + frame.right, height() + frame.top + frame.bottom);
        const QPoint corner = area.center() - QPoint(outer.width(), outer.height()) / 2;
        // The client area's place, as for the main window.
        setGeometry(QRect(corner + QPoint(frame.left, frame.top), size()));
    }

    bool owned_;
    BoxSurroundings around_;
    QEventLoop loop_;
};

void ShowBox(QMessageBox::Icon icon, const QString& title, const QString& text, bool owned,
             const BoxSurroundings& around)
{
    BoxLook look;
    // The icon and the button come once the box has its look: given to the box as it is
    // made, they would be looked for in the desktop's icon themes first, which is slow, only
    // to be drawn by the look or left out.
    ProgramBox box(title, WithLineBreaks(text), owned, around);
    // Never rich text: a report that happens to look like HTML shows as written.
    box.setTextFormat(Qt::PlainText);
    // A box without an owner is a window of its own: a dialog would be made transient for
    // the program's leader window. An owned one blocks its owner alone, as on Windows.
    box.setWindowModality(owned ? Qt::WindowModal : Qt::NonModal);
    // A title and a close button, and nothing to minimise or maximise.
    box.setWindowFlags((owned ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                       Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    box.setFont(BoxFont(around.mainWindow.data()));
    look.ApplyTo(box);
    box.setIcon(icon);
    box.setStandardButtons(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    OfferCopy(box);
    box.Run();
}

} // namespace

void ShowNestedBox(const QString& title, const QString& text, const BoxSurroundings& around)
{
    ShowBox(QMessageBox::Warning, title, text, false, around);
}

void ShowFailureBox(const QString& title, const QString& text, const BoxSurroundings& around)
{
    // With no main window on screen there is nothing to own it, and nothing else to block.
    const bool owned = around.mainWindow != nullptr && around.mainWindow->isVisible();
    ShowBox(QMessageBox::Critical, title, text, owned, around);
}

} // namespace qtbackend
