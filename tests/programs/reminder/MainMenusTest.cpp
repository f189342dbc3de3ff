/*
 * Drives the main window's menus, tool buttons and detail card and checks what the user would see,
 * launch or be told. The tests build their window through openWindow, which sets the program title
 * first, and reach menu entries by name through menuItem. Message boxes and launches go to
 * scripted and recording doubles, which have to be alive before the handler under test runs. Where
 * a handler opens a modal window, a timer is started beforehand, because the call does not return
 * until that window closes.
 */
#include "CalendarFixture.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/frmMain.h"
#include "tests/support/Doubles.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

class MainMenus : public CalendarFixture {
protected:
    // ProgramTitle is shared state and is set before the window exists, so whatever reads it
    // during opening sees this text. The Administration test relies on the "Velmo Reminder Pro "
    // prefix.
    std::unique_ptr<frmMain> openWindow() {
        ProgramTitle = "Velmo Reminder Pro 6";
        return openMainWindow();
    }
    // Looks the name up with find, so an unknown name yields nullptr and adds no empty entry to
    // the map, as operator[] would.
    static QAction* menuItem(frmMain& w, const QString& name) {
        auto found = w.menuItems.find(name);
        return found == w.menuItems.end() ? nullptr : found->second;
    }
};

TEST_F(MainMenus, EveryToolButtonHasItsTipAndItsHoverHelpDrawsTheCard) {
    auto w = openWindow();
    ASSERT_EQ(w->toolButtons.size(), 14u);
    EXPECT_EQ(w->toolButtons.at("cmdShowAll")->toolTip(), " Show Current Month Reminders ");
    EXPECT_EQ(w->toolButtons.at("cmdDayView")->toolTip(), " View Today's Appointments  ");
    EXPECT_FALSE(w->toolButtons.at("cmdClosePopUp")->isEnabled());

    // The pixmaps are compared as QImage values, that is by their pixels, so a card redrawn with
    // the same content would count as unchanged.
    const QImage idle = w->picDetails->pixmap().toImage();
    w->HoverDetails = false; // a tree click cleared it; the hover sets it again
    w->ShowHoverHelp("Day view", " Click to view your appointments on a day view basis.");
    EXPECT_TRUE(w->HoverDetails);
    const QImage help = w->picDetails->pixmap().toImage();
    EXPECT_FALSE(help.isNull());
    EXPECT_NE(help, idle);
    screenshot(*w, "hover-help");

    // CurrentCategory is shared state, not a member of the window. With "R" set, the second hover
    // must leave the pixels of the first one, although its title and text differ.
    CurrentCategory = "R"; // the recipes' card is left alone
    w->ShowHoverHelp("Email", " Click to launch your email client software.");
    EXPECT_EQ(w->picDetails->pixmap().toImage(), help);
}

TEST_F(MainMenus, TheIdleCardFollowsTheCardsSize) {
    auto w = openWindow();
    w->ClearDetailCard();
    const QSize before = w->picDetails->size();
    // Growing the label after the clearing shows that the idle card is drawn again at the new
    // size. The events are processed before the check so that a queued redraw has happened.
    w->picDetails->resize(before + QSize(120, 40)); // a layout after the clearing
    QCoreApplication::processEvents();
    EXPECT_EQ(w->picDetails->pixmap().size(), w->picDetails->size());
    // A record's card is left as drawn: the next hover draws it again.
    w->ShowHoverHelp("Day view", " Click to view your appointments on a day view basis.");
    const QSize hover = w->picDetails->pixmap().size();
    // The hover card was drawn at the enlarged size, 120 by 40 more than before. Shrinking the
    // label must leave that pixmap alone; a redraw would give it the size held in before.
    w->picDetails->resize(before);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->picDetails->pixmap().size(), hover);
}

