#include "DesktopIntegration.h"

#include "AccessibleRoles.h"
#include "DisplayCheck.h"
#include "HangulFont.h"
#include "QtTranslations.h"
#include "forms/EPlatformError.h"

#include <QGuiApplication>
#include <QScreen>

namespace qtbackend
{

DesktopIntegration::DesktopIntegration(const std::string& programName, std::function<void()> quit)
    : programName_(programName), arguments_{programName_.data(), nullptr}, session_(programName_),
      log_(programName_)
{
    {
        const DisplayCheck display;
        if (const auto& why = display.WhyNot())
        {
            throw forms::EPlatformError(*why);
        }
        // Qt sees the program's name and nothing of its command line.
        application_ = std::make_unique<QApplication>(argumentCount_, arguments_.data());
    }
    log_.PassOnHeldMessages();
    // Below 16 bits Qt paints nothing at all: every window would stay black.
    if (const QScreen* screen = QGuiApplication::primaryScreen();
        screen != nullptr && screen->depth() < 16)
    {
        throw forms::EPlatformError(
            forms::Phrase("The display shows %1-bit colour; the program needs a display of at "
                          "least 16-bit depth.",
                          {forms::Phrase::Number(screen->depth())}));
    }
    quitOnSignals_ = signals_.QuitLoopsWith(std::move(quit));
    // Wayland names the program's windows with it; the desktop finds the entry by it.
    QGuiApplication::setDesktopFileName(QStringLiteral(CLASSDEMO_APP_ID));
    InstallAccessibleRoles();
    // Qt takes a right-to-left direction from the translation of a right-to-left language, and
    // would mirror every window. The program's texts are Korean and its layout is stored, so its
    // windows, boxes included, stay left to right; only the box's button takes the language.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    translations_ = LoadQtTranslations();
    WarnIfNoFontHasHangul(programName_);
    native_ = StartNativeDesktop();
}

DesktopIntegration::~DesktopIntegration() = default;

} // namespace qtbackend
