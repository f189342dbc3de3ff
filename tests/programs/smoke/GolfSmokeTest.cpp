/*
 * Runs the golf program in two tests: one goes through its menus, pages, buttons and toolbar, the
 * other types new rows into its grids. In the first, each button is followed by settle, and the
 * deletion is kept for last. Window size, error log and captions are judged when all the commands
 * are done.
 */
#include "platform/forms/Twips.h"
#include "programs/golf/frmGolf.h"
#include "programs/golf/frmGolfStart.h"
#include "shared/library/basVelmo.h"
#include "tests/programs/smoke/RecordWindowSmoke.h"
#include "tests/support/CaptionFit.h"
#include "tests/support/Doubles.h"
#include "tests/support/RecordingSounds.h"
#include "tests/support/WindowWatchdog.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

namespace {

// The golf program started from a fresh program folder as a user starts it,
// its start form making SPORTS.MDB with the sample golfer.
using GolfSmoke = StartedProgramSmoke<frmGolfStart, frmGolf>;

TEST_F(GolfSmoke, EveryMenuItemButtonAndPageRunsAndTheWindowFits) {
    frmGolf& main = start();
    ASSERT_TRUE(main.isVisible());
    // Kept for the comparison at the end: the commands may not leave the window larger or smaller.
    const QSize size = main.frameGeometry().size();
    EXPECT_LE(size.width(), 1366);
    EXPECT_LE(size.height(), 768);
    QStringList captionProblems;
    // No inspector is given; the captions are measured below, page by page, on the main window
    // alone.
    WindowWatchdog watchdog(&main, nullptr);

    const auto settle = [&](const QString& what) { settleAfter(watchdog, main, what); };
    chooseEveryMenuItem(watchdog, main);
    for (int tab = 0; tab < main.TabStrip1->count(); ++tab) {
        main.TabStrip1->setCurrentIndex(tab);
        captionProblems << CaptionsThatDoNotFit(main);
        for (QPushButton* button : main.centralWidget()->findChildren<QPushButton*>()) {
            // Delete comes last: it would take the sample golfer.
            if (!button->isVisible() || !button->isEnabled() || button == main.cmdDelete)
                continue;
            button->click();
            settle(button->objectName());
        }
    }
    // Separators are actions of the toolbar too, with nothing to run.
    for (QAction* button : main.TB->actions())
        if (!button->isSeparator() && button->isEnabled()) {
            button->trigger();
            settle(button->text());
        }
    main.TabStrip1->setCurrentIndex(0);
    main.cmdDelete->click();
    settle(QStringLiteral("cmdDelete"));

    EXPECT_GT(run_, 40);
    RecordProperty("commands", run_);
    RecordProperty("windows", watchdog.windowsSeen.join(", ").toStdString());
    EXPECT_EQ(main.frameGeometry().size(), size);
    EXPECT_EQ(errorLogText(folder_), QString()) << "an error escaped a handler";
    EXPECT_EQ(captionProblems.join('\n').toStdString(), "");
    EXPECT_TRUE(watchdog.windowsSeen.filter("frmCalendar").size() > 0)
        << watchdog.windowsSeen.join(", ").toStdString();
}

TEST_F(GolfSmoke, EveryGridKeepsNewRowsLeftByEnterTabOrAClick) {
    frmGolf& main = start();
    QStringList typed = TypeNewRowsInEveryGrid(main, main.TabStrip1);
    typed.sort();
    // The whole list must match, so a second grid that takes rows fails the test as surely as a
    // missing grdSport.
    EXPECT_EQ(typed, QStringList({"grdSport"}));
}

} // namespace
