/*
 * Ticks and unticks the birthday and anniversary lines on the window's Dates page and checks the
 * rows this adds, changes or removes in the EVENTS table of the main database. A test stores a
 * contact and perhaps some event rows, calls openOn() to bring that contact to the page, works the
 * boxes with click(), and reads the table again through events() or count(). The window and the
 * tests share program-wide values: DataPath, BirthdayFormat, AlarmSoundFile and HandOffRecord.
 * Sounds are recorded, so a refusal can be told by its beep and an added event by its alarm. The
 * last test runs the program's start instead and checks where the alarm sound comes from.
 */
#include "tests/programs/contacts/ContactsFixture.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "programs/contacts/frmContacts.h"
#include "programs/contacts/frmContactsStart.h"
#include "tests/support/RecordingSounds.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

// The Dates page of one contact over a fixture VELMO.MDB, the sounds and
// the beeps recorded.
class ContactEvents : public ContactsWindowFixture {
protected:
    // A known alarm file and name format, so that alarms() has a name to count and the expected
    // event texts are fixed. A test that wants another format sets it before opening the window.
    ContactEvents() {
        AlarmSoundFile = folder_.file("alarm.wav");
        BirthdayFormat = "Lastname, Firstname/s";
    }
    // ContactsFixture puts the saved BirthdayFormat back after this, but it does not keep
    // AlarmSoundFile, so that one must be emptied here.
    ~ContactEvents() override {
        AlarmSoundFile.clear();
        BirthdayFormat.clear();
    }

    // Moves to the contact first and turns to page 4, the Dates page, last. The window must be
    // active, because QApplication::focusWidget() gives null without an active window and the
    // focus checks would fail.
    frmContacts& openOn(std::int64_t id) {
        frmContacts& w = open();
        w.dtaContactsData->FindFirst("ID=?", {dao::Value(id)});
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        w.SSTab1->setCurrentIndex(4);
        return w;
    }

    void addEvent(const QString& date, const QString& subject, const QString& event,
                  dao::Value contactId) {
        dao::Database main = dao::DBEngine::OpenDatabase(DataPath);
        // Dates are read day first: "10/03/2000" is 10 March. The text must be a real date, as the
        // parsed value is used unchecked. An empty contactId stores null, which is not the same
        // row as one with 0, and the tests use both.
        main.Execute("INSERT INTO [EVENTS] ([DATE],[SUBJECT],[EVENT],[ContactID]) "
                     "VALUES (?,?,?,?)",
                     {dao::Value(*vb::ParseDate(date)), subject, event, contactId});
        main.Close();
    }

    // The rows of EVENTS as "date|subject|event|contact", oldest first.
    QStringList events() {
        dao::Database main = dao::DBEngine::OpenDatabase(DataPath);
        // Ordered by ID, so rows come as they were added, whatever their dates. A null contact
        // gives an empty last part, and such a row ends in a bar: "1990-06-01|Keep|Me|".
        dao::Recordset rs = main.OpenRecordset(
            "SELECT [DATE],[SUBJECT],[EVENT],[ContactID] FROM [EVENTS] ORDER BY [ID]",
            dao::dbOpenSnapshot);
        QStringList rows;
        for (; !rs.isEOF(); rs.MoveNext())
            rows << QStringLiteral("%1|%2|%3|%4")
                        .arg(rs[0].isNull() ? QString()
                                            : rs[0].toDate().date().toString(Qt::ISODate),
                             rs[1].toString(), rs[2].toString(), rs[3].toString());
        main.Close();
        return rows;
    }

    // Clicks a box on its square, as the user does, so it changes and reports it.
    static void click(QCheckBox* box) {
        QStyleOptionButton option;
        // Gives the style the box's real size and state, from which it works out where the square
        // lies.
        option.initFrom(box);
        const QRect square =
            box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
        QTest::mouseClick(box, Qt::LeftButton, {}, square.center());
    }