TEST_F(MainMenus, MenusCarryTheirItemsAndShortcuts) {
    auto w = openWindow();
    // An empty key sequence is a check too: that item must have no shortcut at all.
    const std::pair<const char*, QKeySequence> items[] = {
        {"mnuAbout", Qt::Key_F1},
        {"mnuExportImport", {}},
        {"mnuUpdate", {}},
        {"mnuSetup", {}},
        {"mnuCalculator", Qt::Key_F6},
        {"mnuCalendar", Qt::Key_F8},
        {"mnuMetricConverter", {}},
        {"mnuSticky", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"mnuWordPad", Qt::Key_F9},
        {"mnuInfoCard", QKeySequence(Qt::CTRL | Qt::Key_A)},
        {"mnuAdmin", {}},
        {"mnuQuit", {}},
    };
    for (const auto& [name, key] : items) {
        QAction* action = menuItem(*w, name);
        // ASSERT ends the test here, so the next line never reads through a null action.
        ASSERT_NE(action, nullptr) << name;
        EXPECT_EQ(action->shortcut(), key) << name;
    }
    QStringList bar;
    for (QAction* top : w->menuBar()->actions())
        bar << top->text();
    // indexOf gives -1 for a missing title, so a missing &Setup or &Tools fails one of these two
    // lines. A missing &Print would pass them, but its item list further down would then come back
    // empty and fail.
    EXPECT_GT(bar.indexOf("&Setup"), bar.indexOf("&Print"));
    EXPECT_LT(bar.indexOf("&Setup"), bar.indexOf("&Tools"));
    EXPECT_EQ(bar.last(), "&Quit");

    // The items of Print and Tools in their order, separators as "-".
    const auto menuItems = [&](const QString& title) {
        // A title that is not on the bar, or has no menu below it, gives an empty list, which
        // fails the comparison instead of crashing.
        QStringList out;
        for (QAction* top : w->menuBar()->actions())
            if (top->text() == title && top->menu())
                for (QAction* item : top->menu()->actions())
                    out << (item->isSeparator() ? QStringLiteral("-") : item->text());
        return out;
    };
    // The whole list is compared, so an added, dropped or moved entry fails, and so does a change
    // to the separator that closes the menu.
    EXPECT_EQ(menuItems("&Print"), (QStringList{"Desk/Fridge Copy",
                                                "-",
                                                "&Appointments",
                                                "&Bills",
                                                "B&ooks",
                                                "Contacts Addresses",
                                                "Contact Address &Labels",
                                                "&Christmas Card List",
                                                "E&mergency Phone List",
                                                "&Events",
                                                "&Files (Backup)",
                                                "&How To",
                                                "&Inventory",
                                                "&Journal",
                                                "&Movies",
                                                "M&usic",
                                                "&Notes",
                                                "Pass&words",
                                                "&Phone Numbers",
                                                "&To Do",
                                                "-"}));
    EXPECT_EQ(
        menuItems("&Tools"),
        (QStringList{"&Address and Phone Card", "&Calculator", "C&alendar", "Metric Converter",
                     "&Velmo Sticky Note", "&Wordpad", "Add To Do Tasks  to &Outlook"}));
}

// Without a word processor the Wordpad item stays, and F9 says so.
TEST_F(MainMenus, WordpadStaysWithoutAWordProcessorAndSaysSo) {
    // The environment belongs to the whole process, so the three values are kept here and written
    // back at the end for the tests that follow.
    const QByteArray path = qgetenv("PATH");
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
    QTemporaryDir empty;
    // All three variables point at one empty directory, so a search through them finds neither a
    // program nor a desktop entry. This comes before the window opens, in case it searches while
    // loading.
    qputenv("PATH", empty.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", empty.path().toLocal8Bit());
    qputenv("XDG_DATA_DIRS", empty.path().toLocal8Bit());
    WordProcessorFound = false;
    // Created ahead of the window, so the single message expected below also shows that opening
    // the window raised none of its own.
    ScriptedDialogs dialogs;
    auto w = openWindow();
    // Qt delivers a window shortcut just to the active window; without this the F9 key press might
    // trigger nothing.
    w->activateWindow();
    QAction* wordPad = menuItem(*w, "mnuWordPad");
    ASSERT_NE(wordPad, nullptr);
    EXPECT_TRUE(wordPad->isVisible());
    QTest::keyClick(w.get(), Qt::Key_F9);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.startsWith("A word processor was not found"));
    qputenv("PATH", path);
    qputenv("XDG_DATA_HOME", dataHome);
    qputenv("XDG_DATA_DIRS", dataDirs);
}

TEST_F(MainMenus, AdministrationOpensItsWindowModally) {
    auto w = openWindow();
    ScriptedDialogs dialogs; // the contacts file of the fixture may be missing
    QString title;
    bool modal = false;
    // With an interval of 0 the timer fires on each pass of the modal window's event loop until it
    // finds that window. It reads the title and the modal flag before closing, then stops itself.
    // If no modal window appears, modal stays false and the test fails.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* window = QApplication::activeModalWidget()) {
            title = window->windowTitle();
            modal = window->isModal();
            window->close();
            closer.stop();
        }
    });
    closer.start(0);
    menuItem(*w, "mnuAdmin")->trigger();
    EXPECT_TRUE(modal);
    EXPECT_TRUE(title.startsWith("Velmo Reminder Pro ")) << title.toStdString();
    EXPECT_TRUE(title.endsWith(" - Administration")) << title.toStdString();
}

