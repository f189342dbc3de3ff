// The address and phone card over a small contacts file: the information
// rows of a contact, the print list of at most 20 entries, the hand-off to
// the contacts program, and the pocket card printout.

#include "tests/programs/reminder/reports/ReportsFixture.h"

#include "platform/forms/CheckedListView.h"
#include "platform/forms/Twips.h"
#include "platform/services/SuiteInstance.h"
#include "programs/reminder/CategorySwitch.h"
#include "programs/reminder/frmInformation.h"
#include "programs/reminder/organiser/frmInfoCard.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/RichTextBox.h"
#include "shared/pictures/PictureAlbum.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QtEndian>

#include <cstring>

namespace {

using ContactFields = std::vector<std::pair<const char*, dao::Value>>;

// The members are public because the fill functions in cardCases() call them from outside the
// class.
class InfoCard : public HubReportTest {
public:
    // Starts each test with an empty contacts table and resets the globals that the hand-off to
    // the contacts program reads or writes, so neither rows nor state carry over.
    InfoCard() {
        create(SuiteFile::Contacts);
        add(SuiteFile::Contacts, "DELETE FROM [Contacts]");
        CurrentRecordID = 0;
        RecordKind.clear();
        ModuleListSQL.clear();
    }

    // Inserts one contact, with one placeholder for each column. A single Birthday field gives
    // "([SORTNAME],[Birthday]) VALUES (?,?)". Column names go into the SQL text as they are and
    // must match the table, while the values are bound.
    void addContact(const QString& sortName, const ContactFields& fields = {}) {
        QStringList names{"SORTNAME"};
        dao::Params values{sortName};
        for (const auto& [name, value] : fields) {
            names << QLatin1String(name);
            values.push_back(value);
        }
        add(SuiteFile::Contacts,
            "INSERT INTO [Contacts] ([" + names.join("],[") + "]) VALUES (" +
                QStringList(QList<QString>(names.size(), "?")).join(",") + ")",
            values);
    }
    // The fixture of the card: every rule of the information rows.
    void addFixtureContacts() {
        // Neither this contact nor the next may reach the name list: one is marked invisible, the
        // other has a blank sort name.
        addContact("Invisible, Ivy", {{"Invisible", true}});
        addContact("", {{"HomeTelephoneNumber", "000"}});
        // Home 2 repeats 111 and is dropped, and the other number joins both lines, giving "111 OR
        // 999" and "222 OR 333 OR 999". Private is true, so the fax row takes the home fax, 444.
        // The birthday is one of the stored empty dates and gets no row. There is no second
        // address, yet the third keeps its number as "EMAIL - 3".
        addContact("Brown, Anna", {{"HomeAddressStreet", "1 High St"},
                                   {"HomeAddressCity", "Springfield"},
                                   {"HomeAddressState", "VIC"},
                                   {"HomeAddressPostalCode", "3000"},
                                   {"HomeAddressCountry", "Australia"},
                                   {"Birthday", "01/01/1900"},
                                   {"HomeTelephoneNumber", "111"},
                                   {"Home2TelephoneNumber", "111"},
                                   {"OtherTelephoneNumber", "999"},
                                   {"BusinessTelephoneNumber", "222"},
                                   {"Business2TelephoneNumber", "333"},
                                   {"Private", true},
                                   {"HomeFaxNumber", "444"},
                                   {"BusinessFaxNumber", "555"},
                                   {"MobileTelephoneNumber", "0400"},
                                   {"Email1Address", "anna@example.com"},
                                   {"Email3Address", "anna3@example.com"}});
        // The counterpart to Brown: without a main home number, 777 gives no HOME row and 888
        // shows under WORK alone. Private is false, so the fax is the business one, 555. The year
        // 4501 is the other empty date.
        addContact("Clark, Bob", {{"Birthday", "01/01/4501"},
                                  {"Home2TelephoneNumber", "777"},
                                  {"OtherTelephoneNumber", "888"},
                                  {"BusinessTelephoneNumber", "222"},
                                  {"Private", false},
                                  {"HomeFaxNumber", "444"},
                                  {"BusinessFaxNumber", "555"}});
        addContact("Dean, Cara", {{"Birthday", "15/06/1970"}});
    }

