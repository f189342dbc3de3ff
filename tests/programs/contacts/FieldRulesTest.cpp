/*
 * Drives the boxes of the contact card with simulated key, mouse and focus events and checks what
 * each box then shows or stores. The tests cover focus colours, length limits, replaced
 * apostrophes, the duplicate-name prompt, the notes toolbar, double-clicks and the separate edit
 * window. Each test stores a contact, opens the window on it and reaches its boxes through window
 * members or by bound field name. The lookups by field name read the open window, so openOn has to
 * run before them.
 */
#include "tests/programs/contacts/ContactsFixture.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/EditBoxes.h"
#include "platform/forms/Twips.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/template/frmProgramEdit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

namespace {

// The boxes of the card that show the focus colours, by bound field.
const char* const colouredCardFields[] = {
    "BusinessAddressCity", "BusinessAddressCountry", "BusinessAddressState", "Category", "Gender",
    "HomeAddressCity", "HomeAddressCountry", "HomeAddressState", "MailingAddressCity",
    "MailingAddressCountry", "MailingAddressState", "OtherAddressCity", "OtherAddressCountry",
    "OtherAddressState", "Title", "GovernmentIDNumber", "AssistantName",
    "BusinessAddressPostOfficeBox", "BusinessAddressPostalCode", "BusinessAddressStreet",
    "CallbackTelephoneNumber", "CarTelephoneNumber", "Children", "CompanyName", "Contact",
    "Department", "Email1Address", "Email1DisplayName", "Email2Address", "Email2DisplayName",
    "Email3Address", "Email3DisplayName", "FirstName", "FTPSite", "Fullname", "Hobby",
    "Home2TelephoneNumber", "HomeFaxNumber", "HomeAddressPostOfficeBox", "HomeAddressPostalCode",
    "HomeAddressStreet", "HomeTelephoneNumber", "ISDNNumber", "JobTitle", "MailingAddressStreet",
    "MailingAddressPostOfficeBox", "MailingAddressPostalCode", "ManagerName", "MiddleName",
    "MobileTelephoneNumber", "NickName", "OfficeLocation", "OtherAddressPostOfficeBox",
    "OtherAddressPostalCode", "OtherAddressStreet", "OtherFaxNumber", "OtherTelephoneNumber",
    "PersonalHomePage", "PrimaryTelephoneNumber", "Profession", "RadioTelephoneNumber", "Spouse",
    "LastName", "TelexNumber", "Webpage", "NOTES",
    // Without a colour of their own until now, given it like the others.
    "AssistantTelephoneNumber", "Business2TelephoneNumber", "BusinessFaxNumber",
    "BusinessTelephoneNumber", "Email4Address", "Email4DisplayName", "PagerNumber", "Language"};

// Reads the Base role, which Qt uses as the background of text-entry widgets. It looks at the
// palette and not at painted pixels, so it also works for a box on a tab page that is not showing.
QColor cardBoxBack(const QWidget* box) {
    return box->palette().color(QPalette::Base);
}

// Delivers the event straight to the box without moving the real keyboard focus, so boxes on
// hidden tab pages can be tested too. sendEvent returns only after the box has handled it, which
// is why the event may live on the stack.
void sendCardFocus(QWidget* box, QEvent::Type type) {
    QFocusEvent event(type, Qt::TabFocusReason);
    QApplication::sendEvent(box, &event);
}

class CardBoxes : public ContactsWindowFixture {
protected:
    // Stores the contact before opening the window, so the row is already there when the window
    // loads. The window is made active because Qt gives keyboard focus only to widgets of the
    // active window.
    frmContacts& openOn(const RowFields& fields) {
        contact_ = addContact(fields);
        frmContacts& w = open();
        QApplication::setActiveWindow(&w);
        return w;
    }
    // Gives null when the field's box is of another class: line("Category") would be null, since
    // that box is a combo box.
    QLineEdit* line(const char* field) {
        return qobject_cast<QLineEdit*>(window_->fieldBox(field));
    }
    QComboBox* combo(const char* field) {
        return qobject_cast<QComboBox*>(window_->fieldBox(field));
    }