    // A beep is recorded without a file name and an alarm under its file. The two counts stay
    // apart because the constructor gives AlarmSoundFile a name.
    int beeps() const { return int(sounds_.played.count(QString())); }
    int alarms() const { return int(sounds_.played.count(AlarmSoundFile)); }

    RecordingSounds sounds_;
};

// The format sets the order of the names, and the stored "brown" and "anna" get their capitals in
// either one. PlaySound -1 plays the alarm on a tick and 0 keeps it silent.
TEST_F(ContactEvents, ATickedBirthdayGivesTheRowTheHubReads) {
    const struct {
        const char* format;
        short playSound;
        const char* event;
        int alarms;
    } cases[] = {
        {"Lastname, Firstname/s", -1, "Brown, Anna", 1},
        {"FIRSTNAME/S LASTNAME", 0, "Anna Brown", 0},
    };
    for (const auto& c : cases) {
        BirthdayFormat = c.format;
        HandOffRecord.PlaySound = c.playSound;
        // The spaces round the picture's path are there to be trimmed, and DOB1EMAIL is what the
        // row's EMAIL column must repeat.
        const auto id = addContact({{"SORTNAME", "BROWN, Anna"},
                                    {"FILENAME", " /pics/anna.jpg "},
                                    {"Email1Address", "anna@example.org"},
                                    {"Birthday", "10/03/2000"},
                                    {"DOBSURNAME", "brown"},
                                    {"DOBOTHERNAME", "anna"},
                                    {"DOB1EMAIL", true}});
        frmContacts& w = openOn(id);
        click(w.chkEventsDOB[0]);
        EXPECT_TRUE(w.chkEventsDOB[0]->isChecked()) << c.format;
        dao::Database main = dao::DBEngine::OpenDatabase(DataPath);
        // Asks by contact because the first case's row is still in the table during the second.
        // That row belongs to another contact, so the new one must get a row of its own.
        dao::Recordset row = main.OpenRecordset("SELECT * FROM [EVENTS] WHERE [ContactID]=?",
                                                dao::dbOpenSnapshot, {dao::Value(id)});
        ASSERT_FALSE(row.isEOF()) << c.format;
        EXPECT_EQ(row["DATE"].toDate().date(), QDate(2000, 3, 10));
        EXPECT_EQ(row["SUBJECT"].toString(), "Birthday");
        EXPECT_EQ(row["EVENT"].toString(), c.event);
        EXPECT_EQ(row["FILENAME"].toString(), "/pics/anna.jpg");
        EXPECT_TRUE(row["EMAIL"].toBool());
        EXPECT_EQ(row["EmailAddress"].toString(), "anna@example.org");
        EXPECT_EQ(row["EMAILID"].toLong(), id);
        EXPECT_EQ(row["ContactID"].toLong(), id);
        EXPECT_FALSE(row["Recurring"].toBool()); // the table's defaults
        row.MoveNext();
        EXPECT_TRUE(row.isEOF()) << "one row";
        main.Close();
        EXPECT_EQ(alarms(), c.alarms) << c.format;
        // A second tick of the same line finds the row: no row, but the sound again.
        click(w.chkEventsDOB[0]);
        // The box is ticked by now, so the first click takes the tick away and this one sets it
        // again. With sound on, the alarms go from 1 to 2: unticking is silent.
        click(w.chkEventsDOB[0]);
        EXPECT_EQ(count(DataPath, "SELECT COUNT(*) FROM [EVENTS] WHERE [ContactID]=?", {id}), 1);
        EXPECT_EQ(alarms(), 2 * c.alarms) << c.format;
        window_->ContactsDb.Close();
        window_.reset();
        // The second case counts its alarms from zero again.
        sounds_.played.clear();
    }
}