    // Gives each row as "label=data", with " (unticked)" added where it applies, so one list
    // comparison covers both the text and the ticks.
    static QStringList rows(const frmInfoCard& w) {
        QStringList texts;
        for (int row = 0; row < w.lvInfo->rowCount(); ++row)
            texts << w.lvInfo->cell(row, 0) + "=" + w.lvInfo->cell(row, 1) +
                         (w.lvInfo->isTicked(row) ? "" : " (unticked)");
        return texts;
    }
    static QStringList names(const QListWidget& list) {
        QStringList texts;
        for (int row = 0; row < list.count(); ++row)
            texts << list.item(row)->text();
        return texts;
    }
    // Selecting an item does not fill the information rows, so ShowContactInformation() is called
    // here as a click would do. A failed ASSERT leaves only this function, and the calling test
    // carries on.
    static void choose(frmInfoCard& w, const QString& name) {
        const auto found = w.lstContacts->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        w.lstContacts->setCurrentItem(found[0]);
        w.ShowContactInformation();
    }
    // Goes through the same Add handler as the button, so the duplicate check and the limit of 20
    // apply here too.
    static void addToList(frmInfoCard& w, const QString& name) {
        choose(w, name);
        w.cmdAdd_Click();
    }
};

TEST_F(InfoCard, TheInformationRowsFollowTheirRules) {
    addFixtureContacts();
    addContact("Evans, Dan", {{"Birthday", "mid June"}});
    addContact("Ford, Eve", {{"Birthday", "1 Jan 1900"}});
    frmInfoCard w;
    EXPECT_EQ(names(*w.lstContacts),
              QStringList({"Brown, Anna", "Clark, Bob", "Dean, Cara", "Evans, Dan", "Ford, Eve"}));
    // Both buttons stay off until a contact has been shown; the loop below turns them on.
    EXPECT_FALSE(w.cmdAdd->isEnabled());
    EXPECT_FALSE(w.cmdContact->isEnabled());
    struct Case {
        const char* name;
        QStringList rows;
    } cases[] = {
        {"Brown, Anna",
         {"STREET=1 High St", "CITY=Springfield", "STATE/PROVINCE=VIC", "ZIPCODE=3000",
          "COUNTRY=Australia", "HOME=111 OR 999", "WORK=222 OR 333 OR 999", "FAX=444",
          "MOBILE=0400", "EMAIL - 1=anna@example.com", "EMAIL - 3=anna3@example.com"}},
        {"Clark, Bob", {"WORK=222 OR 888", "FAX=555"}},
        {"Dean, Cara", {"BIRTHDATE=15/06/1970"}},
        // Only the empty dates as stored are left out; words stay for the user to read.
        {"Evans, Dan", {"BIRTHDATE=mid June"}},
        {"Ford, Eve", {"BIRTHDATE=1 Jan 1900"}},
    };
    for (const Case& c : cases) {
        choose(w, c.name);
        EXPECT_EQ(rows(w), c.rows) << c.name;
    }
    EXPECT_TRUE(w.cmdAdd->isEnabled());
    EXPECT_TRUE(w.cmdContact->isEnabled());
    EXPECT_EQ(w.lvInfo->horizontalHeaderItem(0)->text(), "CATEGORY");
    EXPECT_EQ(w.lvInfo->horizontalHeaderItem(1)->text(), "DATA");
}

TEST_F(InfoCard, KeysOnlySelectWhileAMouseClickShowsTheContact) {
    addFixtureContacts();
    frmInfoCard w;
    w.resize(900, 600);
    w.show();
    w.lstContacts->setFocus();
    // The two presses end on row 1, Clark, with the information rows still empty.
    QTest::keyClick(w.lstContacts, Qt::Key_Down);
    QTest::keyClick(w.lstContacts, Qt::Key_Down);
    EXPECT_EQ(w.lstContacts->currentRow(), 1);
    EXPECT_EQ(w.lvInfo->rowCount(), 0);
    // The item's rectangle is in viewport coordinates, so the click must go to the viewport and
    // not to the list widget.
    const QRect clark = w.lstContacts->visualItemRect(w.lstContacts->item(1));
    // Clark is already the current row, so the rows can only be filled by the click itself, not by
    // a change of selection.
    QTest::mouseClick(w.lstContacts->viewport(), Qt::LeftButton, {}, clark.center());
    EXPECT_EQ(rows(w), QStringList({"WORK=222 OR 888", "FAX=555"}));
}

TEST_F(InfoCard, AddTakesTheTickedRowsOnceAndShowsTheEntry) {
    addFixtureContacts();
    frmInfoCard w;
    choose(w, "Brown, Anna");
    // Row numbers follow the order shown: 0 is STREET and 1 is CITY.
    w.lvInfo->setTicked(0, false); // STREET
    w.cmdAdd_Click();
    w.lvInfo->setTicked(1, false); // after Add: the entry keeps CITY
    const CardEntry& anna = w.entry(0);
    EXPECT_EQ(anna[cfName], "Brown, Anna");
    // An unticked row leaves its field in the slot empty, and the text below skips it without a
    // blank line.
    EXPECT_EQ(anna[cfStreet], "");
    EXPECT_EQ(anna[cfCity], "Springfield");
    EXPECT_EQ(anna[cfWork], "222 OR 333 OR 999");
    EXPECT_EQ(w.txtdata->toPlainText(),
              "Brown, Anna\nSpringfield\nVIC\n3000\nAustralia\n111 OR 999\n222 OR 333 OR 999\n444\n"
              "0400\nanna@example.com\nanna3@example.com\n");
    // Add goes off once the contact is taken, while the first entry turns Print on.
    EXPECT_FALSE(w.cmdAdd->isEnabled());
    EXPECT_TRUE(w.cmdPrint->isEnabled());
    EXPECT_EQ(w.lblNum->text(), "1");

    // The same contact again, in another case, is ignored.
    add(SuiteFile::Contacts, "UPDATE [Contacts] SET [SORTNAME]='BROWN, ANNA' WHERE "
                             "[SORTNAME]='Clark, Bob'");
    // The list was filled before the update, so it must be read again before the new spelling can
    // be chosen.
    w.FillContactNames();
    addToList(w, "BROWN, ANNA");
    EXPECT_EQ(names(*w.lstList), QStringList({"Brown, Anna"}));
    // A duplicate is dropped silently, unlike an entry beyond the limit, which brings a message.
    EXPECT_TRUE(dialogs.messages.empty());

    // Clicking the entry selects its contact again, all rows ticked.
    w.lstContacts->setCurrentRow(-1);
    w.lstList->setCurrentRow(0);
    // Setting the row in code raises no mouse event, so the handler is called directly.
    w.lstList_MouseUp();
    EXPECT_EQ(w.lstContacts->currentItem()->text(), "Brown, Anna");
    // The rows are built afresh from the contact, so STREET is ticked again although the entry was
    // added without it.
    EXPECT_FALSE(rows(w).join(",").contains("unticked"));
}

TEST_F(InfoCard, TwentyEntriesAtMostAndRemovalShiftsTheSlots) {
    for (int i = 1; i <= 21; ++i)
        addContact(QStringLiteral("Person %1").arg(i, 2, 10, QChar(u'0')),
                   {{"MobileTelephoneNumber", QStringLiteral("04%1").arg(i)}});
    frmInfoCard w;
    // The first 20 fill the slots; the 21st is refused with the message checked below.
    for (int i = 1; i <= 21; ++i)
        addToList(w, QStringLiteral("Person %1").arg(i, 2, 10, QChar(u'0')));
    ASSERT_EQ(w.lstList->count(), 20);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, "You have reached the maximum of 20 entries");
    EXPECT_FALSE(w.cmdAdd->isEnabled()); // showing a contact with 20 entries keeps Add off

