/*
 * Checks the catalogue files of books, movies and music, in which each record has a fixed length
 * and each field a fixed place. CataloguesFromDatabase lists a table as ticked rows,
 * ExportCatalogueFile writes them, CataloguesFromFile reads the bytes back and ImportCatalogueRows
 * stores the rows, unticking those it finds to be duplicates. Many tests run the same steps for
 * every entry of kinds and take offsets and widths from its layout. The exact export is also
 * compared with golden files found through the environment variable VELMO_SOURCE_DIR, which must
 * therefore be set.
 */
#include "TransferFixture.h"

#include "shared/transfer/CatalogueTransferRecord.h"

#include "platform/richtext/Rtf.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTextDocument>

namespace {

// One catalogue kind with its database made through the real schema code.
struct Kind {
    const CatalogueTransferLayout* layout;
    SuiteFile file;
    const char* databaseName;
    // Given here as a number of its own instead of being taken from the layout, so a changed width
    // of the last field makes the cut check fail.
    int commentsWidth;
};

// The order matters: tests pick kinds[0] for books, kinds[1] for movies and kinds[2] for music.
const Kind kinds[] = {
    {&BookTransferRecord, SuiteFile::Books, "BOOKS.MDB", 3000},
    {&MovieTransferRecord, SuiteFile::Movies, "MOVIES.MDB", 3000},
    {&MusicTransferRecord, SuiteFile::Music, "MUSIC.MDB", 1000},
};

class CatalogueTransfer : public TransferFixture {
protected:
    // Without a folder name the database lies directly in the test's folder. A source and a target
    // of one kind share a file name, so they need a folder each, such as "one" and "two".
    QString makeDatabase(const Kind& kind, const QString& folderName = {}) {
        QDir(folder.path()).mkpath(folderName.isEmpty() ? "." : folderName);
        const QString path =
            folder.file(folderName.isEmpty() ? QString(kind.databaseName)
                                             : folderName + "/" + kind.databaseName);
        EXPECT_TRUE(CreateDatabase(SuiteDatabaseInstance(kind.file), path));
        return path;
    }

    // Adds a row of the carried columns in field order; missing values are Null.
    static void addRow(const QString& path, const Kind& kind, const QList<dao::Value>& values) {
        QStringList names;
        QStringList marks;
        dao::Params params;
        for (std::size_t i = 0; i < kind.layout->fields.size(); ++i) {
            names << QString("[%1]").arg(kind.layout->fields[i].column);
            marks << "?";
            // QList::value gives a default value past the end of the list instead of failing, so a
            // caller may pass just the first few fields.
            params.push_back(values.value(qsizetype(i)));
        }
        // Table and column names become part of the statement, while the values are bound to the
        // question marks, so an apostrophe in a value needs no escaping.
        execute(path,
                QString("INSERT INTO [%1] (%2) VALUES (%3)")
                    .arg(kind.layout->table, names.join(','), marks.join(',')),
                params);
    }

    // The carried columns of every row, in ID order, one list per row.
    static std::vector<QStringList> carriedRows(const QString& path, const Kind& kind) {
        std::vector<QStringList> rows;
        dao::Database db = open(path);
        // Rows come in the order they were stored, so after an import index 0 is the first record
        // that was added, which need not be the first row inserted in the source.
        for (dao::Recordset rs = db.OpenRecordset(
                 QString("SELECT * FROM [%1] ORDER BY [ID]").arg(kind.layout->table),
                 dao::dbOpenSnapshot);
             !rs.isEOF(); rs.MoveNext()) {
            QStringList values;
            for (const CatalogueTransferField& field : kind.layout->fields)
                values << rs[field.column].toString();
            rows.push_back(values);
        }
        return rows;
    }

