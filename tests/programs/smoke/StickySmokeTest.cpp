/*
 * Prepares a program folder with databases, one contact and settings, then opens the sticky note
 * on it and presses its buttons and Format entries. It goes on to the contact card and the
 * calendar, which are opened from the note and exempted from the watchdog while their own buttons
 * are pressed. Caption and size problems collect in one list that must be empty at the end. The
 * setup has to be finished before Form_Load.
 */
#include "platform/dao/DBEngine.h"
#include "platform/services/MailStatus.h"
#include "programs/stickynote/basStickyNotes.h"
#include "programs/stickynote/frmDetails.h"
#include "programs/stickynote/frmSticky.h"
#include "programs/stickynote/frmStickyCal.h"
#include "programs/stickynote/frmStickyInfo.h"
#include "shared/database/SchemaSync.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/Settings.h"
#include "tests/support/CaptionFit.h"
#include "tests/support/Doubles.h"
#include "tests/support/RecordingSounds.h"
#include "tests/support/ShortcutFolderDouble.h"
#include "tests/support/WindowWatchdog.h"

#include <QAction>
#include <QEnterEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Reports one unread message at every call. It hands itself to the override member, which lives
// exactly as long as the object does.
class OneUnreadMessage final : public MailStatus {
public:
    OneUnreadMessage() : override_(*this) {}
    std::optional<int> unreadInboxCount() override { return 1; }

private:
    MailStatusSeam::Override override_;
};

// Delivers the enter event directly, so no real pointer is needed and the widget has handled it by
// the time the call returns.
void hover(QWidget* widget) {
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(widget, &enter);
}

// The note started from a program folder beside the hub, with the suite's
// contacts and main databases made through the real schema code. Outside
// programs, sounds, shortcuts and the mailbox are doubles; without a
// printer, printouts go to PDF files in the program folder.
TEST(StickySmoke, EveryButtonMenuEntryAndWindowRunsFitsAndLeavesTheNoteAsItWas) {
    // Declared first and so destroyed last: the note, declared after the doubles, goes before them
    // and before the folder.
    TempProgramFolder folder;
    RecordingLauncher launcher;
    RecordingSounds sounds;
    TemporaryShortcutFolders shortcuts;
    OneUnreadMessage mail;
    QFile hub(folder.file("VelmoReminderPro"));
    ASSERT_TRUE(hub.open(QIODevice::WriteOnly));
    hub.close();
    for (auto [file, path] : {std::pair{SuiteFile::Contacts, QString("CONTACTS.MDB")},
                              std::pair{SuiteFile::Main, QString("VELMO.MDB")}})
        ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(file), folder.file(path)));
    QString contacts = folder.file("CONTACTS.MDB");
    // The only contact the test inserts; its names contain the "a" that is typed into the search
    // box further down.
    dao::DBEngine::OpenDatabase(contacts).Execute(
        "INSERT INTO [CONTACTS] ([SORTNAME],[FIRSTNAME],[LASTNAME]) VALUES (?,?,?)",
        {"SMITH, ANN", "Ann", "Smith"});
    WriteIniValue(folder.file("ZQM.ini"), "Settings", "ContactsDBPath", contacts);
    QString on = "TRUE";
    // With this setting on and one unread message, the mail pop-up is due as the note starts; its
    // name is among those checked at the end.
    WriteIniValue(folder.file("velmostickynotes.ini"), "Settings", "EmailNotification", on);

    frmSticky note;
    ASSERT_TRUE(note.Form_Load());
    note.show();
    const QSize size = note.size();
    QStringList problems;
    WindowWatchdog watchdog(&note, [&](QWidget& window) {
        problems << CaptionsThatDoNotFit(window);
        if (window.frameGeometry().width() > 1366 || window.frameGeometry().height() > 768)
            problems << window.objectName() + " does not fit 1366x768";
    });
    // Settled before the first button, so the pop-up is not blamed on a click.
    EXPECT_TRUE(watchdog.settle()) << "the mail pop-up";

    int run = 0;
    for (QPushButton* button : note.findChildren<QPushButton*>()) {
        if (!button->isVisible() || !button->isEnabled())
            continue;
        button->click();
        EXPECT_TRUE(watchdog.settle()) << button->toolTip().toStdString();
        ++run;
    }
    // Set once, before the loop, so each entry works on the text and selection that the entries
    // before it left.
    note.rtbSticky->setPlainText("A note to format");
    note.rtbSticky->selectAll();
    for (QAction* entry : note.mnuFormat->actions()) {
        if (entry->isSeparator())
            continue;
        note.showFormatMenu(note.rtbSticky, note.mapToGlobal(QPoint(20, 60)));
        entry->trigger();
        EXPECT_TRUE(watchdog.settle()) << entry->text().toStdString();
        ++run;
    }

    // The card, and each of its buttons.
    note.txtSearch->setText("a");
    QTest::keyClick(note.txtSearch, Qt::Key_Return);
    ASSERT_NE(note.details(), nullptr);
    // The card has to stay open while its buttons are pressed, so the watchdog must not treat it
    // as a window left behind.
    watchdog.leaveAlone(note.details());
    for (QPushButton* button : note.details()->findChildren<QPushButton*>()) {
        if (!button->isEnabled())
            continue;
        button->click();
        EXPECT_TRUE(watchdog.settle()) << button->toolTip().toStdString();
        ++run;
    }
    note.details()->close();

    // The calendar with its month's list.
    note.cmdCal_Click();
    frmStickyCal& calendar = *note.calendar();
    watchdog.leaveAlone(&calendar);
    hover(calendar.lblInfo);
    EXPECT_TRUE(InfoWindowShown);
    // The watchdog is not asked after each click here; it settles once, after the calendar has
    // closed.
    for (QPushButton* button : calendar.findChildren<QPushButton*>()) {
        button->click();
        ++run;
    }
    calendar.close();
    // Hovering the label set this flag, and closing the calendar must clear it again.
    EXPECT_FALSE(InfoWindowShown);
    EXPECT_TRUE(watchdog.settle());

    EXPECT_GT(run, 20);
    RecordProperty("commands", run);
    RecordProperty("windows", watchdog.windowsSeen.join(", ").toStdString());
    EXPECT_TRUE(note.isVisible());
    EXPECT_EQ(note.size(), size);
    QFile log(folder.file("ZQMERROR.TXT"));
    // Stricter than an empty log: the file must not have been created at all.
    EXPECT_FALSE(log.exists()) << "an error escaped a handler";
    EXPECT_EQ(problems.join('\n').toStdString(), "");
    for (const char* window : {"frmStickySetup", "frmEmailNotification", "frmPrintNote"})
        EXPECT_FALSE(watchdog.windowsSeen.filter(window).isEmpty())
            << window << " in " << watchdog.windowsSeen.join(", ").toStdString();
    note.close();
    // The list of top-level widgets is a copy, so deleting while looping over it does not disturb
    // the loop. Mail windows that outlive the note are removed before the test ends.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName().startsWith("frmEmail"))
            delete window;
}

} // namespace
