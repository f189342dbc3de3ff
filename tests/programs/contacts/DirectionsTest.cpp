/*
 * Works the contacts window's buttons for directions, envelopes, postal copies, e-mail and the
 * month page, and checks what comes out: a print script, the arguments of a started mail command,
 * the dialog shown or the stored row. A printed page reaches the tests by way of PRINT.TMP, which
 * a callback reads into recorded_ while the scripted preview is up. A print test therefore clicks
 * first, makes sure that modalShows went up, and then looks into recorded_. Each test adds its
 * contact before open(), and most of them then change the boxes without saving, since the buttons
 * work from what the boxes hold.
 */
#include "tests/programs/contacts/ContactsFixture.h"
#include "tests/shared/reports/ReportDoubles.h"
#include "tests/support/ModalWindow.h"

#include "platform/forms/DataControl.h"
#include "platform/services/ProgramFolder.h"
#include "programs/contacts/ContactsState.h"
#include "programs/contacts/frmContacts.h"
#include "shared/contacts/frmLabels.h"
#include "shared/library/RichTextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>

namespace {

// One line of text makes a failed comparison easy to read, and an empty entry still shows as two
// bars side by side.
std::string show(const QStringList& lines) {
    return lines.join(u'|').toStdString();
}

// The databases exist by the time this constructor runs, as the base class makes them. The window
// does not: a test can still add rows or change the printers before it calls open().
class Directions : public ContactsWindowFixture {
protected:
    // The report engine and the application version belong to the whole process, so they are set
    // afresh here and do not depend on which test ran before.
    Directions() {
        ResetReportEngine();
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.1"));
        // The script is taken while the preview is up, not after the click. The first four lines
        // are dropped, so neither recorded_ nor the golden files hold them. When no preview comes,
        // recorded_ keeps its former content, which is why the tests check modalShows as well.
        previews_.record.whileShown = [this] {
            QFile file(programFile(QStringLiteral("PRINT.TMP")));
            if (file.open(QIODevice::ReadOnly))
                recorded_ = ReadScriptFileLines(file.fileName()).mid(4);
        };
    }
    // This body runs before the base destructor closes the contacts database and before previews_
    // and printers_ go, so the script file is let go while these still exist.
    ~Directions() override {
        ScriptFile.reset();
        QCoreApplication::setApplicationVersion({});
    }