// A row counts for a line when date and names agree, in either name order, the subject matches in
// any case, and its ContactID is this contact, 0 or null. A row with another contact's ID is
// neither shown nor deleted, even when its text is the same.
TEST_F(ContactEvents, BirthdayRowsAreFoundInEitherOrderSharedAndRemovedOnlyForThisContact) {
    const auto other = addContact({{"SORTNAME", "Z"}});
    // The first two lines carry the same date and names, so they stand for the same event and
    // their ticks must change together.
    const auto id = addContact({{"SORTNAME", "BROWN, Anna"},
                                {"Birthday", "10/03/2000"},
                                {"DOBSURNAME", "Brown"},
                                {"DOBOTHERNAME", "Anna"},
                                {"DOB1EMAIL", true},
                                {"DOB2", "10/03/2000"},
                                {"DOBSURNAME2", "Brown"},
                                {"DOBOTHERNAME2", "Anna"}});
    addEvent("10/03/2000", "BIRTHDAY", "Anna Brown", {});     // the hub's, other order
    addEvent("10/03/2000", "birthday", "brown, anna", 0);     // naming no contact
    addEvent("10/03/2000", "Birthday", "Brown, Anna", other); // another contact's
    frmContacts& w = openOn(id);
    EXPECT_TRUE(w.chkEventsDOB[0]->isChecked());
    EXPECT_TRUE(w.chkEventsDOB[1]->isChecked());

    click(w.chkEventsDOB[0]); // untick: both orders go, the other contact's row stays
    EXPECT_EQ(events(),
              QStringList{QStringLiteral("2000-03-10|Birthday|Brown, Anna|%1").arg(other)});
    EXPECT_FALSE(w.chkEventsDOB[0]->isChecked());
    EXPECT_FALSE(w.chkEventsDOB[1]->isChecked());
    // DOB1EMAIL was stored as true, so the e-mail tick goes together with the event's.
    EXPECT_FALSE(w.chkAutoEmail[0]->isChecked());

    click(w.chkEventsDOB[1]); // the second line adds the row both lines show
    EXPECT_TRUE(w.chkEventsDOB[0]->isChecked());
    EXPECT_TRUE(w.chkEventsDOB[1]->isChecked());
    // One row serves both lines. If each line added its own, the count would be 2 and unticking
    // one would leave the other's behind.
    EXPECT_EQ(count(DataPath, "SELECT COUNT(*) FROM [EVENTS] WHERE [ContactID]=?", {id}), 1);
    click(w.chkEventsDOB[1]);
    EXPECT_FALSE(w.chkEventsDOB[0]->isChecked());
    // The row left is the other contact's, untouched through both rounds.
    EXPECT_EQ(events().size(), 1);
}

TEST_F(ContactEvents, TheTicksFollowTheContactShownOnTheDatesPage) {
    const auto anna = addContact({{"SORTNAME", "BROWN, Anna"},
                                  {"Birthday", "10/03/2000"},
                                  {"DOBSURNAME", "Brown"},
                                  {"DOBOTHERNAME", "Anna"}});
    const auto carl = addContact({{"SORTNAME", "BROWN, Carl"},
                                  {"Birthday", "11/04/2001"},
                                  {"DOBSURNAME", "Brown"},
                                  {"DOBOTHERNAME", "Carl"}});
    addEvent("10/03/2000", "Birthday", "Brown, Anna", anna);
    frmContacts& w = openOn(anna);
    ASSERT_TRUE(w.chkEventsDOB[0]->isChecked());

    // Moving to another record must work out the ticks again while the Dates page stays in front.
    w.dtaContactsData->FindFirst("ID=?", {dao::Value(carl)});
    EXPECT_FALSE(w.chkEventsDOB[0]->isChecked()) << "Anna's tick shown for Carl";

    // A row another program added shows after a click on the page's tab.
    addEvent("11/04/2001", "Birthday", "Brown, Carl", carl);
    QTabBar* tabs = w.SSTab1->tabBar();
    // Page 4 is already the current one, so QTabWidget sends no currentChanged for this click. The
    // ticks are read again because of the click itself.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(4).center());
    EXPECT_TRUE(w.chkEventsDOB[0]->isChecked());
}

