#include "MessageBoxes.h"

#include "BoxCopy.h"
#include "BoxLook.h"
#include "LineBreaks.h"
#include "X11DialogType.h"

#include <QEventLoop>
#include <QHideEvent>
#include <QScreen>
#include <QShowEvent>

namespace qtbackend
{
namespace
{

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

    ~ProgramBox() override { around_.loss.StopWatching(*this); }

    ProgramBox(const ProgramBox&) = delete;
    ProgramBox& operator=(const ProgramBox&) = delete;

    // Runs the box's own loop until it ends.
    void Run()
    {
        QObject::connect(this, &QMessageBox::finished, &loop_, &QEventLoop::quit);
        show();
        // Destroyed by another client, the box is as good as closed.
        around_.loss.Watch(*this, [this] { hide(); });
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
            AnnounceAsDialog(*this);
        }
        PlaceOnTheMainWindowsMonitor();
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
    // keyboard may not be looking.
    void PlaceOnTheMainWindowsMonitor()
    {
        const QWidget* main = around_.mainWindow.data();
        if (owned_ || main == nullptr || !main->isVisible() || main->screen() == nullptr)
        {
            return;
        }
        // The box's own frame is not known before it is mapped: the main window's stands in.
        const QRect mainFrame = main->frameGeometry();
        const QPoint frameCorner = main->geometry().topLeft() - mainFrame.topLeft();
        const QSize frame = mainFrame.size() - main->size() + size();
        const QPoint outer = main->screen()->availableGeometry().center() -
                             QPoint(frame.width(), frame.height()) / 2;
        // The client area's place, as for the main window.
        setGeometry(QRect(outer + frameCorner, size()));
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
    // made, they would be looked for in the desktop's icon themes first (a third of the first
    // box's time), only to be drawn by the look or left out.
    ProgramBox box(title, WithLineBreaks(text), owned, around);
    // Never rich text: a report that happens to look like HTML shows as written.
    box.setTextFormat(Qt::PlainText);
    // A box without an owner is a window of its own: a dialog would be made transient for
    // the program's leader window. An owned one blocks its owner alone, as on Windows.
    box.setWindowModality(owned ? Qt::WindowModal : Qt::NonModal);
    // A title and a close button, and nothing to minimise or maximise.
    box.setWindowFlags((owned ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                       Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    look.ApplyTo(box);
    box.setIcon(icon);
    box.setStandardButtons(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    OfferCopy(box);
    box.Run();
}

} // namespace

void ShowNestedBox(QMessageBox::Icon icon, const QString& title, const QString& text,
                   const BoxSurroundings& around)
{
    ShowBox(icon, title, text, false, around);
}

void ShowFailureBox(const QString& title, const QString& text, const BoxSurroundings& around)
{
    // With no main window on screen there is nothing to own it, and nothing else to block.
    const bool owned = around.mainWindow != nullptr && around.mainWindow->isVisible();
    ShowBox(QMessageBox::Critical, title, text, owned, around);
}

} // namespace qtbackend