    static QByteArray goldenFile(const QString& name) {
        // A file that cannot be opened gives empty bytes. The comparison with the exported records
        // then fails, so a missing golden file cannot pass unnoticed.
        QFile file(qEnvironmentVariable("VELMO_SOURCE_DIR") + "/tests/shared/transfer/golden/" +
                   name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void writeGolden(const QString& name, const QByteArray& bytes) {
        QFile golden(qEnvironmentVariable("VELMO_SOURCE_DIR") + "/tests/shared/transfer/golden/" +
                     name);
        // A fatal assertion needs a function returning void and leaves only this function; the
        // calling test goes on.
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly));
        golden.write(bytes);
    }

    // A record of the values, the rest of the fields blank.
    static QByteArray record(const Kind& kind, const QStringList& values) {
        return CatalogueRecordBytes(*kind.layout, values);
    }
};

// Five titled rows, the blank one first, the second unticked: the other
// three are written as records 1 to 3.
TEST_F(CatalogueTransfer, WritesTheTickedTitledRowsExactly) {
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.layout->fileName);
        const QString path = makeDatabase(kind);
        const auto fields = kind.layout->fields;
        const int fieldCount = static_cast<int>(fields.size());
        // A title the code page holds: the record lies in the file a byte a character.
        QList<dao::Value> full{QString::fromUtf8("B's é € œ")};
        full << QString(fields[1].place.width, 'x'); // exactly its width
        full << QString("O'Neil");
        full << QString("it's");
        // The fields after the fourth: movies' RATING, then FILENAME (movies,
        // music), then COMMENTS.
        if (kind.layout == &MovieTransferRecord)
            full << QString("PG'13");
        // "/pictures/it's/" has 15 characters, so 135 more make 150, which is 50 above the width
        // of the field in the file.
        if (kind.layout != &BookTransferRecord)
            full << QString("/pictures/it's/" + QString(150 - 15, 'p')); // 150 characters
        // "Don't " has 6 characters, which makes 5000 in all, more than any kind's comments field
        // can take.
        full << QString("Don't " + QString(5000 - 6, 'c'));
        addRow(path, kind, full);
        addRow(path, kind, {QString("A unticked")});
        addRow(path, kind, {QString("C nulls")});
        addRow(path, kind, {QString("   ")});
        addRow(path, kind, {QString("D plain"), QString("Someone")});

        TransferPreview preview = CataloguesFromDatabase(*kind.layout, path);
        // The preview lists by title: the blank one, A, B, C, D. The row inserted first is
        // therefore rows[2], and rows[1] is the one unticked below.
        ASSERT_EQ(preview.rows.size(), 5u);
        EXPECT_EQ(preview.rows[0].cells.value(0), "");
        // The back-quotes are already there in the preview. Cutting to width is not: it happens
        // when the file is written.
        EXPECT_EQ(preview.rows[2].cells.value(0), QString::fromUtf8("B`s é € œ"));
        EXPECT_EQ(preview.rows[2].cells.value(2), "O`Neil");
        EXPECT_EQ(preview.rows[2].cells.value(3), "it`s");
        EXPECT_EQ(preview.rows[2].cells.last().size(), 5000); // listed whole
        preview.rows[1].ticked = false;