    // Row id from the latest openOn, used to read stored values back once a record has been
    // written.
    std::int64_t contact_ = 0;
};

// The colour settings are decimal text with red in the lowest byte: 255 is red, and 65535, which
// adds a full green byte, is yellow. Text that is no number falls back to white for the default
// colour and yellow for the edit colour.
TEST_F(CardBoxes, TabCarriesTheFocusColoursAndEveryCardBoxShowsThem) {
    frmContacts& w = openOn({{"LastName", "BROWN"}});
    const struct {
        const char* defaultText;
        const char* editText;
        QColor defaultColour;
        QColor editColour;
    } settings[] = {
        {"16777215", "65535", Qt::white, Qt::yellow},
        {"16777215", "abc", Qt::white, Qt::yellow},
        {"abc", "255", Qt::white, Qt::red},
    };
    // The settings change while the window stays open, so the boxes must read them when focus
    // moves and not just once at loading.
    for (const auto& s : settings) {
        SCOPED_TRACE(s.editText);
        DefaultColour = s.defaultText;
        EditColour = s.editText;
        // A widget on a hidden tab page cannot take the focus, so the page with the name boxes
        // comes to the front first.
        w.SSTab1->setCurrentIndex(0);
        w.txtFirstName->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(cardBoxBack(w.txtFirstName), s.editColour);
        QTest::keyClick(w.txtFirstName, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), w.txtMiddleName);
        EXPECT_EQ(cardBoxBack(w.txtFirstName), s.defaultColour);
        EXPECT_EQ(cardBoxBack(w.txtMiddleName), s.editColour);

        // The real Tab key above proves two boxes. The rest get their focus events directly, in
        // and then out, so that each one ends in the default colour again.
        for (const char* field : colouredCardFields) {
            QWidget* box = w.fieldBox(field);
            ASSERT_NE(box, nullptr) << field;
            sendCardFocus(box, QEvent::FocusIn);
            EXPECT_EQ(cardBoxBack(box), s.editColour) << field;
            sendCardFocus(box, QEvent::FocusOut);
            EXPECT_EQ(cardBoxBack(box), s.defaultColour) << field;
        }
    }
}

// Follows each limit across its edge by typing. A changed limit in the window needs the same
// change in this table.
TEST_F(CardBoxes, TheListBoxesRefuseEveryKeyButBackspaceAtTheirLimit) {
    frmContacts& w = openOn({{"LastName", "BROWN"}});
    const struct {
        const char* field;
        int limit;
    } limits[] = {{"HomeAddressCountry", 50},
                  {"BusinessAddressCountry", 50},
                  {"OtherAddressCountry", 50},
                  {"MailingAddressCountry", 50},
                  {"HomeAddressState", 20},
                  {"BusinessAddressState", 20},
                  {"OtherAddressState", 20},
                  {"MailingAddressState", 20},
                  {"HomeAddressCity", 50},
                  {"BusinessAddressCity", 50},
                  {"OtherAddressCity", 50},
                  {"MailingAddressCity", 50},
                  {"Gender", 10},
                  {"Title", 10},
                  {"Category", 50}};
    for (const auto& l : limits) {
        SCOPED_TRACE(l.field);
        QComboBox* box = combo(l.field);
        ASSERT_NE(box, nullptr);
        // One character short of the limit, so exactly one more key fits. For Gender, with limit
        // 10, nine letters are set, b becomes the tenth and c is refused.
        const QString full(l.limit - 1, u'a');
        box->setEditText(full);
        QTest::keyClicks(box, "bc");
        EXPECT_EQ(box->currentText(), full + "b");
        // At the limit, Return and Ctrl+V must leave the text alone as well.
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->currentText(), full + "b");
        // Backspace gets through and frees one place, so d enters and e is refused again.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, "de");
        EXPECT_EQ(box->currentText(), full + "d");
    }
    EXPECT_TRUE(w.dtaContactsData->DataChanged()); // typed text reaches the row
}

