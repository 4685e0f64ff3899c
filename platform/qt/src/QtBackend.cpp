#include "AccessibleRoles.h"
#include "DisplayCheck.h"
#include "HangulFont.h"
#include "ProgramFile.h"
#include "QtLog.h"
#include "QtMessageBox.h"
#include "QtTranslations.h"
#include "QtWindow.h"
#include "QuitOnSignals.h"
#include "SessionEnvironment.h"
#include "X11WindowLoss.h"
#include "X11WindowNames.h"
#include "forms/backend/EmbeddedResources.h"
#include "qtbackend/QtPlatform.h"
#include "rtl/Exception.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace qtbackend
{
namespace
{

class QtWindowSystem final : public forms::backend::WindowSystem
{
public:
    QtWindowSystem(const std::string& programName, std::string_view iconBytes)
        : programName_(programName), arguments_{programName_.data(), nullptr},
          session_(programName_), log_(programName_)
    {
        if (const auto why = WhyNoDisplay())
        {
            throw Exception(Text(std::string_view(*why)));
        }
        // Qt sees the program's name and nothing of its command line.
        application_ = std::make_unique<QApplication>(argumentCount_, arguments_.data());
        log_.PassOnHeldMessages();
        // Wayland names the program's windows with it; the desktop finds the entry by it.
        QGuiApplication::setDesktopFileName(QStringLiteral(CLASSDEMO_APP_ID));
        InstallAccessibleRoles();
        translations_ = LoadQtTranslations();
        WarnIfNoFontHasHangul(programName_);
        loss_ = std::make_unique<X11WindowLoss>();
        names_ = std::make_unique<X11WindowNames>();
        signals_ = std::make_unique<QuitOnSignals>([this] { Quit(); });
        QPixmap icon;
        if (!iconBytes.empty() &&
            icon.loadFromData(reinterpret_cast<const uchar*>(iconBytes.data()),
                              static_cast<uint>(iconBytes.size()), "ICO"))
        {
            QApplication::setWindowIcon(QIcon(icon));
        }
    }

    // Which scaling is in force: Qt's own. Qt lays widgets out in device
    // independent pixels and multiplies them by the screen's device pixel
    // ratio (QT_SCALE_FACTOR, Xft.dpi, the desktop's scale), passing the whole
    // ratio through; what it reports as the logical density is what is left
    // (96 under QT_SCALE_FACTOR and Xft.dpi alike, which the desktop tests
    // hold to exactly twice the size at twice the density). The layer's rule
    // therefore only maps a layout stored at another density to Qt's logical
    // pixels, and never scales again what Qt scales. Qt moves a window
    // between screens by itself, so this backend never reports a change of
    // density.
    int PixelsPerInchAt(const forms::Bounds& outer) const override
    {
        const QScreen* screen = QGuiApplication::screenAt(QPoint(outer.left, outer.top));
        if (screen == nullptr)
        {
            screen = QGuiApplication::primaryScreen();
        }
        return screen == nullptr ? 96 : static_cast<int>(std::lround(screen->logicalDotsPerInch()));
    }

    std::unique_ptr<forms::backend::WindowPeer>
    MakeWindow(forms::backend::WindowEvents events) override
    {
        return std::make_unique<QtWindow>(std::move(events.onClosed), *loss_);
    }

    void Run() override { QApplication::exec(); }

    void Quit() override { QApplication::exit(0); }

    void ShowMessageBox(const forms::backend::BoxRequest& box) override
    {
        ShowNestedBox(IconFor(box.icon), QString::fromStdU16String(box.caption),
                      QString::fromStdU16String(box.text));
    }

    void ShowError(std::u16string_view message) override
    {
        // The program's name is the system's own text, never code page 949.
        ShowFailureBox(QString::fromStdString(programName_),
                       QString::fromUtf16(message.data(), static_cast<qsizetype>(message.size())));
    }

private:
    std::string programName_;
    int argumentCount_ = 1;
    std::vector<char*> arguments_;
    SessionEnvironment session_; // outlives the application, which reads it
    QtLog log_;                  // outlives the application, whose last words it passes on
    std::unique_ptr<QApplication> application_;
    std::unique_ptr<QTranslator> translations_; // removes itself before the application goes
    std::unique_ptr<X11WindowLoss> loss_;
    std::unique_ptr<X11WindowNames> names_;
    std::unique_ptr<QuitOnSignals> signals_;
};

class QtPlatform final : public forms::backend::Platform
{
public:
    std::string_view Resource(std::string_view name) const override
    {
        return forms::backend::EmbeddedResource(name);
    }

    void ReportFailure(std::u16string_view message) noexcept override
    {
        try
        {
            const QByteArray utf8 =
                QString::fromUtf16(message.data(), static_cast<qsizetype>(message.size())).toUtf8();
            std::fprintf(stderr, "%s: %s\n", programName_.c_str(), utf8.constData());
        }
        catch (...)
        {
            std::fprintf(stderr, "%s: the program failed.\n", programName_.c_str());
        }
    }

    std::unique_ptr<forms::backend::WindowSystem> StartWindowSystem() override
    {
        return std::make_unique<QtWindowSystem>(programName_, Resource("MAINICON"));
    }

private:
    std::string programName_ = ProgramFileStem();
};

} // namespace

std::unique_ptr<forms::backend::Platform> MakeQtPlatform()
{
    return std::make_unique<QtPlatform>();
}

} // namespace qtbackend
