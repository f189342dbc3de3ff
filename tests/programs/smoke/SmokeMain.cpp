// The smoke tests run inside the programs' own application object, with its
// fonts and its guard around every event.
#include "shared/library/ProgramApplication.h"

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ProgramApplication app(argc, argv);
    QApplication::setApplicationName("VelmoSmokeTest");
    QApplication::setApplicationVersion(QStringLiteral("1.0.1"));
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