TEST_F(MainMenus, TheEmailButtonOpensTheMailProgramOfAKnownClientOnly) {
    auto w = openWindow();
    // The client name must match exactly: "Outlook" opens the mail program, while "outlook" and an
    // empty setting bring up the message instead.
    const std::pair<const char*, bool> cases[] = {
        {"Outlook Express", true}, {"Outlook", true}, {"outlook", false}, {"", false}};
    for (const auto& [client, opens] : cases) {
        // The window was opened before this value was written, so the handler has to read the
        // setting at the click, not at loading.
        setting("EmailClient", client);
        // Both doubles are new in each round, so their counts start at zero and earlier clients do
        // not add to them.
        ScriptedDialogs dialogs;
        RecordingLauncher launcher;
        w->cmdEmail_Click();
        EXPECT_EQ(launcher.opened.size(), opens ? 1u : 0u) << client;
        if (!opens) {
            ASSERT_EQ(dialogs.messages.size(), 1u);
            EXPECT_EQ(dialogs.messages[0].prompt,
                      "Go to Setup and Select your Email Client from the List");
        }
    }
}

TEST_F(MainMenus, TheUpdateAsksFirstAndOpensOnlyAnHttpsAddress) {
    auto w = openWindow();
    {
        // The block ends the life of these doubles before the loop below installs its own pair.
        ScriptedDialogs dialogs;
        // The answer is queued before the click, because the handler asks its question and goes on
        // within the same call.
        dialogs.answer(vbNo);
        RecordingLauncher launcher;
        w->mnuUpdate_Click();
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_EQ(dialogs.messages[0].prompt,
                  "You MUST be online in order to get a Velmo Reminder Pro Update!\r\n"
                  "Velmo Reminder Pro and associated software will NOW CLOSE to accept the "
                  "update!\r\n\r\nContinue?");
        EXPECT_TRUE(launcher.opened.empty());
    }
    for (const auto& [address, opens] :
         {std::pair{"https://example.org/update", true}, std::pair{"http://example.org/x", false},
          std::pair{"file:///tmp/setup", false}}) {
        // The user agrees in all three rounds, so the address alone decides: the https one is
        // opened, the http and file ones are not, and no program is started for any of them.
        setting("UpdateAddress", address);
        ScriptedDialogs dialogs;
        dialogs.answer(vbYes);
        RecordingLauncher launcher;
        w->mnuUpdate_Click();
        EXPECT_EQ(launcher.opened.size(), opens ? 1u : 0u) << address;
        EXPECT_TRUE(launcher.started.empty());
    }
    // The update ended the program: until the application's own loop runs
    // again, every modal window of a later test would return at once.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    // A quit called before exec has no effect, so it is queued with a zero timer. The loop starts,
    // handles the quit and returns at once.
    QCoreApplication::exec();
}

TEST_F(MainMenus, TheBackgroundButtonCountsToTenAndStoresOnlyPicturesItCouldRead) {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // Just picture 2 exists on disk. QImage picks the file format from the .jpg ending.
    picture.save(folder_.file("defaultscreen2.jpg"));
    auto w = openWindow();
    w->cmdBackground_Click();
    EXPECT_EQ(setting("SetupPicture"), "<none>"); // picture 1 is missing
    EXPECT_TRUE(w->imgScreen.isNull());
    // The counter moves on although picture 1 could not be read, so this second click reaches
    // picture 2 and stores its full path.
    w->cmdBackground_Click();
    EXPECT_EQ(setting("SetupPicture"), folder_.file("defaultscreen2.jpg"));
    EXPECT_FALSE(w->imgScreen.isNull());
    for (int i = 3; i <= 11; ++i)
        w->cmdBackground_Click();
    // Two clicks came before the loop and nine in it, eleven in all: the numbers run from 1 to 10
    // and the eleventh click starts again at 1. The list's own picture number is not touched.
    EXPECT_EQ(w->BackgroundPictureNumber, 1);
    EXPECT_EQ(w->ListPictureNumber, 0);
}

} // namespace
