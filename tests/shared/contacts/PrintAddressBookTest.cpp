/*
 * Drives the address book print window against a temporary settings file and contacts database,
 * and checks what it shows, stores and asks to print. The fixture points the globals
 * SettingsFilePath and ContactsDBPath into its own folder and creates the contacts file before a
 * test starts. Results are then read back from those files, not only from the controls. The tests
 * call Form_Load themselves before they touch a control. Scripted doubles answer the dialogs, and
 * replacing the printReport callback catches a print request.
 */
#include "shared/contacts/frmPrintAddressBook.h"

#include "platform/dao/DBEngine.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "tests/support/Doubles.h"
#include "tests/support/RefusedSettings.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <utility>

namespace {

class AddressBookWindow : public ::testing::Test {
protected:
    // EXPECT_TRUE rather than ASSERT_TRUE, because the ASSERT macros return from the function and
    // so do not compile in a constructor.
    AddressBookWindow() {
        SettingsFilePath = folder_.file("ZQM.ini");
        ContactsDBPath = folder_.file("CONTACTS.MDB");
        EXPECT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Contacts), ContactsDBPath));
    }
    // Reads the file itself, so a test sees what was really stored and not what a control shows.
    QString setting(const char* key) {
        return ReadIniValue(SettingsFilePath, "Settings", key, "-");
    }
    // Qt emits activated only for a user's choice, not when code sets the text, so the signal is
    // emitted by hand. The text must be set first: the signal carries the index that results from
    // it.
    static void choose(QComboBox* box, const QString& text) {
        box->setCurrentText(text);
        box->activated(box->currentIndex());
    }
    // The query on ID 0 is opened for adding, not for the rows it finds. The three flags are
    // easily swapped at a call: the contact's own Print flag, its PrintAddressBook mark, then
    // Invisible.
    std::int64_t addContact(bool print, bool marked, bool invisible) {
        dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
        dao::Recordset rs = db.OpenRecordset("SELECT * FROM [Contacts] WHERE [ID]=0");
        rs.AddNew();
        rs.setValue("Invisible", invisible);
        rs.setValue("Print", print);
        rs.setValue("PrintAddressBook", marked);
        rs.Update();
        // After Update the new row is not the current one. Moving to LastModified makes it so, and
        // only then can its automatic ID be read.
        rs.setBookmark(rs.LastModified());
        const std::int64_t id = rs["ID"].toLong();
        db.Close();
        return id;
    }
    // Opens the file anew at each call, so it sees what the window has committed. The row must
    // exist, as the first field is read without a check for end of file.
    bool marked(std::int64_t id) {
        dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
        dao::Recordset rs =
            db.OpenRecordset("SELECT [PrintAddressBook] FROM [Contacts] WHERE [ID]=?",
                             dao::dbOpenSnapshot, {dao::Value(id)});
        const bool on = rs[0].toBool();
        db.Close();
        return on;
    }

    // Declared first, so destroyed last: the folder outlives the doubles below.
    TempProgramFolder folder_;
    ScriptedDialogs dialogs_;
    ScriptedCommonDialogs commonDialogs_;
};

