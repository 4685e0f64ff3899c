// One application object for the whole run, as in the program; each test makes
// and destroys its own windows under it.
#include "BeforeEachBox.h"
#include "forms/Application.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace
{

// The offscreen platform says this of every window it shows; it is no finding.
void QuietOffscreen(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (!message.contains(QStringLiteral("does not support propagateSizeHints")))
    {
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    }
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qInstallMessageHandler(QuietOffscreen);
    // The Qt backend, with a way in for the tests that must act before a box is made.
    TApplication application(QtPlatformWithBoxStep());
    application.Initialize();
    return RUN_ALL_TESTS();
}
