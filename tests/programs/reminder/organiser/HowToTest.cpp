/*
 * Drives the how-to window through its own controls and handlers, then compares the table rows,
 * the shown text or the print script with what is expected. The fixture creates the database file
 * and sets the global CurrentUserName first, because new entries take their owner from it. Tests
 * that need existing entries add them before building the window, which loads its category list
 * and first entry on construction.
 */
#include "tests/programs/reminder/reports/ReportsFixture.h"

#include "platform/forms/CommonDialogs.h"
#include "platform/forms/DataControl.h"
#include "programs/reminder/organiser/frmHowTo.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"

#include <QAction>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

class HowToTest : public HubReportTest {
protected:
    void SetUp() override {
        create(SuiteFile::HowTo);
        CurrentUserName = "ANN";
    }
    // The name is a global, so left set it would reach whatever test runs next.
    void TearDown() override { CurrentUserName.clear(); }
    void addEntry(const dao::Value& subject, const QString& howTo) {
        add(SuiteFile::HowTo, "INSERT INTO [HOWTO] ([SUBJECT],[HOWTO],[SOLUTION]) VALUES (?,?,'')",
            {subject, howTo});
    }
    // "subject|how to|user" in ID order.
    QStringList rows() {
        QStringList out;
        for (dao::Recordset rs =
                 open(SuiteFile::HowTo)
                     .OpenRecordset("SELECT * FROM [HOWTO] ORDER BY [ID]", dao::dbOpenSnapshot);
             !rs.isEOF(); rs.MoveNext())
            out << rs["SUBJECT"].toString() + "|" + rs["HOWTO"].toString() + "|" +
                       rs["UsersName"].toString();
        return out;
    }
};

TEST_F(HowToTest, AnEmptyTableAsksOnDeleteThenDisablesAndNewAddsAnOwnedEntry) {
    frmHowTo window;
    window.show();
    EXPECT_EQ(window.TB->actions().size(), 17);
    EXPECT_TRUE(window.cmdDelete->isEnabled()); // as loaded, whatever the table holds
    dialogs.answer(vbYes);
    window.cmdDelete_Click();
    EXPECT_EQ(messageTexts(), std::vector<QString>{"Do you want to Delete this Record ?"});
    EXPECT_FALSE(window.cmdDelete->isEnabled() || window.cmdUpdate->isEnabled() ||
                 window.cmdPrint->isEnabled());
    window.AddNewRecord();
    EXPECT_TRUE(window.cmdDelete->isEnabled() && window.cmdPrint->isEnabled());
    // The row is stored before anything is typed: blank subject, blank text, owner ANN.
    EXPECT_EQ(rows(), QStringList{"||ANN"});
    window.txtHowTo->setPlainText("Bleed the radiators");
    window.cboSubject->setEditText("House");
    // No update click comes first, so closing alone has to save both edits.
    window.close();
    EXPECT_EQ(rows(), QStringList{"House|Bleed the radiators|ANN"});
}

TEST_F(HowToTest, EntriesOfEveryUserShowInCategoryOrderAndTheListKeepsOneOfEachCategory) {
    addEntry("Garden", "Prune roses");
    // A null category is listed as the blank item and sorts ahead of Car.
    addEntry(dao::Value(), "No category");
    addEntry("Car", "Check oil");
    addEntry("Garden", "Mow");
    frmHowTo window;
    QStringList listed;
    for (int i = 0; i < window.cboSubject->count(); ++i)
        listed << window.cboSubject->itemText(i);
    EXPECT_EQ(listed, (QStringList{"", "Car", "Garden"}));
    QStringList shown;
    // The text is read before each move, so the first entry counts too. The loop ends on the last
    // entry, which the delete below relies on.
    do
        shown << window.txtHowTo->toPlainText();
    while (window.dtaNotesData->navigateNext());
    // Mow was added after Prune roses yet comes first, so entries within a category do not follow
    // ID order.
    EXPECT_EQ(shown, (QStringList{"No category", "Check oil", "Mow", "Prune roses"}));

    dialogs.answer(vbYes);
    window.cmdDelete_Click(); // the last in order: the new last is shown
    EXPECT_EQ(window.txtHowTo->toPlainText(), "Mow");
}

TEST_F(HowToTest, ACancelledPageColourWritesNothing) {
    ScriptedCommonDialogs colours;
    frmHowTo window;
    const QColor before = window.palette().color(QPalette::Window);
    window.cmdColor_Click();
    EXPECT_EQ(setting("HowToBackColour"), "<none>");
    EXPECT_EQ(window.palette().color(QPalette::Window), before);
}

TEST_F(HowToTest, PrintShowsTheEntryOnView) {
    addEntry("Car", "Check oil");
    frmHowTo window;
    window.txtSolution->setPlainText("Dipstick first.\nThen top up.");
    window.cmdPrint->click();
    EXPECT_EQ(windows.record.modalShows, 1);
    // The line break typed into the solution is printed as two spaces.
    EXPECT_TRUE(scriptBody().join('\n').contains("Dipstick first.  Then top up."));
    EXPECT_TRUE(scriptBody().join('\n').contains("\"Check oil\""));
}

} // namespace