        const QString file = folder.file(kind.layout->fileName);
        const TransferResult result = ExportCatalogueFile(*kind.layout, file, preview.rows);
        EXPECT_TRUE(result.succeeded()) << qPrintable(result.failure);
        // Five rows less the unticked A and less the blank title, which is ticked but has nothing
        // to be listed under.
        EXPECT_EQ(result.count, 3);
        const QByteArray bytes = fileBytes(kind.layout->fileName);
        // Records follow each other without a line end or separator, so the size is an exact
        // multiple of the length.
        ASSERT_EQ(bytes.size(), 3 * kind.layout->length);
        const QByteArray first = bytes.left(kind.layout->length);
        // Cuts field n out of a record by its place in the layout, padding included.
        const auto field = [&](const QByteArray& rec, int n) {
            return rec.mid(fields[std::size_t(n)].place.offset, fields[std::size_t(n)].place.width);
        };
        // In Windows-1252 "é", "€" and "œ" are the single bytes E9, 80 and 9C; the rest of the
        // field is filled with spaces.
        EXPECT_EQ(field(first, 0),
                  QByteArray("B`s \xe9 \x80 \x9c").leftJustified(fields[0].place.width, ' '));
        // A value of exactly the width fills its field, with no room kept for an end mark.
        EXPECT_EQ(field(first, 1), QByteArray(fields[1].place.width, 'x'));
        EXPECT_TRUE(field(first, 2).startsWith("O`Neil "));
        EXPECT_TRUE(field(first, 3).startsWith("it`s "));
        // The last field is COMMENTS, which lies behind the first four and keeps its apostrophe.
        // For books 6 + 2994 characters fill the 3000 bytes.
        EXPECT_EQ(field(first, fieldCount - 1),
                  "Don't " + QByteArray(kind.commentsWidth - 6, 'c')); // cut
        // FILENAME is the last field but one in movies and music; books have none.
        if (kind.layout != &BookTransferRecord) {
            EXPECT_EQ(field(first, fieldCount - 2),
                      "/pictures/it's/" + QByteArray(100 - 15, 'p')); // cut at 100
        }
        if (kind.layout == &MovieTransferRecord) {
            EXPECT_TRUE(field(first, 4).startsWith("PG'13 "));
        }
        // The second record is "C nulls". From its second field to the end of the record it holds
        // only spaces, so a Null is written as a blank field.
        const QByteArray nulls = bytes.mid(kind.layout->length, kind.layout->length);
        EXPECT_EQ(nulls.mid(fields[1].place.offset),
                  QByteArray(kind.layout->length - fields[1].place.offset, ' '));
        EXPECT_TRUE(bytes.mid(2 * kind.layout->length).startsWith("D plain "));
        // When the variable is set, the golden file is rewritten just before the comparison, which
        // then compares the bytes with themselves. The file is written even if an EXPECT above has
        // failed, so check the whole result before keeping it.
        if (qEnvironmentVariableIsSet("VELMO_WRITE_GOLDEN"))
            writeGolden(kind.layout->fileName, bytes);
        EXPECT_EQ(bytes, goldenFile(kind.layout->fileName));

        // An export without ticked rows leaves nothing of the three records written before under
        // the same name.
        for (PreviewRow& row : preview.rows)
            row.ticked = false;
        EXPECT_EQ(ExportCatalogueFile(*kind.layout, file, preview.rows).count, 0);
        EXPECT_EQ(fileBytes(kind.layout->fileName), QByteArray());
    }
}

// Every field is cut at its width in bytes, whatever its column holds.
TEST_F(CatalogueTransfer, EveryFieldIsCutAtItsWidth) {
    for (const Kind& kind : kinds) {
        QStringList tooLong;
        // Each value is one character longer than its field and ends in "!". A record of nothing
        // but "w" shows that every "!" was cut off, that none ran into the next field and that the
        // fields leave no gap.
        for (const CatalogueTransferField& field : kind.layout->fields)
            tooLong << QString(field.place.width, 'w') + "!";
        const QByteArray bytes = record(kind, tooLong);
        EXPECT_EQ(bytes, QByteArray(kind.layout->length, 'w')) << kind.layout->fileName;
    }
}

TEST_F(CatalogueTransfer, AnExportThatCannotBeWrittenNamesTheFileAndKeepsTheEarlierOne) {
    const Kind& kind = kinds[0];
    writeFile("BOOKS.TXT", "earlier");
    // The folder "missing" is never made, so the file cannot be created there.
    const QString unwritable = folder.file("missing/BOOKS.TXT");
    const TransferResult result =
        ExportCatalogueFile(*kind.layout, unwritable, {{{"Title"}, true, 0, {}}});
    EXPECT_EQ(result.count, 0);
    EXPECT_TRUE(result.failure.startsWith("The file " + unwritable + " cannot be written: "))
        << qPrintable(result.failure);
    EXPECT_EQ(fileBytes("BOOKS.TXT"), "earlier");
}

