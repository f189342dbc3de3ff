/*
 * Drives the export and import window through its controls and handlers against databases in a
 * temporary program folder. A test first stores rows or writes a transfer file, then builds the
 * window for a host, which previews the first category for export. Checking optPort[1] turns to
 * import and previews the file, and cmdImport moves the ticked rows. Results are read back from
 * the grid, the labels, the files and the tables, while message boxes and started programs are
 * looked up in the fixture's recorders. Rows and files have to be in place before the step that
 * previews them.
 */
#include "TransferFixture.h"

#include "platform/forms/CheckedListView.h"
#include "shared/transfer/ContactTransferRecord.h"
#include "shared/transfer/frmImportEvents.h"
#include "tests/support/FileSizeLimit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTest>
#include <QToolButton>
#include <QUrl>

namespace {

// The order matters: it is compared with the combo box entry by entry, and the first one is the
// category a window opens on.
const QStringList everyCategory = {"Appointments", "Books", "Contacts", "Events",
                                   "Movies",       "Music", "Recipes"};

class ExportImportWindow : public TransferFixture {
protected:
    // The defaults offer the full list without Outlook mail. The test that passes true for
    // outlookMail expects cmdEmail to start a mail program with arguments and not to open a mailto
    // link.
    TransferHost hub(QStringList switchedOn = everyCategory, bool outlookMail = false) {
        return {"Velmo Reminder Pro", std::move(switchedOn), outlookMail};
    }

    // Qt sends a combo box's activated signal only for a user's pick, not for setCurrentText, so
    // the click handler is called by hand. The host must offer the category: without a matching
    // item, a combo box that cannot be edited keeps its old choice.
    void choose(frmImportEvents& window, const QString& category) {
        window.cboCategory->setCurrentText(category);
        window.cboCategory_Click();
    }

    // Works on the subject list as choose does on the categories. The tests add the subject to the
    // Subjects table before they build the window.
    void chooseSubject(frmImportEvents& window, const QString& subject) {
        window.cboSubjects->setCurrentText(subject);
        window.cboSubjects_Click();
    }

    void addSubject(const QString& subject) {
        execute(DataPath, "INSERT INTO [Subjects] ([SUBJECT]) VALUES (?)", {subject});
    }

    // Row d is dated d January 2026, so n can be 31 at most; a larger one would ask QDate for a
    // day that does not exist. The date is also the first grid column, which lets tests recognise
    // the rows.
    void addAppointments(int n) {
        for (int d = 1; d <= n; ++d)
            execute(
                DataPath,
                "INSERT INTO [Appointments] ([DATE],[DAY],[APPTIME],[APPOINTMENT]) "
                "VALUES (?,?,?,?)",
                {day(2026, 1, d), QString("Day"), QString(""), QString("Appointment %1").arg(d)});
    }

