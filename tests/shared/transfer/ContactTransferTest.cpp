/*
 * Runs contacts through the whole transfer: from the Contacts table to a preview, from the ticked
 * rows to a file of fixed-width records, and from such a file through a second preview back into a
 * table. The fixture fills contacts from the same field table that describes the record, so a
 * round trip can compare the carried columns without naming them one by one. One exported file is
 * compared byte for byte with a stored golden file, which is also imported again. Other tests
 * cover duplicate names, damaged and cut files and a database that will not open, where the
 * outcome is read from the returned result.
 */
#include "TransferFixture.h"

#include "shared/transfer/ContactTransferRecord.h"

#include "platform/vb/Strings.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>

namespace {

class ContactTransfer : public TransferFixture {
protected:
    // The application version belongs to the whole process, so the destructor empties it again for
    // the tests that run afterwards.
    ContactTransfer() { QCoreApplication::setApplicationVersion("7.2.31"); }
    ~ContactTransfer() override { QCoreApplication::setApplicationVersion({}); }

    // Adds a contact with the given columns; returns its ID.
    qint64 addContact(const QList<std::pair<QString, dao::Value>>& columns) {
        QStringList names;
        QStringList marks;
        dao::Params values;
        for (const auto& [name, value] : columns) {
            names << "[" + name + "]";
            marks << "?";
            values.push_back(value);
        }
        dao::Database db = open(ContactsDBPath);
        db.Execute("INSERT INTO [Contacts] (" + names.join(',') + ") VALUES (" + marks.join(',') +
                       ")",
                   values);
        // IDs rise with each insert, so the highest one belongs to the row just added.
        return db.OpenRecordset("SELECT MAX([ID]) FROM [Contacts]", dao::dbOpenSnapshot)[0]
            .toLong();
    }

    // Every carried column filled with a text of its own, within its width.
    QList<std::pair<QString, dao::Value>> everyCarriedColumn(int number, const QString& sortName,
                                                             const QString& text = "f") {
        QList<std::pair<QString, dao::Value>> columns;
        for (const ContactTransferField& field : ContactTransferFields()) {
            const QString name = QString::fromLatin1(field.column);
            switch (field.rule) {
            case ContactFieldRule::Name:
                columns.append({name, sortName});
                break;
            case ContactFieldRule::Column:
                // The text holds the column's position and the contact's number, such as "f7-3"
                // for position 7 of contact 3. A value stored under the wrong column or contact
                // therefore shows up in a comparison. The cut to the field's width keeps the
                // export from shortening it.
                columns.append({name, QString("%1%2-%3")
                                          .arg(text)
                                          .arg(columns.size())
                                          .arg(number)
                                          .left(field.width)});
                break;
            case ContactFieldRule::Date:
                // The day stays within 1 to 28 and is always a real date: contact 1 gets
                // 02/04/1970 and contact 28 gets 01/04/1970.
                columns.append(
                    {name, QString("%1/04/1970").arg(number % 28 + 1, 2, 10, QChar('0'))});
                break;
            case ContactFieldRule::PrivateFlag:
                // Even numbers are private and odd ones are not, so both states of the flag make
                // the round trip.
                columns.append({name, number % 2 == 0});
                break;
            // Fields under the remaining rules take no value from a contact's column here, so the
            // new row is left without one.
            default:
                break;
            }
        }
        return columns;
    }

    // Picks the same four rules that everyCarriedColumn fills. A rule added to one has to be added
    // to the other, or a column would be filled and never compared.
    static QStringList carriedColumnNames() {
        QStringList names;
        for (const ContactTransferField& field : ContactTransferFields()) {
            if (field.rule == ContactFieldRule::Name || field.rule == ContactFieldRule::Column ||
                field.rule == ContactFieldRule::Date || field.rule == ContactFieldRule::PrivateFlag)
                names << QString::fromLatin1(field.column);
        }
        return names;
    }

    // The carried columns of every contact, one line each, ordered by sort name.
    static QStringList carriedRows(const QString& path) {
        QStringList rows;
        dao::Database db = open(path);
        // The order is by sort name first because two databases may give the same contact
        // different IDs. The ID only settles the order of contacts that share a name.
        for (dao::Recordset rs = db.OpenRecordset(
                 "SELECT * FROM [Contacts] ORDER BY [SORTNAME], [ID]", dao::dbOpenSnapshot);
             !rs.isEOF(); rs.MoveNext()) {
            QStringList values;
            // Only carried columns are joined, so the ID and whatever the import sets by itself do
            // not make two databases look different.
            for (const QString& name : carriedColumnNames())
                values << rs[name].toString();
            rows << values.join('|');
        }
        return rows;
    }