// Into an empty second suite every carried field arrives unpadded; a second
// import of the same file adds nothing and unticks every row.
TEST_F(CatalogueTransfer, RecordsTravelIntoAnotherSuiteOnce) {
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.layout->fileName);
        const QString source = makeDatabase(kind, "one");
        QList<dao::Value> full;
        // Each value names its own column, so one that lands in the wrong field shows up, and the
        // apostrophe shows where back-quotes are put.
        for (const CatalogueTransferField& field : kind.layout->fields)
            full << QString("%1 of Mary's").arg(field.column);
        addRow(source, kind, full);
        addRow(source, kind, {QString("Short"), QString("Lee")});
        const QString file = folder.file(kind.layout->fileName);
        ASSERT_EQ(ExportCatalogueFile(*kind.layout, file,
                                      CataloguesFromDatabase(*kind.layout, source).rows)
                      .count,
                  2);

        // The same database name in a second folder keeps the target apart from the source.
        const QString target = makeDatabase(kind, "two");
        TransferPreview preview =
            CataloguesFromFile(*kind.layout, fileBytes(kind.layout->fileName));
        ASSERT_FALSE(preview.damage.isDamaged());
        TransferResult result = ImportCatalogueRows(*kind.layout, target, preview.rows);
        EXPECT_EQ(result.count, 2);
        const std::vector<QStringList> stored = carriedRows(target, kind);
        ASSERT_EQ(stored.size(), 2u);
        // The export back-quotes the first four fields, the import the
        // subject's own.
        for (std::size_t i = 0; i < kind.layout->fields.size(); ++i) {
            // The full row was added first but is stored second, because the export goes by title
            // and "Short" comes earlier. In music all six fields end up with back-quotes: the
            // export changes the first four, type among them, and the import the last two. In
            // books and movies the fields after the fourth keep their apostrophes.
            const QString expected = QString("%1 of Mary's").arg(kind.layout->fields[i].column);
            EXPECT_EQ(stored[1].value(qsizetype(i)),
                      i < BackQuotedFields || kind.layout->fields[i].backQuotedOnImport
                          ? QString(expected).replace('\'', '`')
                          : expected);
        }
        EXPECT_EQ(stored[0].value(0), "Short");
        EXPECT_EQ(stored[0].value(1), "Lee");
        EXPECT_EQ(stored[0].value(2), "");
        EXPECT_TRUE(preview.rows[0].ticked && preview.rows[1].ticked);

        // The file is read again so that every row starts ticked. The ticks missing afterwards are
        // then the work of the second import, which changes the rows it is given.
        preview = CataloguesFromFile(*kind.layout, fileBytes(kind.layout->fileName));
        result = ImportCatalogueRows(*kind.layout, target, preview.rows);
        EXPECT_EQ(result.count, 0);
        EXPECT_FALSE(preview.rows[0].ticked || preview.rows[1].ticked);
        EXPECT_EQ(count(target, kind.layout->table), 2);
    }
}

// Every field carries text beyond the code page, a field's whole width of it
// included, and reads back field for field after it; a record the code page
// holds still lies in the file a byte a character.
TEST_F(CatalogueTransfer, EveryCharacterTravelsInEveryField) {
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.layout->fileName);
        const QString source = makeDatabase(kind, "one");
        QStringList full;
        for (const CatalogueTransferField& field : kind.layout->fields)
            full << QString("%1 %2").arg(field.column, EveryScript);
        // The second field gets exactly its width in characters. A character beyond the code page
        // takes at least two bytes in UTF-8, so this text needs more bytes than the field has, and
        // it must still come back whole.
        full[1] = EveryScript.repeated(30).left(kind.layout->fields[1].place.width);
        addRow(source, kind, QList<dao::Value>(full.begin(), full.end()));
        addRow(source, kind, {QString("Plain"), QString("Lee")});
        ASSERT_EQ(ExportCatalogueFile(*kind.layout, folder.file(kind.layout->fileName),
                                      CataloguesFromDatabase(*kind.layout, source).rows)
                      .count,
                  2);
        const QByteArray bytes = fileBytes(kind.layout->fileName);
        // In title order: the plain record first, a byte a character.
        EXPECT_EQ(bytes.left(6), "Plain ");
        // The record with text beyond the code page begins with the three bytes of the UTF-8 byte
        // order mark. The mark stands at the start of that record, not of the file, and the plain
        // record before it keeps its fixed length.
        EXPECT_EQ(bytes.mid(kind.layout->length, 3), "\xEF\xBB\xBF");

        const QString target = makeDatabase(kind, "two");
        TransferPreview preview = CataloguesFromFile(*kind.layout, bytes);
        ASSERT_FALSE(preview.damage.isDamaged()) << qPrintable(preview.damage.describe());
        EXPECT_EQ(ImportCatalogueRows(*kind.layout, target, preview.rows).count, 2);
        const std::vector<QStringList> stored = carriedRows(target, kind);
        ASSERT_EQ(stored.size(), 2u);
        // Compares every field at once, including the one filled to its whole width.
        EXPECT_EQ(stored[1], full);
        EXPECT_EQ(stored[0].mid(0, 2), QStringList({"Plain", "Lee"}));
    }
}