// A birthday line asks for the date, then the surname, then the other names, and stops at the
// first one missing. A date that does not exist, such as 31 February, counts as missing. Each case
// has a line of its own, so nothing typed for one helps another.
TEST_F(ContactEvents, AnIncompleteLineBeepsAndTakesTheFocusToWhatIsMissing) {
    const auto id = addContact({{"SORTNAME", "X"}});
    frmContacts& w = openOn(id);
    const struct {
        const char* date;
        const char* surname;
        const char* others;
        int line;
    } birthdays[] = {
        {"", "", "", 0}, // nothing at all: no beep, nothing happens
        {"", "Brown", "Anna", 1},
        {"31/02/2000", "Brown", "Anna", 2},
        {"10/03/2000", "", "Anna", 3},
        {"10/03/2000", "Brown", "", 4},
    };
    // A null entry means that the click passes without a beep and the focus is not checked.
    QLineEdit* const expected[] = {nullptr, w.txtDOB[1], w.txtDOB[2], w.txtBirthdaySurName[3],
                                   w.txtBirthdayOtherName[4]};
    for (std::size_t n = 0; n < std::size(birthdays); ++n) {
        const auto& c = birthdays[n];
        const int i = c.line;
        w.txtDOB[i]->setText(c.date);
        w.txtBirthdaySurName[i]->setText(c.surname);
        w.txtBirthdayOtherName[i]->setText(c.others);
        // The focus starts in a box that is never the answer, so finding it in the expected one
        // proves that the refusal moved it.
        w.txtSearch->setFocus();
        // Beeps add up over the whole test, so each case looks at the difference.
        const int before = beeps();
        click(w.chkEventsDOB[i]);
        EXPECT_FALSE(w.chkEventsDOB[i]->isChecked()) << n;
        EXPECT_EQ(beeps() - before, expected[n] ? 1 : 0) << n;
        if (expected[n]) {
            EXPECT_EQ(QApplication::focusWidget(), expected[n]) << n;
        }
    }
    // Anniversaries: the name first (no beep), then the date, then the reason.
    const struct {
        const char* names;
        const char* reason;
        const char* date;
        int line;
    } anniversaries[] = {
        {" ", "Wedding", "10/03/2000", 0},
        {"Anna", "Wedding", "", 1},
        {"Anna", " ", "10/03/2000", 2},
    };
    QWidget* const missing[] = {nullptr, w.txtAnniversaryDate[1], w.cboAnniversary[2]};
    for (std::size_t n = 0; n < std::size(anniversaries); ++n) {
        const auto& c = anniversaries[n];
        const int i = c.line;
        w.txtAnnivSurName[i]->setText(c.names);
        w.cboAnniversary[i]->setEditText(c.reason);
        w.txtAnniversaryDate[i]->setText(c.date);
        w.txtSearch->setFocus();
        const int before = beeps();
        click(w.chkEventsAnn[i]);
        EXPECT_FALSE(w.chkEventsAnn[i]->isChecked()) << n;
        EXPECT_EQ(beeps() - before, missing[n] ? 1 : 0) << n;
        if (missing[n]) {
            EXPECT_EQ(QApplication::focusWidget(), missing[n]) << n;
        }
    }
    // A refused tick leaves nothing behind: no row, no alarm and no message box. The beep and the
    // focus are the whole answer.
    EXPECT_TRUE(events().isEmpty());
    EXPECT_EQ(alarms(), 0);
    EXPECT_TRUE(dialogs_.messages.empty());
}