    // Makes an empty contacts database from the suite's own definition, in a folder beside the
    // first, so that an import does not meet the contacts it was exported from.
    QString otherContactsDatabase() {
        QDir(folder.path()).mkpath("other");
        const QString path = folder.file("other/CONTACTS.MDB");
        EXPECT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Contacts), path));
        return path;
    }

    // A file that cannot be read gives an empty array, which then fails the comparison or the row
    // count of the test using it. The path depends on VELMO_SOURCE_DIR being set.
    static QByteArray goldenFile(const QString& name) {
        QFile file(qEnvironmentVariable("VELMO_SOURCE_DIR") + "/tests/shared/transfer/golden/" +
                   name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TransferResult exportAll(const QString& path, const std::vector<PreviewRow>& rows) {
        return ExportContactsFile(ContactsDBPath, path, rows, TransferVersionText());
    }
};

TEST_F(ContactTransfer, WritesTwoContactsExactly) {
    // 199 letters and a final M fill the 200 bytes of the name field exactly, so a name cut one
    // short would lose the M.
    const QString longName = QString(199, 'L') + "M";
    addContact({{"SORTNAME", longName},
                {"Private", true},
                {"Birthday", QString("01/01/1900")},
                {"DOB2", QString("14/06/1975")},
                {"Body", QString(300, 'b')},
                {"HomeTelephoneNumber", QString::fromUtf8("555 € é")},
                {"FILENAME", QString("pic.jpg")},
                {"NOTES", QString("not carried")},
                {"Emergency", true}});
    addContact({{"SORTNAME", QString("O'NEIL, Pat")},
                {"Private", false},
                {"BusinessAddress", QString("1 Road\r\nTown")}});
    const TransferPreview preview = ContactsFromDatabase(ContactsDBPath, {});
    ASSERT_EQ(preview.rows.size(), 2u);
    const TransferResult result = exportAll(folder.file("CONTACTS.TXT"), preview.rows);
    EXPECT_EQ(result.count, 2);
    const QByteArray bytes = fileBytes("CONTACTS.TXT");
    ASSERT_EQ(bytes.size(), 2 * ContactRecordLength);
    // Rows come in sort name order, so the name beginning with L is the first record and O'NEIL
    // the second.
    const QByteArray first = bytes.left(ContactRecordLength);
    const QByteArray second = bytes.mid(ContactRecordLength);
    EXPECT_EQ(first.left(200), longName.toLatin1());
    // The Birthday of 01/01/1900 stands for no date and is written as blanks.
    EXPECT_EQ(first.mid(350, 11), QByteArray(11, ' ')); // the empty date
    EXPECT_EQ(first.mid(361, 255), QByteArray(255, 'b'));
    // The field is 11 bytes wide and the date takes 10, which leaves one blank.
    EXPECT_EQ(first.mid(8977, 11), QByteArray("14/06/1975 "));
    // In Windows-1252 the euro sign is the byte 0x80 and é is 0xE9. Seven characters thus take
    // seven bytes, and three blanks fill the field of 10.
    EXPECT_EQ(first.mid(5160, 10), QByteArray("555 \x80 \xe9   "));
    EXPECT_EQ(first.mid(10424, 255), QByteArray(255, ' ')); // FILENAME is not carried
    EXPECT_EQ(first.mid(12783, 20), QByteArray("38").leftJustified(20, ' '));
    // These flags must be the same in both records even though the contacts differ in Private and
    // Emergency.
    for (const QByteArray& record : {first, second}) {
        EXPECT_EQ(record.mid(10422, 2), QByteArray("\xff\xff"));
        EXPECT_EQ(record.mid(10679, 2), QByteArray(2, '\0'));
        EXPECT_EQ(record.mid(10681, 2), QByteArray(2, '\0'));
        EXPECT_EQ(record.mid(12803, 2), QByteArray(2, '\0'));
        EXPECT_EQ(record.mid(12805, 2), QByteArray("\xff\xff"));
    }
    // The flag at 10420 follows Private: -1 for the first contact and 0 for the second.
    EXPECT_EQ(first.mid(10420, 2), QByteArray("\xff\xff"));
    EXPECT_EQ(second.mid(10420, 2), QByteArray(2, '\0'));
    EXPECT_EQ(second.mid(666, 12), QByteArray("1 Road\r\nTown"));
    // With this variable set the test replaces the golden file by what it has just written. The
    // block ends before the comparison, which closes the file, so the bytes read back are
    // complete; in such a run the comparison is with the new file.
    if (qEnvironmentVariableIsSet("VELMO_WRITE_GOLDEN")) {
        QFile golden(qEnvironmentVariable("VELMO_SOURCE_DIR") +
                     "/tests/shared/transfer/golden/CONTACTS.TXT");
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly));
        golden.write(bytes);
    }
    EXPECT_EQ(bytes, goldenFile("CONTACTS.TXT"));
}

