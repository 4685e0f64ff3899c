#include "Tour.h"

#include "expected/Program.h"

#include "xdrive/Failure.h"
#include "xdrive/Input.h"
#include "xdrive/Program.h"
#include "xdrive/ProgramWindow.h"
#include "xdrive/Screenshot.h"
#include "xdrive/Timeouts.h"
#include "xdrive/VirtualDesktop.h"
#include "xdrive/Windows.h"

#include <memory>
#include <string>

namespace tour
{

namespace
{

using xdrive::kExitTimeout;
using xdrive::kStartTimeout;
using xdrive::kStepTimeout;

void Screenshot(xdrive::Connection& connection, xdrive::WindowId window,
                const std::filesystem::path& file, const std::string& what, std::ostream& out)
{
    const auto saved = xdrive::SaveScreenshot(connection, xdrive::OuterFrame(connection, window),
                                              file, kStepTimeout);
    out << "saved " << file.string() << " (" << saved.width << 'x' << saved.height << ", " << what
        << ")\n";
}

void Visit(xdrive::Connection& connection, xdrive::Program& program, xdrive::WindowId mainWindow,
           const expected::Button& button, const std::filesystem::path& outputDir,
           std::ostream& out)
{
    xdrive::Click(connection, mainWindow, button.area.Centre());
    const auto box =
        xdrive::WaitForProgramWindow(connection, program, button.boxTitle, kStepTimeout);
    xdrive::WaitForInputFocus(connection, box, kStepTimeout);
    Screenshot(connection, box, outputDir / button.boxPicture,
               "the box \"" + std::string(button.boxTitle) + "\" that " + std::string(button.name) +
                   " opens",
               out);
    xdrive::PressKey(connection, xdrive::Key::Return);
    xdrive::WaitUntilGone(connection, box, kStepTimeout);
}

} // namespace

bool RunTour(const std::filesystem::path& program, const std::filesystem::path& outputDir,
             std::ostream& out)
{
    std::unique_ptr<xdrive::Program> run;
    try
    {
        std::filesystem::create_directories(outputDir);
        xdrive::VirtualDesktop desktop;
        auto& connection = desktop.Server();
        out << "virtual desktop on display " << desktop.DisplayName() << " with openbox\n";

        run = std::make_unique<xdrive::Program>(program, desktop.ProgramEnvironment());
        const auto mainWindow =
            xdrive::WaitForProgramWindow(connection, *run, expected::kMainTitle, kStartTimeout);
        Screenshot(connection, mainWindow, outputDir / expected::kMainWindowPicture,
                   "the main window", out);

        for (const auto& button : expected::kButtons)
        {
            Visit(connection, *run, mainWindow, button, outputDir, out);
        }

        xdrive::RequestClose(connection, mainWindow);
        const auto exit = run->WaitForExit(kExitTimeout);
        out << program.filename().string() << " " << exit.Describe()
            << " after its main window was closed\n";
        if (!exit.ExitedWith(0))
        {
            out << "expected exit code 0; its stderr:\n" << run->StandardError();
            return false;
        }
        return true;
    }
    catch (const std::exception& failure)
    {
        const std::string what = failure.what();
        out << "tour failed: " << what << '\n';
        // Some failures quote the program's stderr already; the others need it as much.
        if (const auto said = run ? run->StandardError() : std::string();
            !said.empty() && what.find(said) == std::string::npos)
        {
            out << "the program's stderr so far:\n" << said;
        }
        return false;
    }
}

} // namespace tour