// The comparison ignores case, so the stored "WEDDING" finds the row "Wedding". A new row gets its
// names with capitals, "Brown, Anna And Tom", but keeps the reason as it was typed.
TEST_F(ContactEvents, AnniversaryReasonsMatchInAnyCaseAndKeepTheTypedCase) {
    HandOffRecord.PlaySound = -1;
    const auto other = addContact({{"SORTNAME", "Z"}});
    const auto id = addContact({{"SORTNAME", "BROWN, Anna"},
                                {"ANNIVERSARYNAME1", "brown, anna and tom"},
                                {"ANNIVERSARYREASON1", "WEDDING"},
                                {"ANNIVERSARYDATE1", "01/06/1990"}});
    // Two rows with the same text: the one without a contact ticks the box and goes with the
    // untick, while the other contact's stays.
    addEvent("01/06/1990", "Wedding", "Brown, Anna And Tom", {});
    addEvent("01/06/1990", "Wedding", "Brown, Anna And Tom", other);
    frmContacts& w = openOn(id);
    EXPECT_TRUE(w.chkEventsAnn[0]->isChecked());
    click(w.chkEventsAnn[0]);
    EXPECT_EQ(events(),
              QStringList{QStringLiteral("1990-06-01|Wedding|Brown, Anna And Tom|%1").arg(other)});
    click(w.chkEventsAnn[0]);
    EXPECT_TRUE(w.chkEventsAnn[0]->isChecked());
    // The new row now names this contact and has the highest ID, so it comes last.
    EXPECT_EQ(events().last(), QStringLiteral("1990-06-01|WEDDING|Brown, Anna And Tom|%1").arg(id));
    // Two clicks but one alarm, since the first of them was an untick.
    EXPECT_EQ(alarms(), 1);
}

// Apostrophes are stored as back-quotes in names and reasons alike, and each word of the names
// gets a capital, so "x' OR '1'='1" becomes "X` Or `1`=`1". A reason may have 25 characters: the
// alphabet up to y fits and the whole of it, with 26, is refused.
TEST_F(ContactEvents, TextsAreStoredAsTheSuiteKeepsThemAndLongReasonsAreRefused) {
    const auto id = addContact(
        {{"SORTNAME", "X"}, {"Birthday", "10/03/2000"}, {"ANNIVERSARYDATE1", "01/06/1990"}});
    frmContacts& w = openOn(id);
    const struct {
        const char* names;
        const char* reason;
        const char* stored; // the row, or "" when refused
    } cases[] = {
        {"O'Neil, Pat", "Mum's day", "1990-06-01|Mum`s day|O`Neil, Pat|"},
        {"x' OR '1'='1", "a' OR 'x'='x", "1990-06-01|a` OR `x`=`x|X` Or `1`=`1|"},
        {"Pat", "abcdefghijklmnopqrstuvwxyz", ""},
        {"Pat", "abcdefghijklmnopqrstuvwxy", "1990-06-01|abcdefghijklmnopqrstuvwxy|Pat|"},
    };
    for (const auto& c : cases) {
        // A row that no case may touch. It has the same date as the line, so a tick or untick that
        // reached too far would change or remove it.
        addEvent("01/06/1990", "Keep", "Me", {});
        const int before = int(dialogs_.messages.size());
        w.txtAnnivSurName[0]->setText(c.names); // pasted: the apostrophes stay in the box
        w.cboAnniversary[0]->setEditText(c.reason);
        click(w.chkEventsAnn[0]);
        QStringList rows = events();
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_EQ(rows.takeFirst(), "1990-06-01|Keep|Me|") << c.names;
        if (*c.stored) {
            // The expected text ends in a bar, and the contact's ID is put after it.
            EXPECT_EQ(rows, QStringList{QString(c.stored) + QString::number(id)}) << c.names;
            EXPECT_TRUE(w.chkEventsAnn[0]->isChecked()) << c.names;
            // The box still holds the apostrophes while the row has back-quotes, so the untick
            // must convert the text in the same way to find its row.
            click(w.chkEventsAnn[0]);
            EXPECT_EQ(events(), QStringList{"1990-06-01|Keep|Me|"}) << c.names;
        } else {
            EXPECT_TRUE(rows.isEmpty());
            ASSERT_EQ(int(dialogs_.messages.size()), before + 1);
            // The message has to name the limit, and the focus goes to the reason that is too
            // long.
            EXPECT_TRUE(dialogs_.messages.back().prompt.contains("25"));
            EXPECT_EQ(QApplication::focusWidget(), w.cboAnniversary[0]);
        }
        EXPECT_FALSE(w.chkEventsAnn[0]->isChecked()) << c.names;
        dao::Database main = dao::DBEngine::OpenDatabase(DataPath);
        // Clears the table so that the next case's "Keep" row is again the first one.
        main.Execute("DELETE FROM [EVENTS]");
        main.Close();
    }
    // Birthday names with apostrophes.
    w.txtBirthdaySurName[0]->setText("O'Neil");
    w.txtBirthdayOtherName[0]->setText("Pat");
    click(w.chkEventsDOB[0]);
    EXPECT_EQ(events().join(';').toStdString(),
              QStringLiteral("2000-03-10|Birthday|O`Neil, Pat|%1").arg(id).toStdString());
    EXPECT_TRUE(w.chkEventsDOB[0]->isChecked());
    // Birthday names go through the same conversion both ways: the tick stores O`Neil, and the
    // untick finds it from O'Neil in the box.
    click(w.chkEventsDOB[0]);
    EXPECT_TRUE(events().isEmpty());
}