    // Returns the first column of the listed rows, ticked or not, in grid order.
    static QStringList listTexts(const frmImportEvents& window) {
        QStringList texts;
        for (int row = 0; row < window.lvExport->rowCount(); ++row)
            texts << window.lvExport->cell(row, 0);
        return texts;
    }
};

TEST_F(ExportImportWindow, OffersTheBuiltCategoriesOfItsHost) {
    const struct {
        TransferHost host;
        QStringList offered;
    } cases[] = {
        {hub(), everyCategory},
        {hub({"Events", "Recipes"}), {"Events", "Recipes"}},
        {hub({"Events"}), {"Events"}},
        {hub({}), {}},
        {ContactsTransferHost(), {"Contacts"}},
        {RecipesTransferHost(), {"Recipes"}},
    };
    for (const auto& c : cases) {
        frmImportEvents window(c.host);
        QStringList listed;
        for (int i = 0; i < window.cboCategory->count(); ++i)
            listed << window.cboCategory->itemText(i);
        EXPECT_EQ(listed, c.offered);
        // With no category offered, value(0) gives an empty text, so the title is then "EXPORT "
        // with its trailing blank.
        EXPECT_EQ(window.windowTitle(), "EXPORT " + c.offered.value(0).toUpper());
    }
}

TEST_F(ExportImportWindow, OpensOnTheFirstCategoryWithItsExportPreview) {
    addAppointments(3);
    frmImportEvents window(hub());
    EXPECT_EQ(window.cboCategory->currentText(), "Appointments");
    EXPECT_TRUE(window.optPort[0]->isChecked());
    EXPECT_EQ(window.cmdImport->text(), "Export");
    EXPECT_EQ(listTexts(window), QStringList({"01/01/2026", "02/01/2026", "03/01/2026"}));
    // GetGridCell counts rows from 1 and columns from 0: row 2, column 3 is the appointment text
    // of the second row. The cell and setTicked calls on lvExport count rows from 0 instead.
    EXPECT_EQ(window.GetGridCell(2, 3), "Appointment 2");
    EXPECT_TRUE(window.cmdImport->isEnabled());
    EXPECT_FALSE(window.lvExport->isHidden());
}

TEST_F(ExportImportWindow, TheDirectionFollowsTheKeyboard) {
    frmImportEvents window(hub());
    // The window is shown because a hidden widget cannot take the keyboard focus.
    window.show();
    window.optPort[1]->setFocus();
    QTest::keyClick(window.optPort[1], Qt::Key_Space);
    ASSERT_TRUE(window.optPort[1]->isChecked());
    EXPECT_EQ(window.windowTitle(), "IMPORT APPOINTMENTS");
    EXPECT_EQ(window.cmdImport->text(), "Import");
    EXPECT_EQ(window.Label2->text(), "# of Records Imported:");
    // The folder is new and holds no APPOINTS.TXT, so the preview that follows the change of
    // direction reports the missing file.
    EXPECT_EQ(dialogs.messages.back().prompt, "File Does not exist");
    window.optPort[0]->setFocus();
    QTest::keyClick(window.optPort[0], Qt::Key_Space);
    EXPECT_EQ(window.windowTitle(), "EXPORT APPOINTMENTS");
    EXPECT_EQ(window.cmdImport->text(), "Export");
}

TEST_F(ExportImportWindow, ExportsTheTickedRowsAndCountsThem) {
    addAppointments(4);
    frmImportEvents window(hub());
    // Row 1 is the second appointment, which leaves three of the four ticked.
    window.lvExport->setTicked(1, false);
    window.cmdImport->click();
    EXPECT_EQ(window.lblRecords->text(), "3");
    EXPECT_FALSE(window.cmdImport->isEnabled());
    // Four line ends are the header and the three ticked rows. The count works because none of
    // these values contains a line break of its own.
    EXPECT_EQ(fileBytes("APPOINTS.TXT").count("\r\n"), 4);
    EXPECT_EQ(window.lblInfo->text(),
              "Exported to " + QDir::toNativeSeparators(programFile("APPOINTS.TXT")));
    window.chkRecords->setChecked(false);
    EXPECT_EQ(window.lvExport->tickedCount(), 0);
}

TEST_F(ExportImportWindow, ADamagedFileShowsWhyAndCannotBeImported) {
    // In the last line the quote before Open closes only at the one before False, so "Open quote,"
    // is a single value, comma included, and the False behind it is passed over. That leaves date,
    // day, time, this text and the last False: 5 values instead of 6. The header is record 1,
    // which makes this record 3.
    writeFile("APPOINTS.TXT", "\"DATE\",\"DAY\",\"TIME\",\"APPOINTMENT\",\"MET\",\"DELETE\"\r\n"
                              "\"02/03/2026\",\"Mon\",\"\",\"Good\",\"False\",\"False\"\r\n"
                              "\"03/03/2026\",\"Tue\",\"\",\"Open quote,\"False\",\"False\"\r\n");
    frmImportEvents window(hub());
    // Setting the button by program is enough to change direction and load the file's preview; no
    // click is needed.
    window.optPort[1]->setChecked(true);
    EXPECT_EQ(listTexts(window), QStringList({"02/03/2026"}));
    EXPECT_EQ(
        window.lblInfo->text(),
        "YOUR IMPORT FILE IS CORRUPTED AND THEREFORE YOU CANNOT IMPORT IT. ENSURE THE FILE WAS "
        "CREATED WITH THIS SOFTWARE VERSION (record 3: 5 values instead of 6)");
    EXPECT_FALSE(window.cmdImport->isEnabled());
    EXPECT_TRUE(window.ImportFileCorrupt);
    // A click in the list must not bring the button back while the file counts as damaged.
    QTest::mouseClick(window.lvExport->viewport(), Qt::LeftButton);
    EXPECT_FALSE(window.cmdImport->isEnabled());
    window.ImportData(); // even when called past the disabled button
    EXPECT_TRUE(dialogs.messages.back().prompt.startsWith("YOUR IMPORT FILE IS CORRUPTED"));
    EXPECT_EQ(count(DataPath, "Appointments"), 0);
}

TEST_F(ExportImportWindow, HostileFilesAreNamedDamagedAndChangeNothing) {
    const QByteArray header = "\"DATE\",\"DAY\",\"TIME\",\"APPOINTMENT\",\"MET\",\"DELETE\"\r\n";
    QByteArray noise(4096, Qt::Uninitialized);
    // The fixed seed yields the same noise on each run, so a failure can be repeated.
    QRandomGenerator random(3);
    for (char& byte : noise)
        byte = static_cast<char>(random.bounded(256));
    // The ten-megabyte value sits in a record with the right six values, and the CSV reader takes
    // a value of that size, so its refusal has to come from a check beyond the splitting into
    // values.
    const QByteArray files[] = {
        header + "\"01/03/2026\",\"Sun\",\"\",\"open",
        header + "\"01/03/2026\",\"Sun\",\"\"",
        header + "\"01/03/2026\";\"Sun\";\"\";\"x\";\"False\";\"False\"\r\n",
        header + "\"01/03/2026\"\t\"Sun\"\t\"\"\t\"x\"\t\"False\"\t\"False\"\r\n",
        header + "\"01/03/2026\",\"Sun\",\"\",\"" + QByteArray(10 * 1024 * 1024, 'x') +
            "\",\"False\",\"False\"\r\n",
        header + QByteArray("\"01/03/2026\",\"Sun\",\"\",\"a\0b\",\"False\",\"False\"\r\n", 41),
        noise,
    };
    for (const QByteArray& file : files) {
        writeFile("APPOINTS.TXT", file);
        // A new window for each file keeps the damage found in one from carrying over to the next.
        frmImportEvents window(hub({"Appointments"}));
        window.optPort[1]->setChecked(true);
        EXPECT_TRUE(window.lblInfo->text().startsWith("YOUR IMPORT FILE IS CORRUPTED"))
            << qPrintable(window.lblInfo->text().left(200));
        EXPECT_FALSE(window.cmdImport->isEnabled());
        // The handler is called directly because click() does nothing on a disabled button; this
        // shows that the handler refuses the damaged file by itself.
        window.cmdImport_Click();
        EXPECT_EQ(count(DataPath, "Appointments"), 0);
    }
}

// The five bytes without a character in Windows-1252 are refused the same
// way in both transfer files: the records before the damage are listed, the
// damage is named, and nothing is imported.
TEST_F(ExportImportWindow, BytesWithoutACharacterAreDamageInEveryTransferFile) {
    // Builds three records that differ in name only, then overwrites the third byte of field 6 in
    // the second one. The name is wrapped in a QByteArray so that the comparison looks at the text
    // and not at the pointer.
    const auto contactsFile = [](char byte) {
        QByteArray file;
        for (const char* name : {"ONE", "TWO", "THREE"}) {
            ContactTransferRecord record;
            record.setText(1, name);
            record.setFlag(164, true);
            QByteArray bytes = record.bytes();
            if (QByteArray(name) == "TWO")
                bytes[ContactFieldOffset(6) + 2] = byte; // Body
            file += bytes;
        }
        return file;
    };
    // Puts the byte in place of the O of TWO. This file has a header line and the contacts file
    // has none, so the same second entry is record 3 here and record 2 there.
    const auto appointmentsFile = [](char byte) -> QByteArray {
        return "\"DATE\",\"DAY\",\"TIME\",\"APPOINTMENT\",\"MET\",\"DELETE\"\r\n"
               "\"02/03/2026\",\"Mon\",\"\",\"ONE\",\"False\",\"False\"\r\n"
               "\"03/03/2026\",\"Tue\",\"\",\"TW" +
               QByteArray(1, byte) +
               "\",\"False\",\"False\"\r\n"
               "\"04/03/2026\",\"Wed\",\"\",\"THREE\",\"False\",\"False\"\r\n";
    };
    for (const char byte : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'}) {
        // The cast to uchar matters where char is signed: '\x81' would otherwise be a negative
        // number and not 129, which is 81 in base 16. toUpper covers the digits alone, so 8d
        // becomes 8D and the x stays small.
        const QString reason = "byte 0x" + QString::number(uchar(byte), 16).toUpper() +
                               " has no character in Windows-1252";
        const struct {
            const char* category;
            const char* file;
            QByteArray bytes;
            QString damage;
            const char* table;
        } cases[] = {
            {"Contacts", "CONTACTS.TXT", contactsFile(byte), "record 2: field 6 (Body): " + reason,
             "Contacts"},
            {"Appointments", "APPOINTS.TXT", appointmentsFile(byte), "record 3: " + reason,
             "Appointments"},
        };
        for (const auto& c : cases) {
            writeFile(c.file, c.bytes);
            frmImportEvents window(hub({c.category}));
            window.optPort[1]->setChecked(true);
            // Entry THREE is sound but is not listed either, because reading ends at the damaged
            // record.
            EXPECT_EQ(window.lvExport->rowCount(), 1) << c.file;
            EXPECT_EQ(window.lvExport->cell(0, 0),
                      c.category == QString("Contacts") ? "ONE" : "02/03/2026");
            EXPECT_TRUE(window.lblInfo->text().startsWith("YOUR IMPORT FILE IS CORRUPTED"));
            EXPECT_TRUE(window.lblInfo->text().endsWith("(" + c.damage + ")"))
                << qPrintable(window.lblInfo->text()) << " / " << qPrintable(c.damage);
            EXPECT_FALSE(window.cmdImport->isEnabled());
            window.cmdImport_Click();
            // Contacts live in a database of their own, so the table has to be counted in the
            // matching file.
            EXPECT_EQ(count(c.table == QString("Contacts") ? ContactsDBPath : DataPath, c.table),
                      0);
        }
    }
}

// A blank name marks the end of CONTACTS.TXT's contacts: the records before
// it are listed and imported, and the user is told how many named records
// after it were not read. A last record cut short is told of the same way.
TEST_F(ExportImportWindow, RecordsAfterTheContactsEndMarkAreToldOf) {
    // The expected numbers follow from the file. Cutting 12707 bytes off the last record of 12807
    // leaves the 100 bytes named in the message. With a blank fourth of forty, records 5 to 40 are
    // the 36 not read. With 4 and 5 both blank no named record follows the mark, so there is
    // nothing to tell.
    const struct {
        const char* name;
        int records;
        std::vector<int> blank; // record numbers with a blank name
        int listed;
        QString told;
        int cut = 0; // bytes missing at the file's end
    } cases[] = {
        {"a fourth record cut short",
         4,
         {},
         3,
         "The last record is not whole and was not read (record 4: the file ends 100 bytes into "
         "a record of 12807).",
         12707},
        {"a blank fourth of forty",
         40,
         {4},
         3,
         "Record 4 has a blank name and marks the end of the contacts: records after the end "
         "mark were not read: 36"},
        {"blank padding at the end", 5, {4, 5}, 3, ""},
        {"no blank record", 3, {}, 3, ""},
    };
    for (const auto& c : cases) {
        // Without this the second pass would find NAME 1 to NAME 3 already stored by the first,
        // and the final comparison would prove nothing about its own import.
        execute(ContactsDBPath, "DELETE FROM [Contacts]");
        QByteArray file;
        for (int n = 1; n <= c.records; ++n) {
            ContactTransferRecord record;
            const bool blank = std::count(c.blank.begin(), c.blank.end(), n) > 0;
            record.setText(1, blank ? QString() : QString("NAME %1").arg(n));
            record.setFlag(164, true);
            file += record.bytes();
        }
        // A cut of 0 takes nothing off, so the other cases keep their files whole.
        file.chop(c.cut);
        writeFile("CONTACTS.TXT", file);
        frmImportEvents window(hub({"Contacts"}));
        window.optPort[1]->setChecked(true);
        EXPECT_EQ(window.lvExport->rowCount(), c.listed) << c.name;
        EXPECT_EQ(window.lblInfo->text(), c.told) << c.name;
        // Unlike damage, records left unread after the mark or a short last record do not block
        // the import.
        EXPECT_TRUE(window.cmdImport->isEnabled()) << c.name;
        window.cmdImport->click();
        EXPECT_EQ(column(ContactsDBPath, "SELECT [SORTNAME] FROM [Contacts] ORDER BY [ID]"),
                  QStringList({"NAME 1", "NAME 2", "NAME 3"}))
            << c.name;
    }
}

// The contacts of the ticked rows from the list's columns: each column from
// the last list column bearing its name, Yes/No columns true only for
// "true", apostrophes back-quoted; names already stored, blank rows and
// unticked rows add nothing.
TEST_F(ExportImportWindow, MarkNewImportsAddsContactsFromTheListColumns) {
    // This row takes ID 1 and is left out by the query's ID > 1. Its small letters show that a
    // stored name is matched without regard to case, since the list spells it KNOWN, Al.
    execute(ContactsDBPath, "INSERT INTO [Contacts] ([SORTNAME]) VALUES ('known, al')");
    // A host without categories leaves the grid empty, so the columns and rows below are the
    // test's own.
    frmImportEvents window(hub({}));
    // notes and NOTES count as the same name, and the later column wins: the first row stores the
    // text from "it's" and not "first".
    for (const char* header : {"NAME", "Private", "notes", "NOTES", "CompanyName", "ID"})
        window.lvExport->addColumn(header, 1000);
    // The last row repeats SMITH, Bob in small letters, so a name added earlier in the same run
    // also has to count as already stored.
    const struct {
        QStringList cells;
        bool ticked;
    } rows[] = {
        {{"O'Hara, Kim", "true", "first", "it's", "ACME", "77"}, true},
        {{"SMITH, Bob", "Yes", "", "", "", ""}, true},
        {{"KNOWN, Al", "TRUE", "", "", "", ""}, true},
        {{"   ", "TRUE", "", "", "", ""}, true},
        {{"JONES, Ann", "TRUE", "", "", "", ""}, false},
        {{"smith, bob", "TRUE", "", "", "", ""}, true},
    };
    for (const auto& row : rows)
        window.lvExport->addRow(row.cells, row.ticked);
    window.MarkNewImports();
    // A true Private is stored as -1 and "Yes" gives 0. The back quote appears in the notes, while
    // the name O'Hara keeps its apostrophe.
    EXPECT_EQ(column(ContactsDBPath,
                     "SELECT [SORTNAME]||'|'||[Private]||'|'||coalesce([NOTES],'')||'|'||"
                     "coalesce([CompanyName],'')||'|'||[NEWIMPORT] FROM [Contacts] WHERE [ID] > 1 "
                     "ORDER BY [ID]"),
              QStringList({"O'Hara, Kim|-1|it`s|ACME|1", "SMITH, Bob|0|||1"}));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(window.lvExport->isTicked(0));
}

TEST_F(ExportImportWindow, TheOutlookButtonStartsTheDesktopMailProgramForOutlookExpress) {
    frmImportEvents window(hub());
    window.cmdOutlook_Click();
    ASSERT_EQ(launcher.opened.size(), 1u);
    // The address is a bare mailto:, without recipient, subject or body.
    EXPECT_EQ(launcher.opened[0], QUrl("mailto:"));
}

TEST_F(ExportImportWindow, ImportingEventsAsksAboutDeletionUnlessTheSubjectIsKept) {
    // The kept subject is matched by exact case: BIRTHDAY is imported without a question, but
    // Birthday is asked about like Party and Picnic. Without a question the events are stored as
    // not to be deleted.
    const struct {
        const char* subject;
        std::optional<int> answer; // nothing: no question
        const char* stored;
    } cases[] = {
        {"BIRTHDAY", std::nullopt, "False"},
        {"Birthday", vbYes, "True"},
        {"Party", vbYes, "True"},
        {"Picnic", vbNo, "False"},
    };
    for (const auto& c : cases) {
        // Both tables are emptied so that each pass has just its own subject, and the final query
        // returns a single row.
        execute(DataPath, "DELETE FROM [Subjects]");
        execute(DataPath, "DELETE FROM [Events]");
        addSubject(c.subject);
        // An events file is named after its subject, so the name must match the one chosen in the
        // window below.
        writeFile(QString(c.subject) + ".TXT",
                  "\"DATE\",\"DAY\",\"SUBJECT\",\"EVENT\"\r\n\"01/05/2026\",\"Fri\",\"" +
                      QByteArray(c.subject) + "\",\"Someone\"\r\n");
        frmImportEvents window(hub());
        choose(window, "Events");
        window.optPort[1]->setChecked(true);
        chooseSubject(window, c.subject);
        ASSERT_EQ(window.lvExport->rowCount(), 1) << c.subject;
        // The answer has to be lined up before the click, because the question is asked and
        // answered while the click is still being handled.
        if (c.answer)
            dialogs.answer(*c.answer);
        // Earlier steps may have shown messages of their own; taking the difference counts only
        // those raised by the import.
        const std::size_t asked = dialogs.messages.size();
        window.cmdImport->click();
        ASSERT_EQ(dialogs.messages.size() - asked, c.answer ? 1u : 0u) << c.subject;
        if (c.answer) {
            EXPECT_EQ(dialogs.messages.back().prompt,
                      "Do you want these records to be marked for automatic deletion after their "
                      "display date? \r\nIf unsure select NO");
        }
        EXPECT_EQ(column(DataPath, "SELECT [Delete] FROM [Events]"), QStringList({c.stored}))
            << c.subject;
    }
}

TEST_F(ExportImportWindow, ASubjectThatNamesNoFileIsRefused) {
    addSubject("a/b");
    // With an event stored under this subject there is a row to export, so an empty list cannot be
    // why no file appears.
    execute(DataPath, "INSERT INTO [Events] ([DATE],[SUBJECT],[EVENT]) VALUES (?,?,?)",
            {day(2026, 1, 1), QString("a/b"), QString("Slash")});
    frmImportEvents window(hub());
    choose(window, "Events");
    chooseSubject(window, "a/b");
    window.cmdImport->click();
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_TRUE(dialogs.messages.back().prompt.startsWith(
        "The subject \"a/b\" cannot name a transfer file"));
    EXPECT_FALSE(QFile::exists(folder.file("a/b.TXT")));
}

TEST_F(ExportImportWindow, MailLinkIsEncodedAndNamesTheFile) {
    frmImportEvents window(ContactsTransferHost());
    window.cmdEmail->click();
    ASSERT_EQ(launcher.opened.size(), 1u);
    // The link carries a bare file name, so the user is told to find and attach the file by hand.
    EXPECT_EQ(dialogs.messages.back().prompt,
              "You will need to locate the file/s named\r\nCONTACTS.TXT\r\n and then insert this "
              "file/s into the email before sending");
    // The encoded form is compared because a raw & or line break in a value would spoil the link.
    // The body's line break becomes %0D%0A and the slash of Export/Import becomes %2F.
    EXPECT_EQ(
        launcher.opened[0].toEncoded(),
        "mailto:?subject=Velmo%20Reminder%20Pro%20IMPORT%20FILE%20-%20Contacts%20%28%29"
        "&attach=CONTACTS.TXT&body=Save%20the%20attachments%20into%20the%20Velmo%20Reminder%20"
        "Pro%20default%20Folder%20for%20Importing.%0D%0AThen%20go%20into%20Velmo%20Reminder%20"
        "Pro%20to%20the%20File%20Menu%20to%20Export%2FImport.%20Select%20the%20Category%20and%20"
        "Click%20the%20Import%20Button");
    EXPECT_EQ(fileBytes("CONTACTS.TXT"), QByteArray()); // exported first: no contacts
}

TEST_F(ExportImportWindow, OutlookMailGoesToTheDesktopMailProgramWithoutImportingAgain) {
    addAppointments(2);
    // This first window only serves to make APPOINTS.TXT, which the second one then previews and
    // attaches.
    frmImportEvents source(hub({"Appointments"}, true));
    source.cmdImport->click();
    frmImportEvents window(hub({"Appointments"}, true));
    window.optPort[1]->setChecked(true);
    window.cmdEmail->click();
    EXPECT_EQ(count(DataPath, "Appointments"), 2); // nothing imported
    ASSERT_EQ(launcher.started.size(), 1u);
    // Here the attachment is passed with its full path, unlike the bare name in the mailto link,
    // and the texts go as separate arguments without percent encoding.
    EXPECT_EQ(launcher.started[0].program, "xdg-email");
    EXPECT_EQ(launcher.started[0].arguments,
              QStringList({"--utf8", "--subject", "Velmo Reminder Pro - Appointments", "--body",
                           "Save above attachments into the Velmo Reminder Pro default Folder for "
                           "Importing.\r\nThen go into Velmo Reminder Pro to the File Menu to "
                           "Export/Import. Select the Category and Click the Import Button",
                           "--attach", folder.file("APPOINTS.TXT")}));
}

TEST_F(ExportImportWindow, InformationTextsNameTheCategoryAndItsFile) {
    const struct {
        const char* category;
        bool exportSide;
        const char* start;
    } cases[] = {
        {"Appointments", true,
         "This option EXPORTS Appointments from the PN Appointments database "
         "to a text file named APPOINTS.TXT which can be transmitted to other "
         "PN users for importing\r\n\r\nALL IMPORTS"},
        {"Appointments", false,
         "This option IMPORTS Appointments from the APPOINTS.TXT file (if "
         "resident) to the PN database. This action is usually performed "
         "following the receipt this file from someone.\r\n\r\nALL"},
        {"Events", true,
         "This option EXPORTS Events from the PN Events database to a text file "
         "named whatever subject chosen ?.TXT which can be transmitted"},
        {"Events", false,
         "This option IMPORTS Events from the whichever chosen subject ?.TXT file"},
        {"Contacts", true,
         "This option EXPORTS Contacts from the PN Contacts database to a text "
         "file(CONTACTS.TXT) for onforwarding to other PN users for importing."},
        {"Contacts", false,
         "This option IMPORTS Contacts from the CONTACTS.TXT file (if resident) "
         "into the PN Contacts database\r\n\r\nALL"},
        {"Recipes", true,
         "This option EXPORTS Recipes from the PN Recipes database to text files named "
         "RECIPESA.TXT and RECIPESB.TXT which can be transmitted to other PN users for "
         "importing\r\n\r\nALL"},
        {"Recipes", false,
         "This option IMPORTS Recipes from the RECIPESA.TXT and RECIPESB.TXT files (if "
         "resident) to the PN Recipes database. This action"},
        {"Books", true,
         "This option EXPORTS Books from the PN Books database to a text file named BOOKS.TXT "
         "which can be transmitted to other PN users for importing.\r\n\r\nALL"},
        {"Books", false,
         "This option IMPORTS Books from the BOOKS.TXT file (if resident) to the PN database. "
         "This action"},
        {"Movies", true,
         "This option EXPORTS Movies from the PN Movies database to a text file "
         "named MOVIES.TXT"},
        {"Music", false,
         "This option IMPORTS Music from the MUSIC.TXT file (if resident) to the "
         "PN database. This action"},
    };
    for (const auto& c : cases) {
        // InformationText is static, so no window is needed. PN is the program name passed in,
        // which the function works into its sentences.
        const QString text = frmImportEvents::InformationText(c.category, c.exportSide, "PN");
        EXPECT_TRUE(text.startsWith(c.start)) << qPrintable(text);
        // The advice on renaming a contact must appear for Contacts in both directions and for no
        // other category in the table.
        EXPECT_EQ(text.contains("rename the contact to coincide with the name in PN."),
                  QString(c.category) == "Contacts");
        EXPECT_TRUE(text.endsWith("\r\n\r\nPLEASE NOTE: Any pictures associated with your exports "
                                  "will need to be transmitted under separate cover"));
    }
}

TEST_F(ExportImportWindow, ContactsMoveThroughTheWindow) {
    execute(ContactsDBPath, "INSERT INTO [Contacts] ([SORTNAME]) VALUES ('ONE, Ann'), ('TWO, Bo')");
    frmImportEvents window(ContactsTransferHost());
    EXPECT_EQ(listTexts(window), QStringList({"ONE, Ann", "TWO, Bo"}));
    window.cmdImport->click();
    EXPECT_EQ(window.lblRecords->text(), "2");
    // Removing one contact after the export leaves ONE, Ann as a stored name and TWO, Bo as a new
    // one, so the import counts 1 and the table is back at 2.
    execute(ContactsDBPath, "DELETE FROM [Contacts] WHERE [SORTNAME] = 'TWO, Bo'");
    window.optPort[1]->setChecked(true);
    EXPECT_EQ(listTexts(window), QStringList({"ONE, Ann", "TWO, Bo"}));
    window.cmdImport->click();
    EXPECT_EQ(window.lblRecords->text(), "1");
    EXPECT_EQ(count(ContactsDBPath, "Contacts"), 2);
}

// Books go out with the second row unticked and come back into the same
// database: the rows found there are unticked and nothing is added twice.
TEST_F(ExportImportWindow, BooksMoveThroughTheWindow) {
    // The path must be set and the database made before the window is built, as its first preview
    // already reads the books.
    BooksDBPath = folder.file("BOOKS.MDB");
    ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Books), BooksDBPath));
    execute(BooksDBPath, "INSERT INTO [BOOKS] ([TITLE],[AUTHOR]) VALUES ('Dune','Herbert'), "
                         "('Emma','Austen'), ('Ulysses','Joyce')");
    frmImportEvents window(hub({"Books"}));
    ASSERT_EQ(listTexts(window), QStringList({"Dune", "Emma", "Ulysses"}));
    window.lvExport->setTicked(1, false);
    window.cmdImport->click();
    EXPECT_EQ(window.lblRecords->text(), "2");
    // The records have a fixed length of 3475 bytes with no header, so the two ticked books make
    // 6950 bytes.
    EXPECT_EQ(fileBytes("BOOKS.TXT").size(), 2 * 3475);

    // The database now holds Dune and Emma, the file Dune and Ulysses. Dune is found and unticked,
    // Ulysses is added, and the table ends with three books; Emma, which was not exported, is
    // untouched.
    execute(BooksDBPath, "DELETE FROM [BOOKS] WHERE [TITLE]='Ulysses'");
    window.optPort[1]->setChecked(true);
    EXPECT_EQ(listTexts(window), QStringList({"Dune", "Ulysses"}));
    EXPECT_EQ(window.GetGridCell(2, 1), "Joyce");
    EXPECT_TRUE(window.cmdImport->isEnabled());
    window.cmdImport->click();
    EXPECT_EQ(window.lblRecords->text(), "1");
    EXPECT_FALSE(window.lvExport->isTicked(0));
    EXPECT_TRUE(window.lvExport->isTicked(1));
    EXPECT_EQ(count(BooksDBPath, "BOOKS"), 3);

    // The file deleted since the preview: the grid and the count stay.
    QFile::remove(folder.file("BOOKS.TXT"));
    // ImportData looks for the file again and does not rely on the rows already in the grid.
    window.ImportData();
    EXPECT_EQ(dialogs.messages.back().prompt, "File Does not exist");
    EXPECT_EQ(listTexts(window), QStringList({"Dune", "Ulysses"}));
    EXPECT_EQ(window.lblRecords->text(), "1");
    EXPECT_EQ(count(BooksDBPath, "BOOKS"), 3);
}