// The example label starts in Verdana 9.75 although the chosen font is Arial 10; it takes on a
// face only once one is picked, as the font test below shows.
TEST_F(AddressBookWindow, AnEmptySettingsFileGivesTheDefaultsAndTheyAreStoredUnchanged) {
    frmPrintAddressBook w;
    w.Form_Load();
    EXPECT_EQ(w.lblContactsFont->text(), "Arial");
    EXPECT_EQ(w.lblContactsSize->text(), "10");
    EXPECT_EQ(w.cboLinesPerPage->currentText(), "50");
    EXPECT_EQ(w.cboTopMargin->currentText(), "5");
    EXPECT_EQ(w.cboLeftMargin->currentText(), "5");
    EXPECT_EQ(w.cboAddressHeadingColor->currentText(), "Light Yellow");
    EXPECT_EQ(w.cboAddressHeadingFontColor->currentText(), "Black");
    EXPECT_EQ(w.lblExample->palette().color(QPalette::Window), QColor(255, 255, 0));
    EXPECT_EQ(w.lblExample->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(w.lblExample->font().family(), "Verdana");
    EXPECT_EQ(w.lblExample->font().pointSizeF(), 9.75);
    EXPECT_EQ(w.lblContactsFont->font().pointSizeF(), 10);
    w.show();
    w.close();
    EXPECT_EQ(setting("AddressBookFont"), "Arial");
    EXPECT_EQ(setting("AddressBookSize"), "10");
    EXPECT_EQ(setting("AddressLinesPerPage"), "50");
    // Colours are stored as numbers, not by the names in the lists: Light Yellow as 14, Black as
    // 0.
    EXPECT_EQ(setting("AddressHeadingColor"), "14");
    EXPECT_EQ(setting("AddressHeadingFontColor"), "0");
}

// Grey comes last in the loop, so the label checks after it expect grey with white text.
TEST_F(AddressBookWindow, AHeadingColourBringsTheTextColourThatReadsOnIt) {
    frmPrintAddressBook w;
    w.Form_Load();
    for (const auto& [colour, text] :
         {std::pair{"Blue", "White"}, std::pair{"White", "Black"}, std::pair{"Grey", "White"}}) {
        choose(w.cboAddressHeadingColor, colour);
        EXPECT_EQ(w.cboAddressHeadingFontColor->currentText(), text) << colour;
    }
    EXPECT_EQ(w.lblExample->palette().color(QPalette::Window), QColor(128, 128, 128));
    EXPECT_EQ(w.lblExample->palette().color(QPalette::WindowText), QColor(Qt::white));
}

// The limits apply on storing, not on display: size 14 stays visible in the window while the file
// gets 10. The font name is stored as chosen.
TEST_F(AddressBookWindow, OversizedFontsAndLineCountsAreCutBackWhenStored) {
    commonDialogs_.font = FontChoice{"Liberation Serif", 14};
    frmPrintAddressBook w;
    w.Form_Load();
    w.cmdContactsFont->click();
    EXPECT_EQ(w.lblContactsFont->text(), "Liberation Serif");
    EXPECT_EQ(w.lblContactsSize->text(), "14");
    EXPECT_EQ(w.lblContactsSize->font().pointSizeF(), 9);
    // The name is drawn in the chosen face at the size it had (the size the
    // dialog opens on next time); the example shows the chosen size.
    EXPECT_EQ(w.lblContactsFont->font().family(), "Liberation Serif");
    EXPECT_EQ(w.lblContactsFont->font().pointSizeF(), 10);
    EXPECT_EQ(w.lblExample->text(), "14");
    EXPECT_EQ(w.lblExample->font().family(), "Liberation Serif");
    for (const auto& [typed, storedLines] :
         {std::pair{"60", "50"}, std::pair{"20", "20"}, std::pair{"0", "50"}}) {
        // setEditText stands for typing, so the value need not be in the list. 60 is cut to 50, 20
        // is kept, and 0 becomes 50 as well.
        w.cboLinesPerPage->setEditText(typed);
        w.SaveAddressBookSettings();
        EXPECT_EQ(setting("AddressLinesPerPage"), storedLines) << typed;
    }
    EXPECT_EQ(setting("AddressBookSize"), "10");
    EXPECT_EQ(setting("AddressBookFont"), "Liberation Serif");
}

TEST_F(AddressBookWindow, EachPrintButtonStoresTheSettingsThenAsksForItsBook) {
    frmPrintAddressBook w;
    std::vector<std::pair<bool, bool>> calls;
    // The margin is checked inside the callback because a check after the click could not tell
    // whether storing came before printing.
    w.printReport = [&](bool booklet, bool withSettings) {
        EXPECT_EQ(setting("AddressTopMargin"), "7"); // stored before the report runs
        calls.emplace_back(booklet, withSettings);
    };
    w.Form_Load();
    w.cboTopMargin->setEditText("7");
    w.cmdStandardBook->click();
    w.cmdFormatBook->click();
    w.cmdPrintWithoutSettings->click();
    // Comparing the whole list also proves one request for each click, in click order.
    EXPECT_EQ(calls,
              (std::vector<std::pair<bool, bool>>{{false, false}, {true, true}, {true, false}}));
}

// The book reads its settings from the file: refused, nothing is printed
// and the window stays with what was chosen, as it does when it closes.
TEST_F(AddressBookWindow, ARefusedSettingsWriteIsToldAndNothingPrinted) {
    frmPrintAddressBook w;
    int printed = 0;
    w.printReport = [&](bool, bool) { ++printed; };
    w.Form_Load();
    w.show();
    w.cboTopMargin->setEditText("7");
    {
        // The block limits the failure to this one click. EIO is the error whose text,
        // "Input/output error", ends the expected message.
        const FailingCommit refused(FailingCommit::Call::Sync, EIO, "ZQM.ini");
        w.cmdStandardBook->click();
    }
    EXPECT_EQ(printed, 0);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_TRUE(dialogs_.messages[0].prompt.startsWith(
        "The settings could not be saved to\r\n" + SettingsFilePath + "\r\nInput/output error"));
    ExpectRefusedSettingsKeepTheWindowOpen(w, dialogs_, SettingsFilePath,
                                           [&] { EXPECT_EQ(w.cboTopMargin->currentText(), "7"); });
}

// Three contacts cover the cases: own has its Print flag set and so survives DESELECT, plain
// follows both commands, and hidden is never marked.
TEST_F(AddressBookWindow, SelectAndDeselectMarkTheVisibleContacts) {
    const auto own = addContact(true, false, false);
    const auto plain = addContact(false, false, false);
    const auto hidden = addContact(false, false, true);
    frmPrintAddressBook w;
    w.Form_Load();
    // The button stays disabled until SELECT or DESELECT has been chosen.
    EXPECT_FALSE(w.cmdPrintContacts->isEnabled());
    choose(w.cboPrint, "SELECT");
    ASSERT_TRUE(w.cmdPrintContacts->isEnabled());
    // The answers are used in click order: Yes to SELECT, No to the first DESELECT, Yes to the
    // second. The refused prompt is message 1, so the last one is found at index 2.
    dialogs_.answer(vbYes).answer(vbNo).answer(vbYes);
    w.cmdPrintContacts->click();
    EXPECT_EQ(dialogs_.messages[0].prompt,
              "This option will SELECT all of the Contacts for Address Book Printing\r\nProceed?");
    EXPECT_TRUE(marked(own));
    EXPECT_TRUE(marked(plain));
    EXPECT_FALSE(marked(hidden));
    choose(w.cboPrint, "DESELECT");
    w.cmdPrintContacts->click(); // No: nothing changes
    EXPECT_TRUE(marked(plain));
    w.cmdPrintContacts->click();
    EXPECT_EQ(dialogs_.messages[2].prompt,
              "This option will DESELECT all of the Contacts for Address Book Printing, except "
              "those identified for Printing in the Contact.\r\nProceed?");
    EXPECT_TRUE(marked(own));
    EXPECT_FALSE(marked(plain));
    EXPECT_FALSE(marked(hidden));
}

} // namespace
