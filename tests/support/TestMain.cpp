// Every test executable runs inside a QApplication on the offscreen platform.
#include "platform/forms/Fonts.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A test whose program ended itself (QCoreApplication::exit with no loop
// running) would leave every later modal loop of the process returning at
// once; one run of the application's own loop clears that before the next
// test, whichever tests share the process.
class ClearEndedLoops final : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
};

} // namespace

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
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ClearEndedLoops);
    return RUN_ALL_TESTS();
}