// The golden file was made by the writer that knew only the code page: such
// a file still imports with every value as it was.
TEST_F(ContactTransfer, AFileOfTheEarlierWriterImportsAsBefore) {
    const QByteArray file = goldenFile("CONTACTS.TXT");
    const TransferPreview preview = ContactsFromFile(file, {});
    ASSERT_FALSE(preview.damage.isDamaged()) << qPrintable(preview.damage.describe());
    ASSERT_EQ(preview.rows.size(), 2u);
    EXPECT_EQ(ImportContactsFile(ContactsDBPath, file, preview.rows, {}).count, 2);
    // The coalesce turns a missing value into an empty text, so each row keeps its four bars and
    // the expected lines can show the gaps. Private reads back as -1 or 0.
    EXPECT_EQ(column(ContactsDBPath,
                     "SELECT [SORTNAME] & '|' & coalesce([HomeTelephoneNumber],'') & '|' & "
                     "coalesce([BusinessAddress],'') & '|' & coalesce([DOB2],'') & '|' & "
                     "[Private] FROM [Contacts] ORDER BY [SORTNAME]")
                  .join('\n')
                  .toStdString(),
              (QString(QString(199, 'L') + QString::fromUtf8("M|555 € é||14/06/1975|-1\n") +
                       "O'NEIL, Pat||1 Road\r\nTown||0"))
                  .toStdString());
}

TEST_F(ContactTransfer, ExportWritesTwoContactsOfOneNameAndSkipsNamelessOnes) {
    addContact({{"SORTNAME", QString("SMITH, Jo")}, {"FirstName", QString("first")}});
    addContact({{"SORTNAME", QString("SMITH, Jo")}, {"FirstName", QString("second")}});
    // A contact whose sort name is blank and whose FileAs is empty has no name at all. The preview
    // still lists it, which makes four rows, but it is not written even though it is ticked.
    addContact({{"SORTNAME", QString("  ")}, {"FileAs", QString("")}});
    addContact({{"SORTNAME", QString("UNTICKED")}});
    const TransferPreview preview = ContactsFromDatabase(ContactsDBPath, {});
    ASSERT_EQ(preview.rows.size(), 4u);
    std::vector<PreviewRow> rows = preview.rows;
    for (PreviewRow& row : rows)
        row.ticked = row.cells[0] != "UNTICKED";
    EXPECT_EQ(exportAll(folder.file("CONTACTS.TXT"), rows).count, 2);
    const ContactFileContents file = ReadContactFile(fileBytes("CONTACTS.TXT"));
    ASSERT_EQ(file.entries.size(), 2u);
    // Field 42 is the first name. The joined text shows that both contacts of one name were
    // written and in the order they were added.
    EXPECT_EQ(vb::Trim(file.entries[0].record.text(42)) + vb::Trim(file.entries[1].record.text(42)),
              "firstsecond");
}

TEST_F(ContactTransfer, AContactWithoutSortNameIsListedByItsFileAsName) {
    // The name shown is trimmed and given capitals, including the one inside "McDonald", while the
    // stored text has neither.
    addContact({{"FileAs", QString("  mcdonald, ann ")}});
    EXPECT_EQ(ContactsFromDatabase(ContactsDBPath, {}).rows.at(0).cells,
              QStringList({"McDonald, Ann"}));
}