// A disk that fills up part-way: the earlier file stays whole, nothing is
// counted as exported, and the message names the file and the reason.
TEST_F(ExportImportWindow, AnExportRefusedPartWayKeepsTheEarlierFileAndSaysWhy) {
    MovieDBPath = folder.file("MOVIES.MDB");
    ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Movies), MovieDBPath));
    execute(MovieDBPath,
            "INSERT INTO [MOVIES] ([TITLE]) VALUES ('Alien'), ('Brazil'), ('Casablanca')");
    // The filler text is nothing an export would write, so any replaced or shortened content shows
    // in the comparison below.
    const QByteArray earlier(11025, 'e');
    writeFile("MOVIES.TXT", earlier);
    frmImportEvents window(hub({"Movies"}));
    ASSERT_EQ(window.lvExport->rowCount(), 3);
    {
        // The block ends the limit before the checks, so it holds for the export alone.
        const FileSizeLimit limit(4096);
        window.cmdImport->click();
    }
    EXPECT_EQ(fileBytes("MOVIES.TXT"), earlier);
    EXPECT_EQ(window.lblRecords->text(), "0");
    EXPECT_TRUE(window.lblInfo->text().isEmpty());
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.back().prompt,
              "The file " + folder.file("MOVIES.TXT") + " cannot be written: File too large");
}

