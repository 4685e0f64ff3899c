#include "Tour.h"

#include "expected/Program.h"

#include "xdrive/Failure.h"
#include "xdrive/Input.h"
#include "xdrive/Program.h"
#include "xdrive/ProgramWindow.h"
#include "xdrive/Screenshot.h"
#include "xdrive/VirtualDesktop.h"
#include "xdrive/Windows.h"

#include <memory>
#include <string>

namespace tour
{

namespace
{

using xdrive::milliseconds;

// Generous, since the tour may run on a slow or busy machine; they only keep it from hanging.
constexpr milliseconds startTimeout{30000};
constexpr milliseconds stepTimeout{10000};
constexpr milliseconds exitTimeout{15000};

void screenshot(xdrive::Connection& connection, xdrive::WindowId window,
                const std::filesystem::path& file, const std::string& what, std::ostream& out)
{
    const auto saved = xdrive::saveScreenshot(connection, xdrive::outerFrame(connection, window),
                                              file, stepTimeout);
    out << "saved " << file.string() << " (" << saved.width << 'x' << saved.height << ", " << what
        << ")\n";
}

void visit(xdrive::Connection& connection, xdrive::Program& program, xdrive::WindowId mainWindow,
           const expected::Button& button, const std::filesystem::path& outputDir,
           std::ostream& out)
{
    xdrive::click(connection, mainWindow, button.area.centre());
    const auto box =
        xdrive::waitForProgramWindow(connection, program, button.boxTitle, stepTimeout);
    xdrive::waitForInputFocus(connection, box, stepTimeout);
    screenshot(connection, box, outputDir / button.boxPicture,
               "the box \"" + std::string(button.boxTitle) + "\" that " + std::string(button.name) +
                   " opens",
               out);
    xdrive::pressKey(connection, xdrive::Key::Return);
    xdrive::waitUntilGone(connection, box, stepTimeout);
}

} // namespace

bool runTour(const std::filesystem::path& program, const std::filesystem::path& outputDir,
             std::ostream& out)
{
    std::unique_ptr<xdrive::Program> run;
    try
    {
        std::filesystem::create_directories(outputDir);
        xdrive::VirtualDesktop desktop;
        auto& connection = desktop.connection();
        out << "virtual desktop on display " << desktop.displayName() << " with openbox\n";

        run = std::make_unique<xdrive::Program>(program, desktop.programEnvironment());
        const auto mainWindow =
            xdrive::waitForProgramWindow(connection, *run, expected::mainTitle, startTimeout);
        screenshot(connection, mainWindow, outputDir / "window.png", "the main window", out);

        for (const auto& button : expected::buttons)
        {
            visit(connection, *run, mainWindow, button, outputDir, out);
        }

        xdrive::requestClose(connection, mainWindow);
        const auto exit = run->waitForExit(exitTimeout);
        out << program.filename().string() << " " << exit.describe()
            << " after its main window was closed\n";
        if (!exit.exitedWith(0))
        {
            out << "expected exit code 0; its stderr:\n" << run->standardError();
            return false;
        }
        return true;
    }
    catch (const std::exception& failure)
    {
        const std::string what = failure.what();
        out << "tour failed: " << what << '\n';
        // Some failures quote the program's stderr already; the others need it as much.
        if (const auto said = run ? run->standardError() : std::string();
            !said.empty() && what.find(said) == std::string::npos)
        {
            out << "the program's stderr so far:\n" << said;
        }
        return false;
    }
}

} // namespace tour