// The largest signed 16-bit number is 32767. An ID of 40000 is stored whole in ContactID, but
// EMAILID gets 0 and not a wrapped number that could point to another contact. With a small ID
// both columns hold the same value.
TEST_F(ContactEvents, AnIdBeyondSixteenBitsLeavesTheMailLinkEmpty) {
    const auto id = addContact({{"ID", 40000},
                                {"SORTNAME", "X"},
                                {"Birthday", "10/03/2000"},
                                {"DOBSURNAME", "Brown"},
                                {"DOBOTHERNAME", "Anna"}});
    // The rest makes sense only if the table took the ID it was given and did not number the row
    // itself.
    ASSERT_EQ(id, 40000);
    frmContacts& w = openOn(id);
    click(w.chkEventsDOB[0]);
    EXPECT_EQ(count(DataPath, "SELECT COUNT(*) FROM [EVENTS] WHERE [ContactID]=40000 AND "
                              "[EMAILID]=0"),
              1);
    EXPECT_TRUE(w.chkEventsDOB[0]->isChecked());
}

// The date belongs to the line and not to the match: a row with the right names and an old date is
// moved to the line's date, first by the tick and later when the date box is left.
TEST_F(ContactEvents, RowsFollowTheDateOfTheirLine) {
    const auto other = addContact({{"SORTNAME", "Z"}});
    const auto id = addContact({{"SORTNAME", "X"},
                                {"DOBSURNAME", "Brown"},
                                {"DOBOTHERNAME", "Anna"},
                                {"ANNIVERSARYNAME1", "Anna"},
                                {"ANNIVERSARYREASON1", "Wedding"},
                                {"ANNIVERSARYDATE1", "01/06/1990"}});
    addEvent("01/01/1999", "Birthday", "Anna Brown", {}); // the other name order
    addEvent("01/01/1999", "Birthday", "Brown, Anna", other);
    frmContacts& w = openOn(id);
    // Ticking a line whose row exists, in either order, gives the row the
    // line's date and adds none.
    w.txtDOB[0]->setText("10/03/2000");
    click(w.chkEventsDOB[0]);
    EXPECT_TRUE(w.chkEventsDOB[0]->isChecked());
    EXPECT_EQ(events().size(), 2);
    // Only the date has changed. The row keeps its name order and still names no contact.
    EXPECT_EQ(events()[0], "2000-03-10|Birthday|Anna Brown|");
    click(w.chkEventsAnn[0]);
    // A changed date reaches the rows as the box is left.
    for (QLineEdit* box : {w.txtDOB[0], w.txtAnniversaryDate[0]}) {
        // Typed by key and then left, as a user does it: selecting the old text first lets the
        // keys replace it, and moving the focus to the search box is what sends the new date on to
        // the rows.
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, "11/04/2001");
        w.txtSearch->setFocus();
    }
    // The other contact's birthday has the same names and keeps its 1999 date, while this
    // contact's two rows move to 11 April 2001.
    EXPECT_EQ(events(),
              (QStringList{"2001-04-11|Birthday|Anna Brown|",
                           QStringLiteral("1999-01-01|Birthday|Brown, Anna|%1").arg(other),
                           QStringLiteral("2001-04-11|Wedding|Anna|%1").arg(id)}));
    EXPECT_TRUE(dialogs_.messages.empty());
}