TEST_F(ContactTransfer, RoundTripCarriesEveryFieldAndASecondImportAddsNothing) {
    // The number in the name has two digits, so sorting by text matches sorting by number: NAME02
    // comes before NAME10.
    for (int i = 1; i <= 18; ++i)
        addContact(everyCarriedColumn(i, QString("NAME%1, First").arg(i, 2, 10, QChar('0'))));
    addContact(everyCarriedColumn(19, "PAIR, Same"));
    addContact(everyCarriedColumn(20, "PAIR, Same"));
    ASSERT_EQ(
        exportAll(folder.file("CONTACTS.TXT"), ContactsFromDatabase(ContactsDBPath, {}).rows).count,
        20);

    const QString other = otherContactsDatabase();
    const QByteArray file = fileBytes("CONTACTS.TXT");
    const TransferPreview preview = ContactsFromFile(file, {});
    ASSERT_EQ(preview.rows.size(), 20u);
    // The sort name is the duplicate test: of two contacts of one name the
    // first in the file comes over.
    EXPECT_EQ(ImportContactsFile(other, file, preview.rows, {}).count, 19);
    // Both PAIR contacts sort after the NAME ones and by ID among themselves, so the last row is
    // the second PAIR, the one the import leaves out.
    QStringList expected = carriedRows(ContactsDBPath);
    expected.removeLast();
    EXPECT_EQ(carriedRows(other), expected);
    // A single distinct line means that each of the 19 imported contacts has all three flags set.
    EXPECT_EQ(
        column(other,
               "SELECT DISTINCT [PRINT] & '|' & [ACTIVE] & '|' & [NEWIMPORT] FROM [Contacts]"),
        QStringList({"-1|-1|-1"}));

    // Each name in the file is now in the database, so the same duplicate test turns away every
    // row.
    EXPECT_EQ(ImportContactsFile(other, file, preview.rows, {}).count, 0);
    EXPECT_EQ(count(other, "Contacts"), 19);
}

// Text beyond the code page travels in every field: the record keeps its
// layout in characters, so the fields after it read back as they were.
TEST_F(ContactTransfer, EveryCharacterTravelsInEveryField) {
    // The name and the texts both go beyond the code page here, while the second contact is plain,
    // so the file mixes both kinds of record.
    addContact(everyCarriedColumn(1, EveryScript + ", Γιαγιά", EveryScript));
    addContact(everyCarriedColumn(2, "PLAIN, Next"));
    ASSERT_EQ(
        exportAll(folder.file("CONTACTS.TXT"), ContactsFromDatabase(ContactsDBPath, {}).rows).count,
        2);
    const QByteArray file = fileBytes("CONTACTS.TXT");
    // PLAIN was added second but sorts before the other name, so it opens the file.
    EXPECT_EQ(file.left(12), "PLAIN, Next "); // in sort name order, a byte a character

    const QString other = otherContactsDatabase();
    const TransferPreview preview = ContactsFromFile(file, {});
    ASSERT_FALSE(preview.damage.isDamaged()) << qPrintable(preview.damage.describe());
    EXPECT_EQ(ImportContactsFile(other, file, preview.rows, {}).count, 2);
    EXPECT_EQ(carriedRows(other), carriedRows(ContactsDBPath));
    // Compares with the literal name as well. The two databases agreeing would not show that the
    // first one held the text as intended.
    EXPECT_TRUE(carriedRows(other).value(1).startsWith(EveryScript + ", Γιαγιά|"));
}

TEST_F(ContactTransfer, ImportTakesTickedRowsNewNamesAndDatesThatAreDates) {
    addContact({{"SORTNAME", QString("KNOWN, Kay")}, {"FirstName", QString("stored")}});
    QByteArray file;
    // Each name has its own outcome: NEW is added, "known, kay" matches the stored KNOWN, Kay
    // despite its small letters, UNTICKED is unticked below, and O'HARA brings an apostrophe.
    for (const char* name : {"NEW, Ned", "known, kay", "UNTICKED, Una", "O'HARA, Ann"}) {
        ContactTransferRecord record;
        record.setText(1, QString::fromLatin1(name));
        record.setText(42, "  padded  ");
        record.setText(5, "3/4/1970");
        // This text goes to DOB2, which must end up NULL while the rest of the record is still
        // imported.
        record.setText(116, "not a date");
        record.setFlag(155, true);
        record.setFlag(164, true);
        file += record.bytes();
    }
    std::vector<PreviewRow> rows = ContactsFromFile(file, {}).rows;
    ASSERT_EQ(rows.size(), 4u);
    rows[2].ticked = false;
    std::vector<int> percents;
    const TransferResult result = ImportContactsFile(
        ContactsDBPath, file, rows, [&](int percent) { percents.push_back(percent); });
    EXPECT_EQ(result.count, 2);
    EXPECT_EQ(column(ContactsDBPath, "SELECT [SORTNAME] FROM [Contacts] ORDER BY [ID]"),
              QStringList({"KNOWN, Kay", "NEW, Ned", "O'HARA, Ann"}));
    // The condition on DOB2 also acts as a check: a row that had stored "not a date" would drop
    // out of the result. The ID condition leaves out the contact stored at the start.
    EXPECT_EQ(column(ContactsDBPath, "SELECT [FirstName] & '|' & [Birthday] & '|' & [Private] "
                                     "FROM [Contacts] WHERE [ID] > 1 AND [DOB2] IS NULL"),
              QStringList({"padded|3/4/1970|-1", "padded|3/4/1970|-1"}));
    EXPECT_EQ(percents, std::vector<int>({0, 0}));
}