    w.lstList->setCurrentRow(1);
    w.RemoveCardEntry();
    EXPECT_EQ(w.lstList->count(), 19);
    EXPECT_EQ(w.lblNum->text(), "19");
    for (int slot = 0; slot < 19; ++slot) {
        // Row 1, Person 02, was removed. Slot 0 still holds person 1, slot 1 now holds person 3
        // and slot 18 holds person 20.
        const int person = slot < 1 ? slot + 1 : slot + 2;
        EXPECT_EQ(w.entry(slot)[cfName],
                  QStringLiteral("Person %1").arg(person, 2, 10, QChar('0')));
        // The number moves with its name: slot 1 must hold "043" beside "Person 03".
        EXPECT_EQ(w.entry(slot)[cfMobile], QStringLiteral("04%1").arg(person));
    }
    // After the shift the last slot must be cleared, or Person 20 would be held twice.
    EXPECT_EQ(w.entry(19), CardEntry{});
    EXPECT_TRUE(w.cmdAdd->isEnabled());
    EXPECT_TRUE(w.txtdata->toPlainText().isEmpty());

    // Each removal moves the rest up, so row 0 is the next entry until none is left.
    while (w.lstList->count() > 0) {
        w.lstList->setCurrentRow(0);
        w.RemoveCardEntry();
    }
    EXPECT_FALSE(w.cmdPrint->isEnabled());
    // Calling the handler directly bypasses the disabled button, so the handler itself has to do
    // nothing when the list is empty.
    w.cmdPrint_Click();
    EXPECT_EQ(windows.record.modalShows, 0);
}