// The duplicate test compares trimmed texts without regard to case; an
// unticked row is neither tested nor added.
TEST_F(CatalogueTransfer, EqualRowsOfOneFileAddOne) {
    const Kind& kind = kinds[2];
    const QString target = makeDatabase(kind);
    // The trailing space is stored on purpose: "stored" by "BAND" in the file must still match
    // this row.
    addRow(target, kind, {QString("Stored "), QString("Band")});
    QByteArray file;
    for (const QStringList& values :
         {QStringList{"Abbey Road", "The Band"}, QStringList{"ABBEY ROAD", "the band"},
          QStringList{"stored", "BAND"}, QStringList{"Other", "X"}})
        file += record(kind, values);
    TransferPreview preview = CataloguesFromFile(*kind.layout, file);
    preview.rows[3].ticked = false;
    const TransferResult result = ImportCatalogueRows(*kind.layout, target, preview.rows);
    // "Abbey Road" is added, "ABBEY ROAD" matches the row just added, "stored" matches the table,
    // and "Other" was unticked beforehand. A duplicate is thus looked for among the rows of the
    // same file as well as among the older ones.
    EXPECT_EQ(result.count, 1);
    std::vector<bool> ticks;
    for (const PreviewRow& row : preview.rows)
        ticks.push_back(row.ticked);
    // The second and third ticks were taken away by the import, the fourth by the test itself.
    EXPECT_EQ(ticks, std::vector<bool>({true, false, false, false}));
    EXPECT_EQ(count(target, "MUSIC"), 2);
}