TEST_F(CardBoxes, FourBoxesTypeApostrophesAsBackQuotesTheCategoryBeforeItsLimit) {
    frmContacts& w = openOn({{"LastName", "BROWN"}});
    // The casts give the list one element type, as the boxes are of different classes. The
    // qobject_cast in the loop then tells the line edits from the combo box, for which it returns
    // null.
    for (QWidget* box :
         {static_cast<QWidget*>(w.txtCompanyName), static_cast<QWidget*>(w.txtFullName),
          static_cast<QWidget*>(w.txtSurname), static_cast<QWidget*>(w.cboCategory)}) {
        SCOPED_TRACE(box->objectName().toStdString());
        if (auto* text = qobject_cast<QLineEdit*>(box))
            text->clear();
        else
            w.cboCategory->setEditText({});
        QTest::keyClicks(box, "O'Hara's");
        const QString typed = box == w.cboCategory ? w.cboCategory->currentText()
                                                   : qobject_cast<QLineEdit*>(box)->text();
        EXPECT_EQ(typed, "O`Hara`s");
    }
    // The first name is the counter-example: its apostrophe stays as typed.
    w.txtFirstName->clear();
    QTest::keyClicks(w.txtFirstName, "D'Arcy");
    EXPECT_EQ(w.txtFirstName->text(), "D'Arcy");

    // Of two apostrophes typed after 49 characters, the first becomes a back quote and fills place
    // 50, and the second is refused. The replacement must therefore not slip past the length
    // check.
    const QString almost(49, u'c');
    w.cboCategory->setEditText(almost);
    QTest::keyClicks(w.cboCategory, "''");
    EXPECT_EQ(w.cboCategory->currentText(), almost + "`");
}

// Two rows share one full name, and the window is open on the second.
TEST_F(CardBoxes, AKeyReleasedInTheSurnameLooksForTheSameFullName) {
    addContact({{"Fullname", "BROWN, Anna"}, {"LastName", "BROWN"}});
    frmContacts& w = openOn({{"Fullname", "BROWN, Anna"}, {"LastName", "BROWN"}});
    // keyClick sends a press and a release, and the pair must raise one message, not two.
    QTest::keyClick(w.txtSurname, Qt::Key_E);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "You already have this person Entered");
}