TEST_F(ExportImportWindow, AMissingCatalogueFileIsNeverMadeByItsPreview) {
    frmImportEvents window(hub({"Movies"}));
    // Only messages after this point matter: a missing movie file has to pass in silence, whereas
    // a missing APPOINTS.TXT brings up a message.
    const std::size_t messages = dialogs.messages.size();
    window.optPort[1]->setChecked(true);
    EXPECT_EQ(window.lvExport->rowCount(), 0);
    EXPECT_FALSE(window.cmdImport->isEnabled());
    EXPECT_FALSE(QFile::exists(folder.file("MOVIES.TXT")));
    EXPECT_EQ(dialogs.messages.size(), messages);
}

// A blank music title damages the file; it is listed with the records after
// it, and nothing can be imported.
TEST_F(ExportImportWindow, ADamagedMusicFileListsItsRowsAndCannotBeImported) {
    MusicDBPath = folder.file("MUSIC.MDB");
    ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Music), MusicDBPath));
    // The title fills 100 bytes and the rest 1320, giving records of 1420 bytes. The 1420 blanks
    // placed between two good records are therefore exactly one record with a blank title, number
    // 2.
    const QByteArray good =
        QByteArray("Abbey Road").leftJustified(100) + QByteArray("Beatles").leftJustified(1320);
    writeFile("MUSIC.TXT", good + QByteArray(1420, ' ') + good);
    frmImportEvents window(hub({"Music"}));
    window.optPort[1]->setChecked(true);
    EXPECT_EQ(listTexts(window), QStringList({"Abbey Road", "", "Abbey Road"}));
    EXPECT_EQ(
        window.lblInfo->text(),
        "YOUR IMPORT FILE IS CORRUPTED AND THEREFORE YOU CANNOT IMPORT IT. ENSURE THE FILE WAS "
        "CREATED WITH THIS SOFTWARE VERSION (record 2: the title is blank)");
    EXPECT_FALSE(window.cmdImport->isEnabled());
    // Calls the import past the disabled button; the two sound records must stay out as well as
    // the blank one.
    window.ImportData();
    EXPECT_EQ(count(MusicDBPath, "MUSIC"), 0);
}

} // namespace