TEST_F(CatalogueTransfer, PreviewsReadWhatTheFileHolds) {
    const Kind& kind = kinds[0];
    const int L = kind.layout->length;
    const QByteArray one = record(kind, {"One", "Ann"});
    const QByteArray two = record(kind, {"Two", "Bob"});
    const QByteArray blank = record(kind, {"   ", "Nobody"});
    QByteArray control = record(kind, {"Bad", "Eve"});
    // The last byte of a record belongs to COMMENTS, the field the damage text has to name.
    control[L - 1] = '\x01';
    QByteArray undefined = record(kind, {"Odd", "Eve"});
    // Byte 300 lies in the AUTHOR field of a book, and 0x81 is one of the few values that
    // Windows-1252 leaves without a character.
    undefined[300] = '\x81';
    // A record of zero bytes only is passed over without damage but still counted, so the rows
    // around it are numbers 1 and 3. In the damaged cases the rows before the damage are kept and
    // those after it are not listed.
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList titles;
        QList<qint64> numbers;
        QString damage; // empty when sound
    } cases[] = {
        {"never written between two", one + QByteArray(L, '\0') + two, {"One", "Two"}, {1, 3}, ""},
        {"empty file", {}, {}, {}, ""},
        {"blank title", one + blank + two, {"One"}, {1}, "record 2: the title is blank"},
        {"control character",
         one + control + two,
         {"One"},
         {1},
         "record 2: COMMENTS: a control character"},
        {"byte without a character",
         undefined,
         {},
         {},
         "record 1: AUTHOR: byte 0x81 has no character in Windows-1252"},
        {"cut mid-record",
         one + two.left(100),
         {"One"},
         {1},
         "record 2: the file ends 100 bytes into a record of 3475"},
    };
    for (const auto& c : cases) {
        const TransferPreview preview = CataloguesFromFile(*kind.layout, c.bytes);
        QStringList titles;
        QList<qint64> numbers;
        for (const PreviewRow& row : preview.rows) {
            titles << row.cells.value(0);
            // For a row read from a file the id is the number of its record, counted from 1.
            numbers << row.id;
        }
        EXPECT_EQ(titles, c.titles) << c.name;
        EXPECT_EQ(numbers, c.numbers) << c.name;
        // The description is asked for only when there is damage, so a sound file compares as
        // empty text.
        EXPECT_EQ(preview.damage.isDamaged() ? preview.damage.describe() : QString(), c.damage)
            << c.name;
    }
    // A blank title damages every file: the books reader stops before it,
    // the movies and music readers list it and the records after it.
    for (const Kind& other : kinds) {
        const TransferPreview preview =
            CataloguesFromFile(*other.layout, record(other, {"One"}) + record(other, {"  "}) +
                                                  record(other, {"Two"}) + record(other, {""}));
        QStringList titles;
        for (const PreviewRow& row : preview.rows)
            titles << row.cells.value(0);
        EXPECT_EQ(titles, other.layout == &BookTransferRecord ? QStringList{"One"}
                                                              : QStringList({"One", "", "Two", ""}))
            << other.layout->fileName;
        // The fourth record has a blank title too, but the damage reported is the first one found.
        EXPECT_EQ(preview.damage.describe(), "record 2: the title is blank");
    }
}

// The export preview trims every value and back-quotes the first four, in
// every subject.
TEST_F(CatalogueTransfer, TheExportPreviewTrimsEveryValueAndBackQuotesTheFirstFour) {
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.layout->fileName);
        // The table name serves as the folder name, which gives each kind a folder of its own.
        const QString source = makeDatabase(kind, kind.layout->table);
        const int fields = int(kind.layout->fields.size());
        // Every field gets the same value, blanks at both ends included, so any difference between
        // the cells comes from the field's position alone.
        addRow(source, kind, QList<dao::Value>(fields, QString("  Mary's ")));
        const TransferPreview preview = CataloguesFromDatabase(*kind.layout, source);
        ASSERT_EQ(preview.rows.size(), 1u);
        QStringList expected;
        for (int i = 0; i < fields; ++i)
            expected << (i < BackQuotedFields ? "Mary`s" : "Mary's");
        EXPECT_EQ(preview.rows[0].cells, expected);
    }
}