// Reads single fields of the hand-off record at their byte offsets, which fall on odd positions
// after the text field.
struct HandOffBytes {
    // Reads the eight bytes as a little-endian integer, then copies the bits into a double. This
    // works at any alignment and on any host byte order.
    static double at(const QByteArray& bytes, int offset) {
        const quint64 raw = qFromLittleEndian<quint64>(bytes.constData() + offset);
        double value = 0;
        std::memcpy(&value, &raw, sizeof value);
        return value;
    }
    // Flags are signed 16-bit values in the record: -1 for true, 0 for false.
    static short shortAt(const QByteArray& bytes, int offset) {
        return qFromLittleEndian<qint16>(bytes.constData() + offset);
    }
};

TEST_F(InfoCard, ContactWritesTheHandOffAndStartsTheContactsProgram) {
    addFixtureContacts();
    setting("PlaySound", "True");
    ModuleListSQL["P"] = {"SELECT * FROM [Contacts] ORDER BY [SORTNAME]", {}};
    // An empty file with the execute bit is enough, because the launcher records the start and
    // runs nothing.
    QFile program(folder_.file("VelmoContacts"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Must exist before the click, since it collects the start request that the assertions read.
    RecordingLauncher launcher;
    frmInfoCard w;
    w.setGeometry(100, 50, 800, 600);
    choose(w, "Clark, Bob");
    w.cmdContact_Click();

    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].program, folder_.file("VelmoContacts"));
    EXPECT_EQ(RecordKind, "P");
    EXPECT_EQ(CurrentRecordID, int(GetContactIdNum("Clark, Bob")));
    EXPECT_GT(CurrentRecordID, 0);
    QFile contacts(folder_.file("Contacts.set"));
    ASSERT_TRUE(contacts.open(QIODevice::ReadOnly));
    // Neither the group nor others may read the file.
    EXPECT_EQ(contacts.permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    const QByteArray bytes = contacts.readAll();
    // Five doubles fill bytes 0 to 39, the query text takes 255 bytes from 40 to 294, and the two
    // flags follow at 295 and 297. The total length is checked as well, because the reader depends
    // on fixed offsets.
    ASSERT_EQ(bytes.size(), 302);
    // The position and size handed over include the window frame, so geometry() would give other
    // numbers.
    const QRect frame = w.frameGeometry();
    EXPECT_EQ(HandOffBytes::at(bytes, 0), CurrentRecordID);
    // The order is top, left, height, width, all converted from pixels to twips.
    EXPECT_EQ(HandOffBytes::at(bytes, 8), pixelsToTwips(frame.top()));
    EXPECT_EQ(HandOffBytes::at(bytes, 16), pixelsToTwips(frame.left()));
    EXPECT_EQ(HandOffBytes::at(bytes, 24), pixelsToTwips(frame.height()));
    EXPECT_EQ(HandOffBytes::at(bytes, 32), pixelsToTwips(frame.width()));
    // The text field has a fixed width, so its padding is trimmed before comparing.
    EXPECT_EQ(bytes.mid(40, 255).trimmed(), "SELECT * FROM [Contacts] ORDER BY [SORTNAME]");
    EXPECT_EQ(HandOffBytes::shortAt(bytes, 295), 0);  // not a new record
    EXPECT_EQ(HandOffBytes::shortAt(bytes, 297), -1); // sounds on
    QFile roruz(folder_.file("Roruz.set"));
    ASSERT_TRUE(roruz.open(QIODevice::ReadOnly));
    EXPECT_EQ(roruz.readAll(), bytes); // the record the contacts program reads
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(rows(w), QStringList({"WORK=222 OR 888", "FAX=555"}));
}

TEST_F(InfoCard, AMissingContactsProgramIsReported) {
    addFixtureContacts();
    RecordingLauncher launcher;
    frmInfoCard w;
    // No program file is created in this test, which is what makes the start fail.
    w.cmdContact_Click(); // no contact chosen: the record carries 0
    EXPECT_TRUE(launcher.started.empty());
    EXPECT_EQ(CurrentRecordID, 0);
    EXPECT_EQ(messageTexts(),
              std::vector<QString>({"Velmo Contacts was not found in the program folder"}));
}

TEST_F(InfoCard, ARunningContactsProgramIsNotStartedAgain) {
    addFixtureContacts();
    // Holds the program's instance name for the whole test, so the window finds it taken.
    SuiteInstance running("VelmoContacts");
    ASSERT_EQ(running.claim(), SuiteInstance::Claim::Claimed);
    RecordingLauncher launcher;
    frmInfoCard w;
    choose(w, "Dean, Cara");
    w.cmdContact_Click();
    EXPECT_TRUE(launcher.started.empty());
    // The program file is absent here too, yet this is the only message, so the running check
    // comes before the search for the file.
    EXPECT_EQ(messageTexts(), std::vector<QString>({"Velmo Contacts is already running"}));
    // The hand-off record is written even though nothing is started.
    EXPECT_TRUE(QFile::exists(folder_.file("Contacts.set")));
}

TEST_F(InfoCard, AnUnreadableContactsFileLeavesAUsableWindow) {
    // The valid file is replaced by 4096 bytes that are no database, at the path the window opens.
    QFile::remove(ContactsDBPath);
    QFile garbage(ContactsDBPath);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();
    frmInfoCard w;
    EXPECT_EQ(w.lstContacts->count(), 0);
    // The failure is reported once, while the window is built.
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // An ID of 0 stands for a contact that could not be found, here because the file cannot be
    // read.
    EXPECT_EQ(GetContactIdNum("Anyone"), 0);
    w.ShowContactInformation();
    EXPECT_EQ(w.lvInfo->rowCount(), 0);
}

TEST_F(InfoCard, TheFeatureNoteShowsItsRichText) {
    frmInfoCard w;
    w.cmdInfo_Click();
    // The note is still open when the handler returns and is found as a child of the card window.
    frmInformation* note = w.findChild<frmInformation*>();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->windowTitle(), "Velmo Reminder Pro Feature");
    const QString text = note->txtInfo->toPlainText();
    EXPECT_TRUE(text.startsWith("ADDRESS AND PHONE CARD PRINTOUT")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("You should not ever forget an address or phone number again!"))
        << text.toStdString();
    note->close();
}

