#include "QtWindowSystem.h"

#include "MessageBoxes.h"
#include "QtWindow.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

#include <cmath>

namespace qtbackend
{

QtWindowSystem::QtWindowSystem(const std::string& programName, std::string_view iconBytes)
    : programName_(programName), desktop_(programName_, [this] { Quit(); })
{
    QPixmap icon;
    if (!iconBytes.empty() && icon.loadFromData(reinterpret_cast<const uchar*>(iconBytes.data()),
                                                static_cast<uint>(iconBytes.size()), "ICO"))
    {
        QApplication::setWindowIcon(QIcon(icon));
    }
}

// Which scaling is in force: Qt's own. Qt lays widgets out in device independent pixels and
// multiplies them by the screen's device pixel ratio (QT_SCALE_FACTOR, Xft.dpi, the desktop's
// scale), passing the whole ratio through; what it reports as the logical density is what is
// left (96 under QT_SCALE_FACTOR and Xft.dpi alike, which the desktop tests hold to exactly
// twice the size at twice the density). The layer's rule therefore only maps a layout stored at
// another density to Qt's logical pixels, and never scales again what Qt scales. Qt moves a
// window between screens by itself, so this backend never reports a change of density.
int QtWindowSystem::PixelsPerInchAt(const forms::Bounds& outer) const
{
    const QScreen* screen = QGuiApplication::screenAt(QPoint(outer.left, outer.top));
    if (screen == nullptr)
    {
        screen = QGuiApplication::primaryScreen();
    }
    return screen == nullptr ? 96 : static_cast<int>(std::lround(screen->logicalDotsPerInch()));
}

std::unique_ptr<forms::backend::WindowPeer>
QtWindowSystem::MakeWindow(forms::backend::WindowEvents events)
{
    auto window = std::make_unique<QtWindow>(std::move(events.onClosed), desktop_.Native());
    // The first window made is the main window.
    if (mainWindow_.isNull())
    {
        mainWindow_ = &window->Widget();
    }
    return window;
}

void QtWindowSystem::Run()
{
    QApplication::exec();
}

void QtWindowSystem::Quit()
{
    QApplication::exit(0);
}

void QtWindowSystem::ShowMessageBox(const forms::backend::BoxRequest& box)
{
    ShowNestedBox(QString::fromStdU16String(box.caption), QString::fromStdU16String(box.text),
                  {mainWindow_, desktop_.Native()});
}

void QtWindowSystem::ShowError(std::u16string_view message)
{
    // The program's name is the system's own text, never code page 949.
    ShowFailureBox(QString::fromStdString(programName_),
                   QString::fromUtf16(message.data(), static_cast<qsizetype>(message.size())),
                   {mainWindow_, desktop_.Native()});
}

} // namespace qtbackend
