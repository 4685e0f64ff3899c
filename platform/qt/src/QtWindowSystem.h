#pragma once

#include "desktop/DesktopIntegration.h"
#include "forms/backend/Backend.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>
#include <string_view>

namespace qtbackend
{

// Qt's widgets as the layer's window system: the windows it makes, its event loop, and the
// boxes, on the desktop that DesktopIntegration starts Qt on.
class QtWindowSystem final : public forms::backend::WindowSystem
{
public:
    // Raises an Exception when there is no display to show anything on.
    QtWindowSystem(const std::string& programName, std::string_view iconBytes);

    int PixelsPerInchAt(const forms::Bounds& outer) const override;
    std::unique_ptr<forms::backend::WindowPeer>
    MakeWindow(forms::backend::WindowEvents events) override;
    void Run() override;
    void Quit() override;
    void ShowMessageBox(const forms::backend::BoxRequest& box) override;
    void ShowError(std::u16string_view message) override;

private:
    std::string programName_;
    DesktopIntegration desktop_;
    QPointer<QWidget> mainWindow_; // the first window made
};

} // namespace qtbackend