// ---- the pocket card ----

struct CardCase {
    // Serves both as the name of the golden script and as the suffix of the test name.
    const char* name;
    // Runs after the window is built, so each fill adds its contacts and then calls
    // FillContactNames() to bring them into the list.
    std::function<void(InfoCard&, frmInfoCard&)> fill;
    // Fragments the script must contain in addition to matching the golden file, so these points
    // hold even if that file is replaced.
    std::vector<QString> expectedLines;
};

std::vector<CardCase> cardCases() {
    return {
        {"CardNameOnly",
         [](InfoCard& t, frmInfoCard& w) {
             // With nothing but a name the card is one line high: the box runs from 120 to 319,
             // which is the 199 of its side lines, and from 200 to 5000 across.
             t.addContact("Solo, Sam");
             w.FillContactNames();
             InfoCard::addToList(w, "Solo, Sam");
         },
         {"LINE (200,120)-STEP(4800,0),0,\nLPRINT 250,120, \"Solo, Sam\"\n"
          "LINE (200,319)-STEP(4800,0),0,\nFONTBOLD = FALSE\nLINE (200,319)-STEP(4800,0),0,\n"
          "LINE (200,120)-STEP(0,199),0,\nLINE (5000,120)-STEP(0,199),0,"}},
        {"CardLongWork",
         [](InfoCard& t, frmInfoCard& w) {
             t.addFixtureContacts();
             // Makes the WORK line too long for the card. The expected line ends after "ask for
             // the", 50 characters in, at a word boundary.
             t.add(SuiteFile::Contacts,
                   "UPDATE [Contacts] SET [Business2TelephoneNumber]='0123456789 extension 4455 "
                   "ask for the front desk' WHERE [SORTNAME]='Brown, Anna'");
             w.FillContactNames();
             InfoCard::addToList(w, "Brown, Anna");
             InfoCard::addToList(w, "Dean, Cara");
         },
         {"\"WORK: 222 OR 0123456789 extension 4455 ask for the\"", "\"BIRTHDAY: 15/06/1970\""}},
        {"CardPageBreaks",
         [](InfoCard& t, frmInfoCard& w) {
             // Entries of 13 lines and one of 6: the fifth entry would start
             // with fewer than 6 of the 50 lines left and moves to a new
             // page; the eighth starts with 11 left and runs over.
             const QStringList names = {"Full 01", "Full 02", "Full 03", "Mid 04",
                                        "Full 05", "Full 06", "Full 07", "Full 08"};
             // Three full entries and the short one use 3 * 13 + 6 = 45 lines, leaving 5, so Full
             // 05 opens a page. Full 05 to 07 use 39 of that page and leave 11. Full 08 prints its
             // name through its first email there, and its 12th line, the second email, starts the
             // next page.
             for (const QString& name : names) {
                 ContactFields fields = {{"HomeAddressStreet", QString("Street " + name.right(2))},
                                         {"HomeAddressCity", "City"},
                                         {"HomeAddressState", "State"},
                                         {"HomeAddressCountry", "Country"},
                                         {"HomeTelephoneNumber", "111"}};
                 // The shared fields give 6 lines with the name; these seven bring the entry to
                 // 13.
                 if (name.startsWith("Full"))
                     fields.insert(fields.end(), {{"BusinessTelephoneNumber", "222"},
                                                  {"BusinessFaxNumber", "333"},
                                                  {"MobileTelephoneNumber", "444"},
                                                  {"Birthday", "02/03/1980"},
                                                  {"Email1Address", "a@example.com"},
                                                  {"Email2Address", "b@example.com"},
                                                  {"Email3Address", "c@example.com"}});
                 t.addContact(name, fields);
             }
             w.FillContactNames();
             for (const QString& name : names)
                 InfoCard::addToList(w, name);
         },
         {"FONTBOLD = TRUE\nLINE (200,8504)-STEP(4800,0),0,\nLINE (200,120)-STEP(0,8384),0,\n"
          "LINE (5000,120)-STEP(0,8384),0,\nNEWPAGE\nLINE (200,120)-STEP(4800,0),0,\n"
          "LPRINT 250,120, \"Full 05\"",
          "NEWPAGE\nLPRINT 250,100, \"EMAIL: b@example.com\""}},
    };
}

class CardGolden : public InfoCard, public ::testing::WithParamInterface<CardCase> {};

// Prints one case and compares the whole script with its golden file, then looks for the
// fragments.
TEST_P(CardGolden, MatchesTheGoldenScript) {
    const CardCase& c = GetParam();
    // The window must exist before the fill, which works on its lists.
    frmInfoCard w;
    c.fill(*this, w);
    w.cmdPrint_Click();
    EXPECT_EQ(windows.record.modalShows, 1);
    const QStringList body = scriptBody();
    EXPECT_EQ(body.join(QLatin1Char('\n')).toStdString(),
              golden(QLatin1String(c.name)).join(QLatin1Char('\n')).toStdString());
    for (const QString& line : c.expectedLines)
        EXPECT_TRUE(body.join('\n').contains(line)) << line.toStdString();
}

// GoogleTest takes letters, digits and underscores in these names and needs them unique, so a new
// case needs a name of that kind.
INSTANTIATE_TEST_SUITE_P(Printouts, CardGolden, ::testing::ValuesIn(cardCases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
