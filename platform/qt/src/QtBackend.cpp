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
#include "forms/backend/Backend.h"
#include "forms/backend/EmbeddedResources.h"
#include "rtl/Exception.h"
#include "text/Cp949.h"
#include "winapi/MessageBox.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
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
        log_.Started();
        // Wayland names the program's windows with it; the desktop finds the entry by it.
        QGuiApplication::setDesktopFileName(QStringLiteral(CLASSDEMO_APP_ID));
        InstallAccessibleRoles();
        translations_ = LoadQtTranslations();
        WarnIfNoFontHasHangul(programName_);
        loss_ = std::make_unique<X11WindowLoss>();
        names_ = std::make_unique<X11WindowNames>();
        signals_ = std::make_unique<QuitOnSignals>([this] { Quit(); });
        // The layer ends the program when the main window closes, not when the
        // last window does: a box left open must not keep it alive, nor a box
        // closed last end it early.
        QApplication::setQuitOnLastWindowClosed(false);
        QPixmap icon;
        if (!iconBytes.empty() &&
            icon.loadFromData(reinterpret_cast<const uchar*>(iconBytes.data()),
                              static_cast<uint>(iconBytes.size()), "ICO"))
        {
            QApplication::setWindowIcon(QIcon(icon));
        }
    }

    int ScreenPixelsPerInch() const override
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen == nullptr ? 96 : static_cast<int>(std::lround(screen->logicalDotsPerInch()));
    }

    std::unique_ptr<forms::backend::WindowPeer> MakeWindow(std::function<void()> onClosed) override
    {
        auto window = std::make_unique<QtWindow>(std::move(onClosed), *loss_);
        // The first window made is the main window.
        if (mainWindow_.isNull())
        {
            mainWindow_ = &window->Widget();
        }
        return window;
    }

    void Run() override { QApplication::exec(); }

    void Quit() override { QApplication::exit(0); }

    int ShowMessageBox(const winapi::MessageBoxCall& call) override
    {
        ShowNestedBox(IconForStyle(call.type),
                      QString::fromStdU16String(text::DecodeCp949(call.caption)), call.text,
                      {mainWindow_, *loss_});
        return winapi::kIdOk;
    }

    void ShowError(std::string_view message) override
    {
        // The program's name is the system's own text, never code page 949.
        ShowFailureBox(QString::fromStdString(programName_), message, {mainWindow_, *loss_});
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
    QPointer<QWidget> mainWindow_;
};

class QtPlatform final : public forms::backend::Platform
{
public:
    std::string_view Resource(std::string_view name) const override
    {
        return forms::backend::EmbeddedResource(name);
    }

    void ReportFailure(std::string_view message) noexcept override
    {
        std::fprintf(stderr, "%s: %.*s\n", programName_.c_str(), static_cast<int>(message.size()),
                     message.data());
    }

    std::unique_ptr<forms::backend::WindowSystem> StartWindowSystem() override
    {
        return std::make_unique<QtWindowSystem>(programName_, Resource("MAINICON"));
    }

private:
    std::string programName_ = ProgramFileStem();
};

// The program is built with this backend: application objects use it.
const struct Registration
{
    Registration()
    {
        forms::backend::SetPlatformFactory([] { return std::make_unique<QtPlatform>(); });
    }
} kRegistration;

} // namespace
} // namespace qtbackend