    // The golden script of that name in the fixtures; VELMO_UPDATE_GOLDEN=1
    // writes it from the script just recorded.
    QStringList golden(const QString& name) const {
        const QString path = qEnvironmentVariable("VELMO_SOURCE_DIR") +
                             QStringLiteral("/tests/programs/contacts/fixtures/") + name;
        // The update has to come after a print, because it writes recorded_ as it stands. The file
        // is then read back like any other, so in this mode the comparison holds as long as the
        // text survives Latin-1 and CRLF line ends.
        if (qEnvironmentVariableIntValue("VELMO_UPDATE_GOLDEN") == 1) {
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(recorded_.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
        }
        return ReadScriptFileLines(path);
    }

    // The mail handed to xdg-email: its arguments.
    QStringList mailArguments() const {
        // No start, two starts or another program all give a marker that equals no expected
        // argument list, so the comparison in the test fails with a readable text in place of an
        // index out of range.
        if (launcher_.started.size() != 1 || launcher_.started[0].program != "xdg-email")
            return {QStringLiteral("<no single mail>")};
        return launcher_.started[0].arguments;
    }

    // A private contact, by the default in addContact(). Her business address has a street and
    // nothing else, so a test that needs a whole one must fill the other boxes itself.
    std::int64_t addAnna() {
        return addContact({{"SORTNAME", "BROWN, Anna"},
                           {"Fullname", "BROWN, Anna"},
                           {"FirstName", "Anna"},
                           {"LastName", "BROWN"},
                           {"HomeAddressStreet", "12 Oak Rd"},
                           {"HomeAddressCity", "Perth"},
                           {"HomeAddressState", "WA"},
                           {"HomeAddressPostalCode", "6000"},
                           {"BusinessAddressStreet", "1 Hay St"}});
    }

    TestPrinters printers_;
    ScriptedPreviewWindows previews_;
    // Keeps started programs and opened URLs in two lists, started and opened. Tests clear the
    // list they look at before each click, since entries pile up.
    RecordingLauncher launcher_;
    QStringList recorded_;
};

// Both cases run in one test with a new window each, and the end of the loop clears what the first
// would leave to the second: window, rows and preview count.
TEST_F(Directions, ThePrintedPageOfAPrivateAndABusinessContact) {
    const struct {
        bool business;
        const char* golden;
    } cases[] = {{false, "DirectionsPrivate.TMP"}, {true, "DirectionsBusiness.TMP"}};
    for (const auto& c : cases) {
        // The business contact also has a home street, so a page that took the wrong address would
        // differ. Its row list holds Private twice, true from addContact() and then false from
        // here, and the case counts on the later one.
        if (c.business)
            addContact({{"SORTNAME", "ACME PTY LTD"},
                        {"CompanyName", "ACME PTY LTD"},
                        {"Private", false},
                        {"BusinessAddressStreet", "1 Hay St"},
                        {"BusinessAddressCity", "Perth"},
                        {"BusinessAddressState", "WA"},
                        {"BusinessAddressPostalCode", "6000"},
                        {"HomeAddressStreet", "9 Home Way"}});
        else
            addAnna();
        frmContacts& w = open();
        // Typed and not yet saved: the page takes the boxes as they stand, with
        // the empty line between the steps; the empty lines after them add nothing.
        w.rtbDirections->setPlainText(
            "Take the freeway north & leave at exit 12 \"Oak Rd\".\n\nTurn left at the lights, "
            "then second right; the house is the one with the blue door and a very long "
            "drive that winds past the old mill.\n\n");
        QTest::mouseClick(w.cmdPrintDirections, Qt::LeftButton);
        EXPECT_EQ(previews_.record.modalShows, 1) << c.golden;
        EXPECT_EQ(recorded_, golden(QLatin1String(c.golden))) << c.golden;
        EXPECT_TRUE(dialogs_.messages.empty());
        // The window goes before the rows do, with its database closed first. After the reset the
        // fixture's destructor finds no window and does not close a second time.
        window_->ContactsDb.Close();
        window_.reset();
        // The next case has the table to itself.
        dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
        db.Execute(QStringLiteral("DELETE FROM [Contacts]"));
        db.Close();
        previews_.record.modalShows = 0;
    }
}

// Street, city, state and postcode are joined with a comma and a space whether or not they hold
// anything, so four empty parts leave three separators. The heading takes the first and last name,
// "Al GREY", and not the sort name "GREY, Al".
TEST_F(Directions, AnEmptyHomeAddressPrintsItsThreeSeparatorsAlone) {
    addContact({{"SORTNAME", "GREY, Al"}, {"FirstName", "Al"}, {"LastName", "GREY"}});
    frmContacts& w = open();
    w.rtbDirections->setPlainText("Ask at the shop.");
    w.cmdPrintDirections_Click();
    ASSERT_EQ(previews_.record.modalShows, 1);
    EXPECT_TRUE(recorded_.contains("CPRINT 6120,0, \"DIRECTIONS to Al GREY\"")) << show(recorded_);
    EXPECT_TRUE(recorded_.contains("LPRINT 100,268.7813, \", , , \"")) << show(recorded_);
}

TEST_F(Directions, DirectionsLongerThanThePageGoOnOverTheNext) {
    addAnna();
    frmContacts& w = open();
    QStringList steps;
    // Seventy short lines are more than one page takes and fewer than two pages do, so exactly one
    // NEWPAGE and two footers are expected below.
    for (int n = 1; n <= 70; ++n)
        steps << QStringLiteral("Step %1").arg(n);
    w.rtbDirections->setPlainText(steps.join(u'\n'));
    w.cmdPrintDirections_Click();
    ASSERT_EQ(previews_.record.modalShows, 1);
    const QString footer =
        QStringLiteral("LPRINT 50,14940, \"Velmo Contacts 1Copyright 2004-2026\"");
    EXPECT_EQ(recorded_.count("NEWPAGE"), 1);
    EXPECT_EQ(recorded_.count(footer), 2);
    const qsizetype newPage = recorded_.indexOf("NEWPAGE");
    for (qsizetype i = 0; i < recorded_.size(); ++i) {
        // Every step is printed once, above the footer of its page.
        const QString& line = recorded_[i];
        // The steps are printed at x 100 and the footer at x 50, so this prefix leaves the footer
        // out of the height check.
        if (!line.startsWith("LPRINT 100,"))
            continue;
        // The second comma field is the height on the page: "LPRINT 100,268.7813, ..." gives
        // 268.7813. The limit is 14940 - 200 = 14740, which keeps a line's height free above the
        // footer.
        EXPECT_LT(line.section(',', 1, 1).toDouble(), 14940 - 200) << line.toStdString();
    }
    const QString all = recorded_.join(u'\n');
    // The quotation marks belong to the search. Without them "Step 1" would also be found in "Step
    // 10" to "Step 19" and the count would not be 1.
    for (const QString& step : steps)
        EXPECT_EQ(all.count(u'"' + step + u'"'), 1) << step.toStdString();
    // QStringList::indexOf matches a regular expression against the whole entry, hence the leading
    // ".*". A missing step gives -1 and fails the comparison too.
    EXPECT_TRUE(recorded_.indexOf(QRegularExpression(".*\"Step 70\"")) > newPage);
}

TEST_F(Directions, BlankDirectionsHaveNothingToPrint) {
    addAnna();
    frmContacts& w = open();
    // Spaces and line breaks count as blank, alone or mixed. The same window takes the three texts
    // in turn, so a refusal must leave it ready for the next click.
    for (const char* text : {"", "    ", " \n \n"}) {
        dialogs_.messages.clear();
        w.rtbDirections->setPlainText(QLatin1String(text));
        w.cmdPrintDirections_Click();
        ASSERT_EQ(dialogs_.messages.size(), 1u) << '"' << text << '"';
        EXPECT_EQ(dialogs_.messages[0].prompt, "Nothing to Print");
        EXPECT_EQ(dialogs_.messages[0].flags, vbOKOnly);
    }
    EXPECT_EQ(previews_.record.modalShows, 0);
    // The refusal comes before the script is begun: there is no preview, and no PRINT.TMP is left
    // behind either.
    EXPECT_FALSE(QFile::exists(programFile(QStringLiteral("PRINT.TMP"))));
}

TEST_F(Directions, WithoutAPrinterNothingIsRecorded) {
    // The text itself is printable here, so the missing printer is the one thing that can stop the
    // page.
    printers_.installed = 0;
    addAnna();
    frmContacts& w = open();
    w.rtbDirections->setPlainText("North.");
    w.cmdPrintDirections_Click();
    EXPECT_EQ(previews_.record.modalShows, 0);
    EXPECT_FALSE(QFile::exists(programFile(QStringLiteral("PRINT.TMP"))));
}

// With "Outlook" the address leads the body, and the subject has the first and last name, or the
// address for a business. "Outlook Express" and no client at all put the full name in the subject
// and the directions alone in the body. Accents, "&", "%" and "=" must arrive unencoded, as each
// text is an argument of its own.
TEST_F(Directions, TheMailCarriesSubjectAndBodyWholeForEitherClient) {
    const QString text = QStringLiteral("Left at the café & right?\nThen 100% straight =on.");
    // The box gives single line feeds, while the mail body is expected with CRLF.
    const QString crlfText = QString(text).replace("\n", "\r\n");
    const struct {
        const char* client;
        bool business;
        QString subject;
        QString body;
    } cases[] = {
        {"Outlook Express", false, "Directions to BROWN, Anna", crlfText},
        {"", true, "Directions to ACME & SONS", crlfText},
        {"Outlook", false, "Directions to Anna BROWN", "12 Oak Rd, Perth, WA, 6000\r\n" + crlfText},
        {"Outlook", true, "Directions to 1 Hay St, Perth, WA, 6000",
         "1 Hay St, Perth, WA, 6000\r\n" + crlfText},
    };
    addAnna();
    frmContacts& w = open();
    for (const auto& c : cases) {
        setting(QStringLiteral("EmailClient"), QLatin1String(c.client));
        w.Timer2_Timer(); // the setting is read at the start
        launcher_.started.clear();
        w.chkPrivate->setChecked(!c.business);
        w.txtFullName->setText(c.business ? "ACME & SONS" : "BROWN, Anna");
        // Index 1 is the business address, whose street is already stored. The boxes are filled in
        // the private cases too, where the expected body still has the home address "12 Oak Rd,
        // Perth, WA, 6000".
        w.addressCity[1]->setEditText("Perth");
        w.addressState[1]->setEditText("WA");
        w.addressPostalCode[1]->setText("6000");
        w.rtbDirections->setPlainText(text);
        QTest::mouseClick(w.cmdEmailDirections, Qt::LeftButton);
        EXPECT_EQ(mailArguments(),
                  QStringList({"--utf8", "--subject", c.subject, "--body", c.body}))
            << c.client << c.business;
    }
    // Blank directions still make a mail.
    launcher_.started.clear();
    // Printing refuses a blank text with a message; mailing goes ahead without one.
    w.rtbDirections->clear();
    w.cmdEmailDirections_Click();
    EXPECT_EQ(launcher_.started.size(), 1u);
    EXPECT_TRUE(dialogs_.messages.empty());
}

// The box line stands between street and city and gets "PO BOX " before the number. Spaces alone
// count as no box and leave no empty line. The state is stored but not expected on the envelope:
// the city line is "Perth 6000".
TEST_F(Directions, TheEnvelopeGetsThePostalAddressWithItsBoxOnlyWhenThereIsOne) {
    addContact({{"SORTNAME", "BROWN, Anna"},
                {"Fullname", "BROWN, Anna"},
                {"LastName", "BROWN"},
                {"MailingAddressStreet", "3 Long St"},
                {"MailingAddressCity", "Perth"},
                {"MailingAddressState", "WA"},
                {"MailingAddressPostalCode", "6000"},
                {"MailingAddressCountry", "Australia"}});
    frmContacts& w = open();
    const struct {
        const char* box;
        const char* address;
    } cases[] = {
        {"", "BROWN, Anna\n3 Long St\nPerth 6000\nAustralia"},
        {"   ", "BROWN, Anna\n3 Long St\nPerth 6000\nAustralia"},
        {"77", "BROWN, Anna\n3 Long St\nPO BOX 77\nPerth 6000\nAustralia"},
    };
    for (const auto& c : cases) {
        // Index 3 is the postal address. The number is typed and not saved, so the envelope must
        // come from the boxes and not from the stored row.
        w.addressPOBox[3]->setText(QLatin1String(c.box));
        QString title, address;
        // The click does not return until the dialog closes, so title and text are copied into
        // locals from inside the callback.
        const QString shown = RunClosingModal([&] { w.cmdEnvelope->click(); },
                                              [&](QWidget& window) {
                                                  auto& labels = static_cast<frmLabels&>(window);
                                                  title = labels.windowTitle();
                                                  address = labels.txtAddress->toPlainText();
                                              });
        EXPECT_EQ(shown, "frmLabels");
        EXPECT_EQ(title, "Envelope Printing");
        EXPECT_EQ(address, QLatin1String(c.address)) << '"' << c.box << '"';
    }
}

// The home box number 5 and the postal one 77 differ, so a copied box would show at once. The
// business address has no state or country, which tests that empty parts are copied as well.
TEST_F(Directions, AsPostalCopiesTheHomeOrBusinessAddressButNotThePOBox) {
    const auto id = addContact({{"SORTNAME", "BROWN, Anna"},
                                {"LastName", "BROWN"},
                                {"HomeAddressStreet", "12 Oak Rd"},
                                {"HomeAddressCity", "Perth"},
                                {"HomeAddressState", "WA"},
                                {"HomeAddressPostalCode", "6000"},
                                {"HomeAddressCountry", "Australia"},
                                {"HomeAddressPostOfficeBox", "5"},
                                {"BusinessAddressStreet", "1 Hay St"},
                                {"BusinessAddressCity", "Fremantle"},
                                {"BusinessAddressPostalCode", "6160"},
                                {"MailingAddressPostOfficeBox", "77"},
                                {"MailingAddressState", "NSW"}});
    frmContacts& w = open();
    EXPECT_EQ(w.cmdPostal->toolTip(), " Use this Address for Postal Address ");
    // isVisibleTo() asks whether the button would show if its frame did, so the answer does not
    // depend on which tab page is in front.
    EXPECT_TRUE(w.cmdPostal->isVisibleTo(w.fraHomeAddress));
    EXPECT_TRUE(w.cmdBusAsPostal->isVisibleTo(w.fraBusinessAddress));
    const auto postal = [&] {
        return QStringList{w.addressStreet[3]->text(),         w.addressCity[3]->currentText(),
                           w.addressState[3]->currentText(),   w.addressPostalCode[3]->text(),
                           w.addressCountry[3]->currentText(), w.addressPOBox[3]->text()};
    };
    QTest::mouseClick(w.cmdPostal, Qt::LeftButton);
    EXPECT_EQ(show(postal()), "12 Oak Rd|Perth|WA|6000|Australia|77");
    QTest::mouseClick(w.cmdBusAsPostal, Qt::LeftButton);
    // The empty state and country overwrite the "WA" and "Australia" of the first copy. Skipping
    // empty parts would leave a mix of both addresses.
    EXPECT_EQ(show(postal()), "1 Hay St|Fremantle||6160||77");
    // The copy reaches the contact as typing would.
    ASSERT_TRUE(w.SaveCurrentContact());
    EXPECT_EQ(stored(id, "MailingAddressStreet").toString(), "1 Hay St");
    // The row began with "NSW", so an empty value here proves that the blanked box was saved too.
    EXPECT_EQ(stored(id, "MailingAddressState").toString(), "");
    EXPECT_EQ(stored(id, "MailingAddressPostOfficeBox").toString(), "77");
}

TEST_F(Directions, EachEmailButtonMailsItsOwnAddress) {
    addContact({{"SORTNAME", "BROWN, Anna"},
                {"LastName", "BROWN"},
                {"Email1Address", "one@example.com"},
                {"Email2Address", "no address"},
                {"Email3Address", "three@example.com"},
                {"Email4Address", "four@example.com"}});
    frmContacts& w = open();
    // The null entry marks the second box, whose text is not a mail address: its button must start
    // nothing.
    const char* const mailed[] = {"one@example.com", nullptr, "three@example.com",
                                  "four@example.com"};
    for (int i = 0; i < 4; ++i) {
        launcher_.started.clear();
        EXPECT_EQ(w.cmdEmail[i]->text(), QStringLiteral("Email %1").arg(i + 1));
        QTest::mouseClick(w.cmdEmail[i], Qt::LeftButton);
        if (!mailed[i]) {
            EXPECT_TRUE(launcher_.started.empty()) << i;
            continue;
        }
        EXPECT_EQ(mailArguments(), QStringList({"--utf8", "--to", QLatin1String(mailed[i])})) << i;
    }
    launcher_.started.clear();
    // Indexes just outside the four buttons, 0 to 3, are ignored and reach no box.
    w.cmdEmail_Click(4);
    w.cmdEmail_Click(-1);
    EXPECT_TRUE(launcher_.started.empty());
}

// The client's name must match exactly, case included. The setting is changed with the window open
// and without another Timer2_Timer(), so this button reads it at the click, unlike the one that
// mails directions.
TEST_F(Directions, EmailThisContactOpensTheMailProgramOnlyForTheTwoClients) {
    addAnna();
    frmContacts& w = open();
    const struct {
        const char* client;
        bool opens;
    } cases[] = {{"Outlook", true}, {"outlook", false}, {"Outlook Express", true}, {"", false}};
    for (const auto& c : cases) {
        setting(QStringLiteral("EmailClient"), QLatin1String(c.client));
        launcher_.opened.clear();
        QTest::mouseClick(w.cmdEContact, Qt::LeftButton);
        if (c.opens) {
            ASSERT_EQ(launcher_.opened.size(), 1u) << c.client;
            // The mail program opens with no address filled in, and as a URL and not as a started
            // command, so the other list stays empty.
            EXPECT_EQ(launcher_.opened[0], QUrl("mailto:")) << c.client;
        } else {
            EXPECT_TRUE(launcher_.opened.empty()) << c.client;
        }
        EXPECT_TRUE(launcher_.started.empty());
    }
}

TEST_F(Directions, TheFridgeCopyIsThisMonthWithEveryPart) {
    // Holds the date at 14 October 2026 for the whole test, so the rows dated the 20th fall in the
    // current month whenever the test runs.
    FixedClock clock(QDateTime(QDate(2026, 10, 14), QTime(9, 0)));
    dao::Database main = dao::DBEngine::OpenDatabase(DataPath);
    const dao::Value day(vb::DateSerial(2026, 10, 20));
    main.Execute("INSERT INTO [APPOINTMENTS] ([DATE],[APPOINTMENT]) VALUES (?,'Dentist')", {day});
    main.Execute("INSERT INTO [EVENTS] ([DATE],[SUBJECT],[EVENT]) VALUES (?,'Fair','Show')", {day});
    main.Execute("INSERT INTO [BILLS] ([DATE],[BILL]) VALUES (?,'Rates')", {day});
    // The to-do row has no date; being not yet actioned is what it brings for the list.
    main.Execute("INSERT INTO [TODO] ([TODO],[ACTIONED]) VALUES ('Call Sam',False)");
    main.Close();
    addAnna();
    frmContacts& w = open();
    w.cmdTree_Click(); // the card, always on top, goes before the preview comes
    ASSERT_TRUE(HoverCardActive);
    QTest::mouseClick(w.cmdFridge, Qt::LeftButton);
    EXPECT_FALSE(HoverCardActive);
    ASSERT_EQ(previews_.record.modalShows, 1);
    const QString script = recorded_.join(u'\n');
    // One text from each table, the headings of the four lists, and a month other than the current
    // one, which the page must name too.
    for (const char* part :
         {"October 2026", "Dentist", "Show", "Rates", "Call Sam", "THIS MONTHS APPOINTMENTS",
          "THIS MONTHS EVENTS", "THIS MONTHS BILLS", "TO DO LIST", "March 2026"})
        EXPECT_TRUE(script.contains(QLatin1String(part))) << part;
}

} // namespace
