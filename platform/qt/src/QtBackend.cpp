#include "DisplayCheck.h"
#include "QtLog.h"
#include "QtMessageBox.h"
#include "QtWindow.h"
#include "forms/Native.h"
#include "rtl/Exception.h"
#include "winapi/MessageBox.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>

#include <cmath>
#include <string>
#include <vector>

namespace qtbackend
{
namespace
{

class QtBackend final : public forms::Backend
{
public:
    QtBackend(std::string_view programName, std::string_view iconBytes)
        : programName_(programName), arguments_{programName_.data(), nullptr}, log_(programName_)
    {
        if (const auto why = WhyNoDisplay())
        {
            throw Exception(Text(std::string_view(*why)));
        }
        // Qt sees the program's name and nothing of its command line.
        application_ = std::make_unique<QApplication>(argumentCount_, arguments_.data());
        log_.Started();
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

    std::unique_ptr<forms::NativeWindow> CreateWindow(std::function<void()> onClosed) override
    {
        return std::make_unique<QtWindow>(std::move(onClosed));
    }

    void Run() override { QApplication::exec(); }

    void Quit() override { QApplication::exit(0); }

    int ShowMessageBox(const winapi::MessageBoxCall& call) override
    {
        ShowNestedBox(IconForStyle(call.type), call.caption, call.text);
        return IDOK;
    }

    void ShowError(std::string_view title, std::string_view message) override
    {
        ShowNestedBox(QMessageBox::Critical, title, message);
    }

private:
    std::string programName_;
    int argumentCount_ = 1;
    std::vector<char*> arguments_;
    QtLog log_; // outlives the application, whose last words it passes on
    std::unique_ptr<QApplication> application_;
};

} // namespace
} // namespace qtbackend

std::unique_ptr<forms::Backend> forms::CreateBackend(std::string_view programName,
                                                     std::string_view iconBytes)
{
    return std::make_unique<qtbackend::QtBackend>(programName, iconBytes);
}
