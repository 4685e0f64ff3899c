#pragma once

#include "NativeDesktop.h"
#include "QtLog.h"
#include "QuitOnSignals.h"
#include "SessionEnvironment.h"

#include <QApplication>
#include <QTranslator>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qtbackend
{

// Qt started on the Linux desktop as the desktop finds it: what a session may lack made up for
// before Qt starts (a runtime folder, a bus, a display to reach), a display deep enough for Qt
// to paint on, Qt's own messages held until it has started and a plain line of the program's
// when it cannot, and around the windows what the desktop expects of a program that Qt leaves
// out: screen readers' roles, the desktop's language, a word when no font has Hangul, windows
// that other clients destroy, titles that every tool can read, and signals that end the
// program cleanly, and within a bound however blocked it is. Constructing it is the one entry;
// the window system's peers use its NativeDesktop.
class DesktopIntegration
{
public:
    // Raises an Exception, without starting Qt, when there is no display to show anything on,
    // and once Qt has started, when the display's colour is too shallow for it to paint on.
    // `quit` ends the program as closing its main window does; SIGTERM, SIGINT and SIGHUP call it.
    DesktopIntegration(const std::string& programName, std::function<void()> quit);
    ~DesktopIntegration();
    DesktopIntegration(const DesktopIntegration&) = delete;
    DesktopIntegration& operator=(const DesktopIntegration&) = delete;

    NativeDesktop& Native() { return *native_; }

private:
    std::string programName_;
    int argumentCount_ = 1;
    std::vector<char*> arguments_;
    QuitOnSignals signals_;      // first and last: a signal ends the program throughout
    SessionEnvironment session_; // outlives the application, which reads it
    QtLog log_;                  // outlives the application, whose last words it passes on
    std::unique_ptr<QApplication> application_;
    std::unique_ptr<QSocketNotifier> quitOnSignals_; // goes before the application
    std::unique_ptr<QTranslator> translations_;      // removes itself before the application goes
    std::unique_ptr<NativeDesktop> native_;
};

} // namespace qtbackend