// The second line has a date but no names. It gets the same message as the complete first one, so
// the database is tried before the missing names are noticed.
TEST_F(ContactEvents, AMainDatabaseThatCannotBeOpenedGivesOneMessageNamingIt) {
    const auto id = addContact({{"SORTNAME", "X"},
                                {"Birthday", "10/03/2000"},
                                {"DOBSURNAME", "Brown"},
                                {"DOBOTHERNAME", "Anna"},
                                {"DOB2", "10/03/2000"}});
    frmContacts& w = openOn(id);
    // Changed after the window has opened, so the start succeeds and the clicks are the first to
    // meet the missing folder.
    DataPath = folder_.file("gone/VELMO.MDB");
    for (QCheckBox* box : {w.chkEventsDOB[0], w.chkEventsDOB[1]}) {
        dialogs_.messages.clear();
        click(box);
        ASSERT_EQ(dialogs_.messages.size(), 1u);
        EXPECT_TRUE(dialogs_.messages[0].prompt.contains(DataPath));
        EXPECT_FALSE(box->isChecked());
    }
    EXPECT_EQ(alarms(), 0);
}

TEST_F(ContactEvents, AMainDatabaseHeldByAnotherProgramRefusesEachTickOnceThenWorks) {
    const auto id = addContact({{"SORTNAME", "X"},
                                {"Birthday", "10/03/2000"},
                                {"DOBSURNAME", "Brown"},
                                {"DOBOTHERNAME", "Anna"}});
    // The second argument asks for exclusive use, so while holder is open the window cannot open
    // the same file.
    dao::Database holder = dao::DBEngine::OpenDatabase(DataPath, true);
    frmContacts& w = openOn(id);
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Empties the list before each click, so what was shown on opening or at the first attempt
        // is not counted.
        dialogs_.messages.clear();
        click(w.chkEventsDOB[0]);
        ASSERT_EQ(dialogs_.messages.size(), 1u) << attempt;
        EXPECT_TRUE(dialogs_.messages[0].prompt.contains(DataPath));
        EXPECT_FALSE(w.chkEventsDOB[0]->isChecked());
    }
    holder.Close();
    // The same window and the same box work as soon as the file is free; the earlier refusals
    // leave no state that blocks a later tick.
    click(w.chkEventsDOB[0]);
    EXPECT_TRUE(w.chkEventsDOB[0]->isChecked());
    EXPECT_EQ(events(), QStringList{QStringLiteral("2000-03-10|Birthday|Brown, Anna|%1").arg(id)});
}

