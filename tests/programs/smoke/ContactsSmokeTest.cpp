/*
 * Starts the contacts program, triggers its enabled menu commands, then clicks its visible push
 * and tool buttons. After each command the watchdog must settle and the main window must still
 * show before the next one runs. Sizes and captions that do not fit collect in one list, which the
 * end of the test compares with empty, as it does the error log.
 */
#include "programs/contacts/frmContacts.h"
#include "programs/contacts/frmContactsStart.h"
#include "shared/dialogs/frmEmail.h"
#include "shared/dialogs/frmPreview.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "tests/programs/smoke/SmokeCommands.h"
#include "tests/support/CaptionFit.h"
#include "tests/support/Doubles.h"
#include "tests/support/RecordingSounds.h"
#include "tests/support/WindowWatchdog.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The largest screen the suite's windows must fit.
constexpr QSize kSmallScreen(1366, 768);

// The contacts program started from a fresh program folder as a user starts
// it: the start form prepares the databases and opens the main window.
// Outside programs and sounds are recorded, not run; without a printer,
// printouts go to PDF files in the program folder.
class ContactsSmoke : public ::testing::Test {
protected:
    ContactsSmoke() {
        // Set before start() runs Form_Load, so the settings path points into this test's own
        // folder by then.
        SettingsFilePath = folder_.file("ZQM.ini");
        InstallPreviewWindow();
        InstallEmailWindow();
    }

    frmContacts& start() {
        EXPECT_TRUE(start_.Form_Load());
        // failed() ends the wait as well, since a start that fails may never bring a main window.
        while (!start_.mainWindow() && !start_.failed())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        frmContacts* main = start_.mainWindow();
        EXPECT_NE(main, nullptr);
        // The window exists before it is ready: an active Timer2 counts as still loading.
        while (main && main->Timer2.isActive())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return *main;
    }

    TempProgramFolder folder_;
    RecordingLauncher launcher_;
    RecordingSounds sounds_;
    frmContactsStart start_;
};

TEST_F(ContactsSmoke, EveryCommandAndEveryWindowRunsAndFits) {
    frmContacts& main = start();
    ASSERT_TRUE(main.isVisible());

    QStringList problems;
    const auto inspect = [&](QWidget& window) {
        problems << CaptionsThatDoNotFit(window);
        const QSize size = window.frameGeometry().size();
        // The frame counts towards the size, and a window of exactly 1366x768 passes. One 1400
        // wide and 700 high is listed by its name and "is 1400x700"; a maximized window is exempt.
        if (!window.isMaximized() &&
            (size.width() > kSmallScreen.width() || size.height() > kSmallScreen.height()))
            problems << QStringLiteral("%1 is %2x%3")
                            .arg(window.objectName().isEmpty()
                                     ? QString::fromLatin1(window.metaObject()->className())
                                     : window.objectName())
                            .arg(size.width())
                            .arg(size.height());
    };
    WindowWatchdog watchdog(&main, inspect);
    inspect(main);

    std::vector<QAction*> commands;
    collectMenuItems(main.menuBar()->actions(), commands);
    int run = 0;
    for (QAction* command : commands) {
        // Asked at the command's own turn, because an earlier command may have enabled or disabled
        // it.
        if (!command->isEnabled())
            continue;
        const QString what = command->objectName() + QLatin1Char(' ') + command->text();
        command->trigger();
        EXPECT_TRUE(watchdog.settle()) << "a window stayed open after " << what.toStdString();
        ASSERT_TRUE(main.isVisible()) << "the main window closed after " << what.toStdString();
        ++run;
    }
    // Every button of the window, those of the card's pages too.
    for (QAbstractButton* button : main.findChildren<QAbstractButton*>()) {
        // The search for QAbstractButton also finds check boxes and radio buttons, which are left
        // alone here.
        if (!qobject_cast<QPushButton*>(button) && !qobject_cast<QToolButton*>(button))
            continue;
        if (!button->isVisible() || !button->isEnabled())
            continue;
        button->click();
        EXPECT_TRUE(watchdog.settle())
            << "a window stayed open after " << button->objectName().toStdString();
        ASSERT_TRUE(main.isVisible())
            << "the main window closed after " << button->objectName().toStdString();
        ++run;
    }

    // Skipped commands leave no failure behind, so this floor catches a run in which too many were
    // disabled or hidden.
    EXPECT_GT(run, 30);
    RecordProperty("commands", run);
    RecordProperty("windows", watchdog.windowsSeen.join(", ").toStdString());
    EXPECT_EQ(errorLogText(folder_), QString()) << "an error escaped a handler";
    EXPECT_EQ(problems.join('\n').toStdString(), "");
    // filter matches part of a name, so an entry that merely contains frmAdmin will do.
    EXPECT_FALSE(watchdog.windowsSeen.filter("frmAdmin").isEmpty())
        << watchdog.windowsSeen.join(", ").toStdString();
    main.close();
}

} // namespace
