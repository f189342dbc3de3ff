#include "programs/catalogues/frmBooks.h"
#include "programs/catalogues/frmCatalogueStart.h"
#include "shared/dialogs/frmPreview.h"
#include "tests/programs/smoke/SmokeCommands.h"
#include "tests/support/CaptionFit.h"
#include "tests/support/Doubles.h"
#include "tests/support/RecordingSounds.h"
#include "tests/support/WindowWatchdog.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QMenuBar>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

// The books program started from a fresh program folder as a user starts
// it; outside programs and sounds are recorded, not run.
class BooksSmoke : public ::testing::Test {
protected:
    BooksSmoke() { InstallPreviewWindow(); }
    frmBooks& start() {
        start_.Timer1.setInterval(0);
        EXPECT_TRUE(start_.Form_Load());
        while (!start_.booksWindow() || start_.booksWindow()->tree->Timer3.isActive())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return *start_.booksWindow();
    }
    TempProgramFolder folder_;
    RecordingLauncher launcher_;
    RecordingSounds sounds_;
    frmCatalogueStart start_{QStringLiteral("K")};
};

TEST_F(BooksSmoke, EveryMenuItemButtonAndTabRunsAndTheWindowFits) {
    frmBooks& main = start();
    ASSERT_TRUE(main.isVisible());
    main.showNormal();
    QCoreApplication::processEvents();
    const QSize size = main.frameGeometry().size();
    EXPECT_LE(size.width(), 1366);
    EXPECT_LE(size.height(), 768);
    WindowWatchdog watchdog(&main, [](QWidget&) {});

    int run = 0;
    std::vector<QAction*> items;
    collectMenuItems(main.menuBar()->actions(), items);
    for (QAction* item : items) {
        item->trigger();
        EXPECT_TRUE(watchdog.settle()) << item->text().toStdString();
        ++run;
    }
    for (int tab = 0; tab < main.TabStrip1->count(); ++tab) {
        main.TabStrip1->setCurrentIndex(tab);
        for (QAbstractButton* button : main.centralWidget()->findChildren<QAbstractButton*>()) {
            if (!button->isVisible() || !button->isEnabled())
                continue;
            const QString what = button->objectName() + QLatin1Char(' ') + button->text();
            button->click();
            EXPECT_TRUE(watchdog.settle()) << what.toStdString();
            ASSERT_TRUE(main.isVisible()) << what.toStdString();
            ++run;
        }
    }
    main.GetFilePath();
    EXPECT_TRUE(watchdog.settle());
    EXPECT_GT(run, 40);
    RecordProperty("commands", run);
    RecordProperty("windows", watchdog.windowsSeen.join(", ").toStdString());
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.frameGeometry().size(), size);
    EXPECT_EQ(errorLogText(folder_), QString()) << "an error escaped a handler";
    for (const char* window : {"frmCalendar", "frmCalculator", "frmDataPath", "frmBooksSetup"})
        EXPECT_FALSE(watchdog.windowsSeen.filter(window).isEmpty())
            << window << ": " << watchdog.windowsSeen.join(", ").toStdString();
    main.close();
}

} // namespace
