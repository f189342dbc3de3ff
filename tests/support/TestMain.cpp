// Every test executable runs inside a QApplication on the offscreen platform.
#include "platform/forms/Fonts.h"
#include "tests/support/FakeOutlook.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("VELMO_SOURCE_DIR"))
        qputenv("VELMO_SOURCE_DIR", VELMO_SOURCE_DIR);
    QApplication app(argc, argv);
    QApplication::setApplicationName("VelmoTest");
    // The fonts the programs use, so captions measure as they do there.
    InstallFontSubstitutes();
    SetDesignDefaultFont();
    PointOutlookStoreNowhere();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
