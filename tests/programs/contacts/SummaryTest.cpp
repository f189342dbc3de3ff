/*
 * Checks the summary text of a contact, the info panel that shows it, and what the contacts window
 * takes from its settings when it starts. The rule tests need no window: ContactSummaryRuns builds
 * the runs from a ContactDetails, and MarkedRuns turns them into one marked string that a table
 * row can spell out. The panel tests store their contacts first and then call open(), since the
 * window shows what it finds when it opens. They then drive the real widgets and compare what is
 * displayed. The start tests write their settings before open() for the same reason, and the two
 * that loop over a table remove the settings file first, so no row inherits keys from the one
 * before.
 */
#include "tests/programs/contacts/ContactsFixture.h"
#include "tests/programs/contacts/DetailsTextMarks.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/FlatTreeView.h"
#include "programs/contacts/frmContacts.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/frmModuleInformation.h"
#include "shared/template/AlbumPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <functional>

namespace {

using Fill = std::function<void(ContactDetails&)>;

// One row of the summary table. In expected, a bar stands where the panel starts a new line, and
// the marks in angle brackets show where the style changes: N for the name, A for the address, L
// for a label and V for a value.
struct SummaryCase {
    const char* what;
    Fill fill;
    const char* expected;
};

// Runs fill after the names are set, so a row can replace them as well as add to them. The private
// flag is not touched here; a row about a business has to set isPrivate to false itself.
ContactDetails privateContact(const Fill& fill) {
    ContactDetails contact;
    contact.firstName = "Ann";
    contact.surname = "ADAMS";
    fill(contact);
    return contact;
}

// Pairs each contact with its complete marked text, so a missing line, a wrong order and a wrong
// style all fail the same comparison.
TEST(ContactSummaryRuns, FollowTheAddressNumbersAndBirthdayRules) {
    const SummaryCase cases[] = {
        {"name only", [](ContactDetails&) {}, "<N>Ann ADAMS"},
        {"no first or surname: the full name",
         [](ContactDetails& c) {
             // The first name is a space, not nothing, so the fallback to the full name must judge
             // the trimmed text. The full name is trimmed too: " ADAMS, Ann " comes out as "ADAMS,
             // Ann".
             c.firstName = " ";
             c.surname = "";
             c.fullName = " ADAMS, Ann ";
         },
         "<N>ADAMS, Ann"},
        {"the whole home address",
         [](ContactDetails& c) {
             // The stored spaces are dropped and the summary adds one of its own in front of the
             // line, so " 1 Main St " appears as "| 1 Main St" with nothing after the last letter.
             c.street = " 1 Main St ";
             c.city = "SYDNEY";
             c.state = "NSW";
             c.postalCode = "2000";
             c.country = "AUSTRALIA";
         },
         "<N>Ann ADAMS<A>| 1 Main St| SYDNEY| NSW, 2000| AUSTRALIA"},
        {"a state without a postal code", [](ContactDetails& c) { c.state = "NSW"; },
         "<N>Ann ADAMS<A>| NSW"},
        {"a postal code without a state", [](ContactDetails& c) { c.postalCode = "2000"; },
         "<N>Ann ADAMS<A>| , 2000"},
        {"a business's postal code alone is not summarised",
         [](ContactDetails& c) {
             // With a business the postal code does not count as address text, so no address part
             // is begun for it. The private row above with a postal code alone does get its line.
             c.isPrivate = false;
             c.postalCode = "6000";
         },
         "<N>Ann ADAMS"},
        {"a business: no postal code and no birthday",
         [](ContactDetails& c) {
             // The same state and postal code would give "NSW, 2000" style text for a private
             // contact; for a business the line is just "WA". The birthday is a valid date, so it
             // is the kind of contact that keeps it out.
             c.isPrivate = false;
             c.street = "9 Quay";
             c.city = "PERTH";
             c.state = "WA";
             c.postalCode = "6000";
             c.country = "AUSTRALIA";
             c.birthday = "10/03/2000";
         },
         "<N>Ann ADAMS<A>| 9 Quay| PERTH| WA| AUSTRALIA"},
        {"numbers, each label on its own line",
         [](ContactDetails& c) {
             // The values follow in the fixed order home, mobile, fax, and each label closes its
             // line before the value starts on the next one.
             c.homePhone = "02 1111";
             c.mobilePhone = "0400 222";
             c.fax = "02 3333";
         },
         "<N>Ann ADAMS<L>| HOME: |<V> 02 1111<L>| MOBILE: |<V> 0400 222<L>| FAX: |<V> 02 3333"},
        {"two work numbers",
         [](ContactDetails& c) {
             // Both numbers share one WORK label. The label hangs on workPhone, which is why the
             // next row, with workPhone2 alone, shows neither label nor number.
             c.workPhone = "02 4444";
             c.workPhone2 = "02 5555";
         },
         "<N>Ann ADAMS<L>| WORK: |<V> 02 4444| 02 5555"},
        {"a second work number alone is not shown",
         [](ContactDetails& c) { c.workPhone2 = "02 5555"; }, "<N>Ann ADAMS"},
        {"a birthday that is a date", [](ContactDetails& c) { c.birthday = "10/03/2000"; },
         "<N>Ann ADAMS<L>| BIRTHDAY: |<V> 10/03/2000"},
        {"the empty date", [](ContactDetails& c) { c.birthday = "01/01/1900"; }, "<N>Ann ADAMS"},
        {"Outlook's empty date", [](ContactDetails& c) { c.birthday = "01/01/4501"; },
         "<N>Ann ADAMS"},
        {"Outlook's empty date, short", [](ContactDetails& c) { c.birthday = "1/1/4501"; },
         "<N>Ann ADAMS"},
        {"a birthday that is no date", [](ContactDetails& c) { c.birthday = "soon"; },
         "<N>Ann ADAMS"},
        {"a second e-mail alone: no label, in the address's blue",
         [](ContactDetails& c) { c.email2 = "ann@x.org"; }, "<N>Ann ADAMS<A>| ann@x.org"},
        {"e-mail addresses after an entry: black, one label",
         [](ContactDetails& c) {
             // The first address brings the EMAIL label and the other two continue in its value
             // style without a label of their own. In the row above there is no email1, so email2
             // stays in the address style.
             c.email1 = "a@x.org";
             c.email2 = "b@x.org";
             c.email3 = "c@x.org";
             c.webpage = "www.x.org";
         },
         "<N>Ann ADAMS<L>| EMAIL: |<V> a@x.org| b@x.org| c@x.org<L>| WEB: |<V> www.x.org"},
    };
    // The row's description goes into the failure message, because the line number is the same for
    // the whole table.
    for (const SummaryCase& c : cases)
        EXPECT_EQ(MarkedRuns(ContactSummaryRuns(privateContact(c.fill))), c.expected) << c.what;
}

// Checks which stored field feeds which member, and that the private flag switches address and fax
// together between the home and the business fields.
TEST(ContactDetailsCollected, TakeTheAddressAndFaxOfTheContactsKind) {
    // Answers a field's name with the name itself, so each member ends up holding the name of the
    // field it was read from and no database is needed.
    const auto field = [](const QString& name) { return name; };
    const ContactDetails home = CollectContactDetails(true, field);
    EXPECT_EQ(home.street, "HomeAddressStreet");
    EXPECT_EQ(home.postalCode, "HomeAddressPostalCode");
    EXPECT_EQ(home.fax, "HomeFaxNumber");
    const ContactDetails business = CollectContactDetails(false, field);
    EXPECT_EQ(business.country, "BusinessAddressCountry");
    EXPECT_EQ(business.fax, "BusinessFaxNumber");
    // Name and birthday fields do not depend on the kind of contact. The birthday is still
    // collected for a business; leaving it out is the work of ContactSummaryRuns.
    EXPECT_EQ(business.surname, "LastName");
    EXPECT_EQ(business.birthday, "Birthday");
}

// Adds a way to read the colour of a piece of text from a rich text box, for the panel tests
// below.
class ContactsInfoPanel : public ContactsWindowFixture {
protected:
    // The cursor that find returns has the match selected and stands at its end, so the format
    // read is that of the last matched character.
    QColor colourAt(const QTextEdit* box, const QString& text) const {
        QTextCursor found = box->document()->find(text);
        return found.charFormat().foreground().color();
    }
};

// Follows the summary through three states: the contact shown at opening, another one reached by a
// move, and edits that are still only in the boxes.
TEST_F(ContactsInfoPanel, TheSummaryFollowsTheContactAndItsUnsavedEdits) {
    // Private is not given, and the contact is summarised as a private one: home street, postal
    // code and birthday appear. Without a state the postal code line reads " , 2000".
    addContact({{"SORTNAME", "ADAMS, Ann"},
                {"FirstName", "Ann"},
                {"LastName", "ADAMS"},
                {"HomeAddressStreet", "1 Main St"},
                {"HomeAddressPostalCode", "2000"},
                {"Birthday", "10/03/2000"},
                {"Email2Address", "ann@x.org"}});
    // The birthday and the home fax are there to be ignored. A business shows its own fax, 08
    // 1111, and not 08 9999.
    const auto bo = addContact({{"SORTNAME", "BAKER PTY"},
                                {"Private", false},
                                {"CompanyName", "BAKER PTY"},
                                {"Fullname", "BAKER PTY"},
                                {"BusinessAddressState", "WA"},
                                {"Birthday", "10/03/2000"},
                                {"BusinessFaxNumber", "08 1111"},
                                {"HomeFaxNumber", "08 9999"}});
    frmContacts& w = open();
    EXPECT_EQ(w.rtbInfo->toPlainText(),
              "Ann ADAMS\n 1 Main St\n , 2000\n BIRTHDAY: \n 10/03/2000\n ann@x.org");
    EXPECT_EQ(colourAt(w.rtbInfo, "Ann ADAMS"), QColor(Qt::black));
    EXPECT_TRUE(w.rtbInfo->document()->find("Ann ADAMS").charFormat().font().bold());
    EXPECT_EQ(colourAt(w.rtbInfo, "1 Main St"), QColor(Qt::blue));
    EXPECT_EQ(colourAt(w.rtbInfo, "BIRTHDAY"), QColor(Qt::red));
    // Here the second e-mail address follows the birthday and so continues in black; with no entry
    // before it, it would take the blue of the address.
    EXPECT_EQ(colourAt(w.rtbInfo, "ann@x.org"), QColor(Qt::black));
    // characterCount includes the closing paragraph mark, so one less is the last position a
    // cursor can take: the end of the text.
    EXPECT_EQ(w.rtbInfo->textCursor().position(), w.rtbInfo->document()->characterCount() - 1);

    // The move alone must refresh the panel; ShowContactSummary is not called for it.
    ASSERT_TRUE(w.dtaContactsData->FindFirst("ID=?", {dao::Value(bo)}));
    EXPECT_EQ(w.rtbInfo->toPlainText(), "BAKER PTY\n WA\n FAX: \n 08 1111");
    w.txtSurname->setText("");
    w.txtFirstName->setText("");
    static_cast<QLineEdit*>(w.fieldBox("BusinessTelephoneNumber"))->setText("08 2222");
    // The edits have not been saved, so the new number can only come from the boxes. WORK is
    // placed before FAX although it was entered later.
    w.ShowContactSummary();
    EXPECT_EQ(w.rtbInfo->toPlainText(), "BAKER PTY\n WA\n WORK: \n 08 2222\n FAX: \n 08 1111");
}

// Walks through the tabs and checks that the panel of each is on view, then calls ShowInfo
// directly with numbers that do not match the current tab.
TEST_F(ContactsInfoPanel, EachPageShowsItsPanelAndThePicturesPageTurnsNewIntoPics) {
    addContact({{"SORTNAME", "ADAMS, Ann"}});
    frmContacts& w = open();
    EXPECT_TRUE(w.panPrivate->isVisible());
    EXPECT_TRUE(w.lblSortname->isVisible());
    // Tab 0, the first page, is checked above by its own panel and the sort name label, which the
    // pages listed here hide.
    const std::pair<int, QWidget*> pages[] = {
        {1, w.panAddress}, {2, w.panEmail},    {3, w.panPhone}, {4, w.panDates},
        {5, w.panOther},   {6, w.picPictures}, {7, w.txtNotes}};
    for (const auto& [tab, shown] : pages) {
        w.SSTab1->setCurrentIndex(tab);
        EXPECT_TRUE(shown->isVisible()) << tab;
        // isVisibleTo asks whether the label would show if the window did, so the result does not
        // depend on the state of the window itself.
        EXPECT_FALSE(w.lblSortname->isVisibleTo(&w)) << tab;
        const bool pictures = tab == 6;
        EXPECT_EQ(w.cmdNew->text(), pictures ? "Pics" : "New") << tab;
        EXPECT_EQ(w.cmdNew->toolTip(), pictures ? " Add more pictures " : " New Record ") << tab;
    }
    // Asked for a page whose tab is not on view, no page shows over another.
    w.SSTab1->setCurrentIndex(0);
    // ShowInfo counts from one while the tabs count from zero: 7 means the pictures page, which is
    // tab 6. The button follows the number asked for, the panel follows the tab.
    w.ShowInfo(7);
    EXPECT_EQ(w.cmdNew->text(), "Pics");
    EXPECT_FALSE(w.picPictures->isVisible());
    w.ShowInfo(9);
    EXPECT_EQ(w.cmdNew->text(), "New");
}

TEST_F(ContactsInfoPanel, ThePointerOnAPageOrThePictureClosesTheCategoryList) {
    QTemporaryDir pictures;
    const QString photo = pictures.filePath(QStringLiteral("ann.jpg"));
    // A real JPEG file is written so that the contact's FILENAME leads to a picture that can be
    // loaded.
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.save(photo, "JPG");
    addContact({{"SORTNAME", "ADAMS, Ann"}, {"Category", "Friends"}, {"FILENAME", photo}});
    frmContacts& w = open();
    for (QWidget* area :
         {static_cast<QWidget*>(w.picImage), static_cast<QWidget*>(w.fraPrivate), w.panPrivate}) {
        w.lstCategories->setVisible(true);
        // The pointer over the tree must leave the list open. The move also takes it away from the
        // area tested in the round before, so the next move enters the new area from outside.
        QTest::mouseMove(w.TreeView->viewport(), QPoint(5, 5));
        EXPECT_TRUE(w.lstCategories->isVisible());
        QTest::mouseMove(area, QPoint(2, 2));
        EXPECT_FALSE(w.lstCategories->isVisible()) << area->objectName().toStdString();
    }
    // The focus the refilled tree passes on leaves the list open; the user's
    // click elsewhere closes it.
    w.lstCategories->setVisible(true);
    // The event is sent straight to the list, so its reason is the one thing that differs between
    // this case and the click below.
    QFocusEvent passedOn(QEvent::FocusOut, Qt::OtherFocusReason);
    QApplication::sendEvent(w.lstCategories, &passedOn);
    EXPECT_TRUE(w.lstCategories->isVisible());
    QFocusEvent clickedAway(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(w.lstCategories, &clickedAway);
    EXPECT_FALSE(w.lstCategories->isVisible());
}

TEST_F(ContactsInfoPanel, InfoShowsTheHelpFileOrNothingWhenItIsMissing) {
    addContact({{"SORTNAME", "ADAMS, Ann"}});
    frmContacts& w = open();
    QString shown;
    bool opened = false;
    bool startsAtTop = false;
    // The viewer is modal and click() does not return while it is open, so the reading and closing
    // must come from a timer that fires inside the viewer's own event loop.
    const auto readAndClose = [&] {
        if (auto* viewer = qobject_cast<frmModuleInformation*>(QApplication::activeModalWidget())) {
            opened = true;
            shown = viewer->txtInfo->toPlainText().trimmed();
            startsAtTop = viewer->txtInfo->textCursor().position() == 0;
            viewer->close();
        }
    };
    QTimer::singleShot(0, readAndClose);
    w.cmdInfo->click();
    // With no help file no viewer runs an event loop, so the timer is still waiting after the
    // click. It has to fire here, or it would be left over for the second half of the test.
    QApplication::processEvents();
    EXPECT_FALSE(opened);

    QFile help(folder_.file("infocontacts.rtf"));
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    // In RTF the group in braces makes "Contacts" bold, and the paragraph end adds a line break
    // that trimmed() removes, which leaves "Contacts help".
    help.write("{\\rtf1\\ansi {\\b Contacts} help\\par}");
    // Closing writes the buffered text to disk before the viewer reads the file.
    help.close();
    QTimer::singleShot(0, readAndClose);
    w.cmdInfo->click();
    EXPECT_TRUE(opened);
    EXPECT_EQ(shown, "Contacts help");
    EXPECT_TRUE(startsAtTop);
}

class ContactsStartTimer : public ContactsWindowFixture {
protected:
    // Adds the contact before the test body runs, so it is stored by the time a test opens the
    // window.
    ContactsStartTimer() { addContact({{"SORTNAME", "ADAMS, Ann"}}); }
    // Leaves AutoEmail off whatever the test did with it.
    ~ContactsStartTimer() override { AutoEmail = false; }
};

TEST_F(ContactsStartTimer, OnlyOutlookItselfIsDrivenAndPromptsWhenAsked) {
    // The client name must match "Outlook" exactly, including case: "outlook" and "Outlook
    // Express" do not count. For Outlook the prompt stays on unless the setting clearly says no,
    // so a missing key and "maybe" both give true, while "False" and "0" give false. Without
    // Outlook even "True" leaves it off.
    const struct {
        const char* client;
        const char* prompt; // nullptr: no key
        bool outlook;
        bool promptOn;
    } cases[] = {
        {"Outlook", nullptr, true, true},  {"Outlook", "False", true, false},
        {"Outlook", "0", true, false},     {"Outlook", "maybe", true, true},
        {"outlook", "True", false, false}, {"Outlook Express", "True", false, false},
        {"", "True", false, false},
    };
    for (const auto& c : cases) {
        // Keys of the previous row would otherwise survive where the current row sets none.
        QFile::remove(SettingsFilePath);
        setting("EmailClient", c.client);
        if (c.prompt)
            setting("OutlookPrompt", c.prompt);
        frmContacts& w = open();
        EXPECT_EQ(w.UsesOutlook, c.outlook) << c.client;
        EXPECT_EQ(w.OutlookPromptOn, c.promptOn) << c.client << " " << (c.prompt ? c.prompt : "");
        EXPECT_EQ(w.cmdOutlook->isVisibleTo(&w), c.outlook) << c.client;
        window_->ContactsDb.Close();
    }
}

TEST_F(ContactsStartTimer, TheTreeTakesItsFontAndPicturesFromTheSettings) {
    // A null pointer means that the key is not written. The first row therefore shows the
    // defaults: Arial, 9 points, not bold, no pictures. A size that is no number ("big") or is
    // negative ("-4") falls back to 9, while "true", "yes" and "-1" all count as bold.
    const struct {
        const char* name;
        const char* size;
        const char* bold;
        const char* graphics;
        const char* family;
        double points;
        bool isBold;
        bool pictures;
    } cases[] = {
        {nullptr, nullptr, nullptr, nullptr, "Arial", 9, false, false},
        {"Courier New", "12", "true", "1", "Courier New", 12, true, true},
        {"Arial", "big", "yes", "TRUE", "Arial", 9, true, true},
        {"Arial", "-4", "-1", "0", "Arial", 9, true, false},
    };
    for (const auto& c : cases) {
        QFile::remove(SettingsFilePath);
        const std::pair<const char*, const char*> keys[] = {{"ContactsListFontName", c.name},
                                                            {"ContactsListFontSize", c.size},
                                                            {"ContactsListFontBold", c.bold},
                                                            {"ContactsListGraphics", c.graphics}};
        for (const auto& [key, value] : keys)
            if (value)
                setting(key, value);
        frmContacts& w = open();
        const QFont font = w.TreeView->font();
        EXPECT_EQ(font.family(), c.family) << c.family;
        EXPECT_EQ(font.pointSizeF(), c.points) << (c.size ? c.size : "");
        EXPECT_EQ(font.bold(), c.isBold) << (c.bold ? c.bold : "");
        bool anyPicture = false;
        // One node with a picture is enough to show that pictures are on; with graphics off no
        // node may have one.
        for (int i = 0; i < w.TreeView->nodeCount(); ++i)
            anyPicture |= !w.TreeView->nodePicture(i).isNull();
        EXPECT_EQ(anyPicture, c.pictures) << (c.graphics ? c.graphics : "");
        window_->ContactsDb.Close();
    }
}

// Sets the switch before open() in both rounds and expects the boxes to be enabled or disabled to
// match it.
TEST_F(ContactsStartTimer, TheAutomaticEmailBoxesFollowTheSwitch) {
    for (const bool on : {true, false}) {
        AutoEmail = on;
        frmContacts& w = open();
        for (QCheckBox* box : w.chkAutoEmail)
            EXPECT_EQ(box->isEnabled(), on);
        window_->ContactsDb.Close();
    }
}

} // namespace
