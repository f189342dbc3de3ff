/*
 * Fills in the new contact window as a user would, saves or closes it and reads the result back
 * from a temporary database. Each test checks what was stored, how many rows there are and which
 * questions were asked. The scripted dialogs record the messages and supply the answers, so an
 * answer has to be queued before the call that asks for it. The database path is shared with the
 * window and is set anew for every test.
 */
#include "shared/contacts/frmNewContact.h"

#include "platform/dao/DBEngine.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/ProgramSettings.h"
#include "tests/support/Doubles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class NewContactTest : public ::testing::Test {
protected:
    NewContactTest() {
        // The window saves to the database at this path, so it is set before a test makes one.
        ContactsDBPath = folder_.file("CONTACTS.MDB");
        EXPECT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Contacts), ContactsDBPath));
    }

    int rows() {
        dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
        const int n =
            static_cast<int>(db.OpenRecordset("SELECT COUNT(*) FROM [Contacts]")[0].toLong());
        db.Close();
        return n;
    }
    // Reads the field from the row with the highest ID, that is, the contact added last. Without
    // any row the result is an empty string, just as for an empty field, so a test that expects ""
    // needs another check to show that a row exists.
    QString stored(const char* field) {
        dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
        dao::Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT [%1] FROM [Contacts] ORDER BY [ID] DESC").arg(field),
            dao::dbOpenSnapshot);
        const QString value = rs.isEOF() ? QString() : rs[0].toString();
        db.Close();
        return value;
    }
    // Types as the user does, so the window sees the keys.
    static void type(QLineEdit* box, const QString& text) {
        box->clear();
        QTest::keyClicks(box, text);
    }

    TempProgramFolder folder_;
    ScriptedDialogs dialogs_;
};

TEST_F(NewContactTest, APrivateContactIsStoredWithItsComposedNames) {
    struct Case {
        bool upper;
        QString sort, last, full;
    };
    // The same keys are typed in both rounds. The flag turns "marlow" into "MARLOW" when true and
    // "Marlow" when false, and the first and middle names stay as typed. The full name is the sort
    // name with the middle name added.
    for (const Case& c : {Case{true, "MARLOW, Tess", "MARLOW", "MARLOW, Tess Ruth"},
                          Case{false, "Marlow, Tess", "Marlow", "Marlow, Tess Ruth"}}) {
        frmNewContact w(c.upper);
        w.chkPrivate->setChecked(true);
        // setChecked emits no clicked signal, so the handler is called directly to switch the
        // window to a private contact.
        w.chkPrivate_Click();
        type(w.txtSurname, "marlow");
        type(w.txtFirstName, "Tess");
        type(w.txtMiddleName, "Ruth");
        ASSERT_TRUE(w.cmdSave_Click());
        EXPECT_EQ(stored("SORTNAME"), c.sort);
        EXPECT_EQ(stored("FILEAS"), c.sort);
        EXPECT_EQ(stored("LASTNAME"), c.last);
        EXPECT_EQ(stored("FULLNAME"), c.full);
        EXPECT_EQ(stored("FIRSTNAME"), "Tess");
        // No title was chosen, so this is the one the window starts with.
        EXPECT_EQ(stored("TITLE"), "Mr.");
        EXPECT_EQ(stored("GENDER"), ""); // the box still showed its prompt
        EXPECT_EQ(stored("PRIVATE"), "True");
    }
    EXPECT_EQ(rows(), 2);
}

TEST_F(NewContactTest, ABusinessPresetByTheOpenerIsStoredOnceUnderItsCompanyName) {
    frmNewContact w(false);
    // A preset name does not count as a change, so closing has nothing to ask. It is still enough
    // to save from, as the second window shows.
    w.presetBusiness("acme o'trading");
    w.show();
    EXPECT_TRUE(w.close()); // closing at once asks nothing and adds nothing
    EXPECT_TRUE(dialogs_.messages.empty());
    EXPECT_EQ(rows(), 0);

    frmNewContact again(true);
    again.presetBusiness("acme o'trading");
    ASSERT_TRUE(again.cmdSave_Click());
    ASSERT_TRUE(again.cmdSave_Click()); // nothing typed since: no second row
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(stored("COMPANYNAME"), "ACME O'TRADING");
    // The company name keeps its apostrophe, while the sort name has a backtick in its place.
    EXPECT_EQ(stored("SORTNAME"), "ACME O`TRADING");
    EXPECT_EQ(stored("FIRSTNAME"), "");
    EXPECT_EQ(stored("PRIVATE"), "False");
    // Typing after a save marks the contact as changed, and the next save adds a new row and
    // leaves the first as it was.
    type(again.txtContact, "Sue");
    ASSERT_TRUE(again.cmdSave_Click()); // an edit: the user asked for another row
    EXPECT_EQ(rows(), 2);
}