TEST_F(ContactEvents, TheLinesBoxesShowAgeColoursAndTypingRules) {
    // The day before the tenth birthday: nine whole years are complete. From 10 March 2009 eleven
    // months lead to 10 February 2010, and from there it is 27 days to 9 March.
    FixedClock clock(QDateTime(QDate(2010, 3, 9), QTime(12, 0)));
    const auto id = addContact({{"SORTNAME", "BROWN, Anna"},
                                {"LastName", "BROWN"},
                                {"FirstName", "Anna"},
                                {"Birthday", "10/03/2000"}});
    frmContacts& w = openOn(id);
    // The completed years on focus; the full age when the pointer rests on it.
    w.txtDOB[0]->setFocus();
    EXPECT_EQ(w.txtDOB[0]->toolTip(), "Pisces  - Age 9");
    EXPECT_EQ(w.txtDOB[0]->palette().color(QPalette::Base), QColor(255, 255, 0));
    // Sent straight to the box, so the test need not wait for the pointer to rest there. It
    // replaces the short text set on focus with the full age.
    QHelpEvent hover(QEvent::ToolTip, QPoint(2, 2), w.txtDOB[0]->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(w.txtDOB[0], &hover);
    EXPECT_EQ(w.txtDOB[0]->toolTip(), "Pisces  -  9 years 11 months 27 days ");
    w.txtAnnivSurName[3]->setFocus();
    // The line number follows the focus to whichever box of a line has it, and the birthday box
    // turns from yellow back to white.
    EXPECT_EQ(w.EventLineIndex, 3);
    EXPECT_EQ(w.txtDOB[0]->palette().color(QPalette::Base), QColor(255, 255, 255));

    // Typed apostrophes become back-quotes in the name boxes.
    w.txtBirthdaySurName[2]->setFocus();
    QTest::keyClicks(w.txtBirthdaySurName[2], "O'Neil");
    EXPECT_EQ(w.txtBirthdaySurName[2]->text(), "O`Neil");
    // A full reason box takes only Backspace.
    w.cboAnniversary[1]->setFocus();
    w.cboAnniversary[1]->setEditText(QString(50, u'a'));
    // At 50 characters both keys are dropped. After one Backspace there are 49, so the next "b"
    // fits and makes 50 again. This is the box's own limit; a tick refuses reasons longer than 25.
    QTest::keyClicks(w.cboAnniversary[1], "b'");
    EXPECT_EQ(w.cboAnniversary[1]->currentText(), QString(50, u'a'));
    QTest::keyClick(w.cboAnniversary[1], Qt::Key_Backspace);
    QTest::keyClicks(w.cboAnniversary[1], "b");
    EXPECT_EQ(w.cboAnniversary[1]->currentText(), QString(49, u'a') + "b");

    // A double-click on the first line's names takes the contact's own.
    QTest::mouseDClick(w.txtBirthdaySurName[0], Qt::LeftButton);
    QTest::mouseDClick(w.txtBirthdayOtherName[0], Qt::LeftButton);
    EXPECT_EQ(w.txtBirthdaySurName[0]->text(), "BROWN");
    EXPECT_EQ(w.txtBirthdayOtherName[0]->text(), "Anna");
    QTest::mouseDClick(w.txtBirthdaySurName[1], Qt::LeftButton);
    EXPECT_EQ(w.txtBirthdaySurName[1]->text(), "");

    // An e-mail box takes a tick only on a line with a date.
    AutoEmail = true;
    // AutoEmail is switched on after the window has opened, so AllowInput() is run again before
    // the boxes are tried. The first line has a birthday and takes the tick; the second has none
    // and refuses it.
    w.AllowInput();
    click(w.chkAutoEmail[1]);
    EXPECT_FALSE(w.chkAutoEmail[1]->isChecked());
    click(w.chkAutoEmail[0]);
    EXPECT_TRUE(w.chkAutoEmail[0]->isChecked());
    AutoEmail = false;
}

using ContactEventsStart = ContactsFixture;

// The hand-off's sounds are the suite's alarm sound, which the start reads.
TEST_F(ContactEventsStart, TheStartReadsTheSoundTheEventsPlay) {
    // The setting must be written before Form_Load(), as the start is what carries it over into
    // AlarmSoundFile.
    setting("SoundFile", folder_.file("ring.wav"));
    frmContactsStart start;
    // No waiting time, so the start goes on as soon as events are processed.
    start.Timer1.setInterval(0);
    bool started = false;
    QObject::connect(&start, &frmContactsStart::started, [&started] { started = true; });
    ASSERT_TRUE(start.Form_Load());
    // The start finishes through timer events, so the loop has to keep processing them. It ends at
    // the signal, or after 20 seconds so that a start that hangs fails the test and does not block
    // the run.
    const QDeadlineTimer deadline(20000);
    while (!started && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Stops here if the signal never came, before mainWindow() is used.
    ASSERT_TRUE(started);
    EXPECT_EQ(AlarmSoundFile, folder_.file("ring.wav"));
    start.mainWindow()->close();
    // This test runs on ContactsFixture, whose destructor does not reset the alarm file, so the
    // test does it itself.
    AlarmSoundFile.clear();
}

} // namespace