TEST_F(ContactTransfer, HostileFilesImportNothing) {
    ContactTransferRecord good;
    good.setText(1, "GOOD");
    good.setFlag(164, true);
    QByteArray bell = good.bytes();
    // The control character lies in the second record, after a good one. The good record must not
    // be imported either, as damage anywhere the walk reaches refuses the whole file.
    bell[5000] = '\x07';
    QRandomGenerator random(7);
    QByteArray noise(3 * ContactRecordLength, Qt::Uninitialized);
    for (char& byte : noise)
        byte = static_cast<char>(random.bounded(256));
    // Gives the first record a name that is not blank. A blank one would end the walk there and
    // the noise would count as an empty list, not as damage.
    noise.replace(0, 4, "NAME");
    const QByteArray files[] = {good.bytes() + bell, noise};
    for (const QByteArray& file : files) {
        const TransferPreview preview = ContactsFromFile(file, {});
        EXPECT_TRUE(preview.damage.isDamaged());
        const TransferResult result = ImportContactsFile(ContactsDBPath, file, preview.rows, {});
        EXPECT_EQ(result.count, 0);
        EXPECT_TRUE(result.failure.startsWith("Nothing was imported: the file is damaged (record "))
            << qPrintable(result.failure);
    }
    EXPECT_EQ(count(ContactsDBPath, "Contacts"), 0);
}

// A file whose last record is cut short: its whole records are listed and
// imported, and the preview says which record was not whole.
TEST_F(ContactTransfer, ACutLastRecordLeavesTheWholeRecordsToImport) {
    QByteArray file;
    for (const char* name : {"ONE", "TWO"}) {
        ContactTransferRecord record;
        record.setText(1, name);
        record.setFlag(164, true);
        file += record.bytes();
    }
    // The two lengths are the extremes of interest: one byte short of a whole record, and so few
    // that not even the name is complete.
    const struct {
        int kept; // bytes of the third record
        QStringList listed;
    } cases[] = {{12806, {"ONE", "TWO"}}, {4, {"ONE", "TWO"}}};
    for (const auto& c : cases) {
        // The second pass imports the same names, and the duplicate test would refuse them if the
        // first pass's contacts were still there.
        execute(ContactsDBPath, "DELETE FROM [Contacts]");
        // The cut part repeats the start of ONE, so with 4 bytes kept even its name could be read.
        // It must still not be listed.
        const QByteArray cut = file + file.left(c.kept);
        const TransferPreview preview = ContactsFromFile(cut, {});
        EXPECT_FALSE(preview.damage.isDamaged());
        QStringList listed;
        for (const PreviewRow& row : preview.rows)
            listed << row.cells[0];
        EXPECT_EQ(listed, c.listed);
        EXPECT_EQ(preview.notice,
                  QString("The last record is not whole and was not read (record 3: the file "
                          "ends %1 bytes into a record of 12807).")
                      .arg(c.kept));
        // A cut tail is a notice and not damage, so the import succeeds with the two whole
        // records.
        const TransferResult result = ImportContactsFile(ContactsDBPath, cut, preview.rows, {});
        EXPECT_TRUE(result.succeeded()) << qPrintable(result.failure);
        EXPECT_EQ(result.count, 2);
        EXPECT_EQ(column(ContactsDBPath, "SELECT [SORTNAME] FROM [Contacts] ORDER BY [ID]"),
                  c.listed);
    }
}

TEST_F(ContactTransfer, ADatabaseThatCannotBeOpenedIsReportedNotThrown) {
    ContactTransferRecord record;
    record.setText(1, "GOOD");
    record.setFlag(164, true);
    // The folder "missing" is never made, so the database cannot be opened. The row is written by
    // hand, ticked and matching the record, so that there is something to import and the failure
    // comes from the database.
    const TransferResult result = ImportContactsFile(folder.file("missing/CONTACTS.MDB"),
                                                     record.bytes(), {{{"GOOD"}, true, 1, {}}}, {});
    EXPECT_EQ(result.count, 0);
    EXPECT_TRUE(result.failure.startsWith("Nothing was imported: ")) << qPrintable(result.failure);
}

} // namespace