// Each subject's import turns the apostrophes of its own fields into
// back-quotes: books and movies the title and second field, music every
// field but its type; the others keep theirs.
TEST_F(CatalogueTransfer, EachSubjectBackQuotesItsOwnFields) {
    // The expected fields are written out one by one instead of being read from the layout's
    // backQuotedOnImport, so a wrong setting there makes the test fail.
    const struct {
        const Kind& kind;
        std::vector<bool> backQuoted;
    } cases[] = {
        {kinds[0], {true, true, false, false, false}},
        {kinds[1], {true, true, false, false, false, false, false}},
        {kinds[2], {true, true, true, false, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.layout->fileName);
        const QStringList values(int(c.kind.layout->fields.size()), "Mary's");
        // The record is made directly from the values, without an export, so any back-quote must
        // come from reading the file. The cells show them before anything is stored.
        const TransferPreview preview = CataloguesFromFile(*c.kind.layout, record(c.kind, values));
        ASSERT_EQ(preview.rows.size(), 1u);
        QStringList expected;
        for (const bool quoted : c.backQuoted)
            expected << (quoted ? "Mary`s" : "Mary's");
        EXPECT_EQ(preview.rows[0].cells, expected);
    }
}

TEST_F(CatalogueTransfer, RandomBytesNeverCrashAReader) {
    // A fixed seed gives the same bytes on every run, so a failure can be repeated. The generator
    // lives outside the loop, so each kind gets different noise.
    QRandomGenerator random(7);
    for (const Kind& kind : kinds) {
        // The noise is exactly three records long, so the damage must be found in the content and
        // not in a record cut short. The buffer starts uninitialized because the loop sets every
        // byte.
        QByteArray noise(3 * kind.layout->length, Qt::Uninitialized);
        for (char& byte : noise)
            byte = static_cast<char>(random.bounded(256));
        const TransferPreview preview = CataloguesFromFile(*kind.layout, noise);
        EXPECT_TRUE(preview.damage.isDamaged());
        // With this seed the damage already lies in the first record of each kind, so no row is
        // listed.
        EXPECT_TRUE(preview.rows.empty());
    }
}

// A failure while storing (here a trigger standing in for a database that
// another program locks mid-import) stops the import at that record: the
// rows saved before it stay, those after it are not tried.
TEST_F(CatalogueTransfer, AFailureMidImportKeepsTheRowsSavedBefore) {
    const Kind& kind = kinds[1];
    const QString target = makeDatabase(kind);
    // The trigger refuses only the title "Third", so the records before it can be stored as usual.
    execute(target, "CREATE TRIGGER refuse BEFORE INSERT ON [MOVIES] WHEN NEW.[TITLE]='Third' "
                    "BEGIN SELECT RAISE(ABORT, 'database is locked'); END");
    std::vector<PreviewRow> rows =
        CataloguesFromFile(*kind.layout, record(kind, {"First"}) + record(kind, {"Second"}) +
                                             record(kind, {"Third"}) + record(kind, {"Fourth"}))
            .rows;
    // Stored after the file was read but before the import, so the second record is a duplicate
    // when its turn comes.
    execute(target, "INSERT INTO [MOVIES] ([TITLE]) VALUES ('Second')");
    const TransferResult result = ImportCatalogueRows(*kind.layout, target, rows);
    // "First" is added, "Second" is found in the table, "Third" is refused and "Fourth" is not
    // reached. These files have no header, so the third row is record 3.
    EXPECT_EQ(result.count, 1);
    EXPECT_TRUE(result.failure.startsWith("The import stopped at record 3, which cannot be "
                                          "stored ("))
        << qPrintable(result.failure);
    // "Second" has the lower ID because the test inserted it before the import ran.
    EXPECT_EQ(column(target, "SELECT [TITLE] FROM [MOVIES] ORDER BY [ID]"),
              QStringList({"Second", "First"}));
    // The row found in the table is unticked; the others keep their ticks.
    const std::vector<bool> ticks = {true, false, true, true};
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].ticked, ticks[i]) << i;
}

// Comments travel as stored, rich text included; one cut at the field's
// width still shows what it holds up to the cut.
TEST_F(CatalogueTransfer, ACutRichTextCommentShowsAsFarAsItGoes) {
    const Kind& kind = kinds[2];
    QTextDocument document;
    document.setPlainText("Opening words. " + QString(1200, 'z'));
    const QString stored = QString::fromLatin1(rtf::write(document));
    // The text alone has more than 1200 characters and the field takes 1000, so the cut is
    // certain. The check keeps the test from passing with a comment that fits.
    ASSERT_GT(stored.size(), kind.commentsWidth);
    const TransferPreview preview =
        CataloguesFromFile(*kind.layout, record(kind, {"Title", "", "", "", "", stored}));
    const QString travelled = preview.rows.at(0).cells.value(5);
    // Music comments have their apostrophes changed to back-quotes on reading, so this equality
    // also relies on the first 1000 characters having none.
    EXPECT_EQ(travelled, stored.left(kind.commentsWidth));
    QTextDocument shown;
    // The cut takes away the end of the rich text along with its closing brace, and the reader
    // must still show the words that came before.
    rtf::setTextRtf(shown, travelled);
    EXPECT_TRUE(shown.toPlainText().startsWith("Opening words. zzz"))
        << qPrintable(shown.toPlainText().left(40));
}

} // namespace