TEST_F(CardBoxes, TheNotesBoxRecordsAnUndoStepPerKeyAndItsToolbarFollowsTheSelection) {
    frmContacts& w = openOn({{"LastName", "BROWN"}});
    // Brings the page holding the toolbar to the front, so that the notes box can take the focus.
    w.SSTab1->setCurrentWidget(w.TB->parentWidget());
    w.txtNotes->setFocus();
    QAction* undo = toolbarButton(&w, 6);
    ASSERT_NE(undo, nullptr);
    // Undo starts disabled: opening the record must not count as a step that can be undone.
    EXPECT_FALSE(undo->isEnabled());
    QTest::keyClick(w.txtNotes, Qt::Key_A);
    EXPECT_TRUE(undo->isEnabled());

    // The bold format is set through the widget and not through the toolbar. The click then moves
    // the caret into the bold text, and the toolbar button has to pick the format up from there.
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    w.txtNotes->selectAll();
    w.txtNotes->mergeCurrentCharFormat(bold);
    QTest::mouseClick(w.txtNotes->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(toolbarButton(&w, 9)->isChecked());
}

TEST_F(CardBoxes, DoubleClicksOnTheNameAndLanguageBoxes) {
    frmContacts& w = openOn({{"LastName", "MCDONALD"}});
    // Five characters below the limit: "Greek, " has 7, and the filler has the limit less 12. With
    // a limit of 50 that is 45 characters, and adding ", English" would make 54. The array must
    // outlive the table, which keeps pointers into it.
    const QByteArray tooLong = "Greek, " + QByteArray(CharacterLimit(line("Language")) - 12, 'x');
    const struct {
        QLineEdit* box;
        // Checked means the double-click leaves capitals as they are. It matters for the name
        // boxes only, so the Language rows leave it unchecked.
        Qt::CheckState keepCase;
        const char* before;
        const char* after;
    } names[] = {
        {w.txtSurname, Qt::Unchecked, "MCDONALD", "McDonald"},
        {w.txtSurname, Qt::Checked, "MCDONALD", "MCDONALD"},
        {w.txtSurname, Qt::Unchecked, "o'brien-SMITH", "O'Brien-Smith"},
        {w.txtCompanyName, Qt::Unchecked, "ACME PTY LTD", "Acme Pty Ltd"},
        {w.txtCompanyName, Qt::Checked, "ACME PTY LTD", "ACME PTY LTD"},
        {line("Language"), Qt::Unchecked, "", "English"},
        {line("Language"), Qt::Unchecked, "English", "English"},
        {line("Language"), Qt::Unchecked, "Old English, Latin", "Old English, Latin"},
        {line("Language"), Qt::Unchecked, "english", "english, English"},
        {line("Language"), Qt::Unchecked, "French ", "French, English"},
        // Too long for the field to take the word whole: left as it was.
        {line("Language"), Qt::Unchecked, tooLong.constData(), tooLong.constData()},
    };
    // For Language, the search for an existing "English" respects case: "Old English, Latin"
    // stays, while "english" gains a second entry. Trailing blanks go before the separator is
    // added, so "French " becomes "French, English".
    for (const auto& n : names) {
        SCOPED_TRACE(n.before);
        w.chkCase->setCheckState(n.keepCase);
        n.box->setText(n.before);
        QTest::mouseDClick(n.box, Qt::LeftButton);
        EXPECT_EQ(n.box->text(), n.after);
    }
    // Writes the boxes to the row. The expected values are those of the last table row for each
    // box, so moving rows about changes them.
    w.dtaContactsData->UpdateRecord();
    EXPECT_EQ(stored(contact_, "CompanyName").toString(), "ACME PTY LTD");
    EXPECT_EQ(stored(contact_, "Language").toString(), QString(tooLong));

    // The full name: the composed names again from the name boxes.
    w.chkPrivate->setChecked(true);
    // The surname is put in capitals and the first name is kept as typed, joined by a comma and a
    // blank.
    w.txtSurname->setText("brown");
    w.txtFirstName->setText("Anna");
    QTest::mouseDClick(w.txtFullName, Qt::LeftButton);
    EXPECT_EQ(w.txtFullName->text(), "BROWN, Anna");
}

TEST_F(CardBoxes, TheWebBoxesOpenOnlyWebAddresses) {
    RecordingLauncher launcher;
    openOn({{"LastName", "BROWN"}});
    const struct {
        const char* text;
        const char* opened; // empty: nothing opens
    } cases[] = {
        {"www.x.org", "http://www.x.org"}, {"https://x.org", "https://x.org"},
        {"WWW.X.ORG", "http://www.x.org"}, {"ftp://x.org", ""},
        {"file:///etc/passwd", ""},        {"mailto:ann@x.org", ""},
        {"/home/ann/www/run.desktop", ""}, {"my page", ""},
    };
    for (const char* field : {"Webpage", "PersonalHomePage"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(field) + " " + c.text);
            // Emptied for each case, so that the count of one below belongs to this double-click
            // alone.
            launcher.opened.clear();
            line(field)->setText(c.text);
            QTest::mouseDClick(line(field), Qt::LeftButton);
            if (*c.opened) {
                ASSERT_EQ(launcher.opened.size(), 1u);
                EXPECT_EQ(launcher.opened[0].toString(), c.opened);
            } else {
                EXPECT_TRUE(launcher.opened.empty());
            }
            EXPECT_EQ(line(field)->text(), c.text); // the box keeps the text as typed
        }
    }
    // Checked once at the end, this covers all sixteen combinations of field and text.
    EXPECT_TRUE(launcher.started.empty());
}

TEST_F(CardBoxes, EveryWayOfClosingTheEditWindowWritesBackIntoItsBox) {
    frmContacts& w = openOn({{"LastName", "BROWN"}});
    QLineEdit* caption = w.txtCaption[0];
    const struct {
        const char* name;
        // A plain function pointer is enough, since the lambdas capture nothing.
        void (*close)(frmProgramEdit&);
    } ways[] = {
        {"close box", [](frmProgramEdit& e) { e.close(); }},
        {"double-click",
         [](frmProgramEdit& e) { QTest::mouseDClick(e.txtEdit->viewport(), Qt::LeftButton); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        caption->setText("Beach");
        // The window takes the caption's text when it is constructed, so the caption has to be set
        // first.
        frmProgramEdit edit(caption, &w);
        EXPECT_EQ(edit.windowTitle(), " Enlarged Edit Feature");
        EXPECT_EQ(edit.txtEdit->toPlainText(), "Beach");
        edit.show();
        // The text differs for each way of closing, so a match shows that this very window wrote
        // back.
        edit.txtEdit->setPlainText(QStringLiteral("Beach at dawn, ") + way.name);
        way.close(edit);
        EXPECT_FALSE(edit.isVisible());
        EXPECT_EQ(caption->text(), QStringLiteral("Beach at dawn, ") + way.name);
    }
}

} // namespace