TEST_F(NewContactTest, ALongComposedNameIsStoredWhole) {
    // The surname has 60 characters and the other two names 30 each. With the comma, the blank
    // after it and the blank before the middle name that makes 60 + 2 + 30 + 1 + 30 = 123.
    const QString last = "M" + QString(59, u'a');
    const QString first = "T" + QString(29, u'e');
    const QString middle = "R" + QString(29, u'u');
    frmNewContact person(false);
    person.chkPrivate->setChecked(true);
    person.chkPrivate_Click();
    person.txtSurname->setText(last);
    person.txtFirstName->setText(first);
    person.txtMiddleName->setText(middle);
    ASSERT_TRUE(person.cmdSave_Click());
    EXPECT_EQ(stored("FULLNAME"), last + ", " + first + " " + middle); // 123 characters
    EXPECT_EQ(stored("LASTNAME"), last);

    const QString company = "A" + QString(149, u'c');
    frmNewContact business(false);
    business.presetBusiness(company);
    ASSERT_TRUE(business.cmdSave_Click());
    EXPECT_EQ(stored("FULLNAME"), company);
    EXPECT_EQ(stored("COMPANYNAME"), company);
    // The company has 150 characters. Only the last name is cut, to its first 100, and the save
    // still succeeds.
    EXPECT_EQ(stored("LASTNAME"), company.left(100)); // as much as its column holds
}

TEST_F(NewContactTest, AChoiceWithTheMouseAfterASaveIsAChange) {
    frmNewContact w(true);
    w.chkPrivate->setChecked(true);
    w.chkPrivate_Click();
    w.show();
    type(w.txtSurname, "dunn");
    ASSERT_TRUE(w.cmdSave_Click());
    ASSERT_TRUE(w.isSaved());
    // Changing the index in code does not emit activated, which Qt keeps for a choice by the user.
    // It is therefore emitted by hand on the next line.
    w.cboSalutation->setCurrentIndex(w.cboSalutation->findText("Dr."));
    Q_EMIT w.cboSalutation->activated(w.cboSalutation->currentIndex()); // as a mouse choice does
    EXPECT_FALSE(w.isSaved());
    dialogs_.answer(vbYes);
    EXPECT_TRUE(w.close());
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(stored("TITLE"), "Dr.");
}

TEST_F(NewContactTest, AFirstNameAloneAddsNothingAndSaysNothing) {
    frmNewContact w(true);
    w.chkPrivate->setChecked(true);
    w.chkPrivate_Click();
    type(w.txtFirstName, "Tess");
    // The save reports success although no row is added, so the result alone does not tell whether
    // something was stored.
    EXPECT_TRUE(w.cmdSave_Click());
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(NewContactTest, ClosingUnsavedAsksAndYesSavesOnce) {
    dialogs_.answer(vbYes);
    frmNewContact w(true);
    w.chkPrivate->setChecked(true);
    w.chkPrivate_Click();
    w.show();
    type(w.txtSurname, "dunn");
    EXPECT_TRUE(w.close());
    // The question is the only message, as a save that works adds none of its own.
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt,
              "You have NOT saved this Contact!\r\nDo you want to Save?");
    EXPECT_EQ(dialogs_.messages[0].title, "Save Contact");
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(stored("SORTNAME"), "DUNN");
}

TEST_F(NewContactTest, AFailedSaveSaysSoAndKeepsTheWindowOpen) {
    dialogs_.answer(vbYes);
    frmNewContact w(true);
    w.chkPrivate->setChecked(true);
    w.chkPrivate_Click();
    w.show();
    type(w.txtSurname, "dunn");
    // Changed only after the window is open and filled in. The folder does not exist, so the save
    // that follows the answer Yes fails when it reaches for the database.
    ContactsDBPath = folder_.file("missing/CONTACTS.MDB");
    EXPECT_FALSE(w.close());
    // The first message is the question and the second the failure. The close is refused and the
    // contact stays unsaved, so what was typed is not lost.
    ASSERT_EQ(dialogs_.messages.size(), 2u);
    EXPECT_TRUE(dialogs_.messages[1].prompt.startsWith("The Contact could not be saved:"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(w.isSaved());
}

TEST_F(NewContactTest, SwitchingToBusinessClearsThePersonalNamesAndKeepsTheLastName) {
    frmNewContact w(true);
    w.chkPrivate->setChecked(true);
    w.chkPrivate_Click();
    type(w.txtSurname, " Acme ");
    type(w.txtFirstName, "Al");
    type(w.txtMiddleName, "B");
    w.chkPrivate->setChecked(false);
    w.chkPrivate_Click();
    // The surname moves over to the company name without its blanks, while the first and middle
    // names are dropped.
    EXPECT_EQ(w.txtCompanyName->text(), "Acme");
    EXPECT_TRUE(w.txtFirstName->text().isEmpty());
    EXPECT_TRUE(w.txtMiddleName->text().isEmpty());
    // The window is not shown in this test, so the frames are judged by whether they would appear
    // in it.
    EXPECT_TRUE(w.fraBusiness->isVisibleTo(&w));
    EXPECT_FALSE(w.fraPrivate->isVisibleTo(&w));
}

} // namespace
