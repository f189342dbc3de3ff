// BOOKS.TXT, MOVIES.TXT and MUSIC.TXT: the previews, the export and the import.

#include "shared/transfer/CatalogueTransferRecord.h"
#include "shared/transfer/TransferTransaction.h"

#include "platform/dao/DBEngine.h"
#include "platform/vb/Strings.h"
#include "shared/library/SmallRoutines.h"

#include <QSet>

namespace {

// The brackets let the engine take a name that is also one of its reserved words.
QString bracketed(const char* name) {
    return QLatin1Char('[') + QLatin1String(name) + QLatin1Char(']');
}

// Keeps the order of layout.fields. The queries built from it, and the loops that read or fill
// values by index, depend on that order.
QStringList columnNames(const CatalogueTransferLayout& layout) {
    QStringList names;
    for (const CatalogueTransferField& field : layout.fields)
        names << bracketed(field.column);
    return names;
}

std::vector<PreviewColumn> previewColumns(const CatalogueTransferLayout& layout) {
    std::vector<PreviewColumn> columns;
    for (const CatalogueTransferField& field : layout.fields)
        columns.push_back({QLatin1String(field.column), field.listWidthTwips});
    return columns;
}

// A title and second field as the duplicate test compares them.
QString duplicateKey(const QString& title, const QString& second) {
    // The NUL between the parts keeps "ab" with "c" apart from "a" with "bc". Trimming and case
    // folding make " Emma" by "AUSTEN" equal to "emma" by "Austen".
    return vb::Trim(title).toCaseFolded() + QChar(0) + vb::Trim(second).toCaseFolded();
}

} // namespace

TransferPreview CataloguesFromDatabase(const CatalogueTransferLayout& layout,
                                       const QString& databasePath) {
    TransferPreview preview;
    preview.columns = previewColumns(layout);
    dao::Database db = dao::DBEngine::OpenDatabase(databasePath);
    // The condition leaves out records whose title is NULL as well as empty ones, since a
    // comparison with NULL is not true in SQL.
    const QString query =
        QStringLiteral("SELECT %1 FROM %2 WHERE [TITLE]<>'' ORDER BY [TITLE];")
            .arg(columnNames(layout).join(QLatin1Char(',')), bracketed(layout.table));
    const int fields = static_cast<int>(layout.fields.size());
    for (dao::Recordset rs = db.OpenRecordset(query, dao::dbOpenSnapshot); !rs.isEOF();
         rs.MoveNext()) {
        QStringList cells;
        for (int i = 0; i < fields; ++i) {
            // Column i of the query is field i of the layout. With BackQuotedFields at 4, indexes
            // 0 to 3 have apostrophes replaced: a book's author O'Brien becomes O`Brien, while its
            // comments at index 4 keep theirs.
            const QString value = vb::Trim(rs[i].toString());
            cells << (i < BackQuotedFields
                          ? ReplaceChars(value, QStringLiteral("'"), QStringLiteral("`"))
                          : value);
        }
        preview.rows.push_back({cells, true, 0, {}});
    }
    return preview;
}

TransferPreview CataloguesFromFile(const CatalogueTransferLayout& layout, const QByteArray& bytes) {
    TransferPreview preview;
    preview.columns = previewColumns(layout);
    CatalogueFileContents contents = ReadCatalogueFile(layout, bytes);
    preview.rows.reserve(contents.entries.size());
    // The values are moved out, which is possible because contents is local; its entries must not
    // be read for their values after this loop.
    for (CatalogueFileEntry& entry : contents.entries)
        preview.rows.push_back({std::move(entry.values), true, entry.recordNumber, {}});
    preview.damage = contents.damage;
    return preview;
}

TransferResult ExportCatalogueFile(const CatalogueTransferLayout& layout, const QString& filePath,
                                   const std::vector<PreviewRow>& rows) {
    TransferResult result;
    std::vector<QByteArray> records;
    for (const PreviewRow& row : rows) {
        // value(0) gives an empty text when a row has no cells, so such a row is passed over like
        // one with a blank title.
        if (!row.ticked || vb::Trim(row.cells.value(0)).isEmpty())
            continue;
        records.push_back(CatalogueRecordBytes(layout, row.cells));
        ++result.count;
    }
    result.failure = WriteTransferFile(filePath, records);
    // The count grew while the records were gathered, before anything was written, so a failed
    // write must set it back to 0.
    if (!result.succeeded())
        result.count = 0;
    return result;
}

TransferResult ImportCatalogueRows(const CatalogueTransferLayout& layout,
                                   const QString& databasePath, std::vector<PreviewRow>& rows) {
    // Indexes into rows of the ticked rows that turned out to be duplicates. It lives outside the
    // import step because it is needed after the import has returned.
    std::vector<std::size_t> found;
    const TransferResult result =
        RunRowByRowImport(databasePath, [&](const dao::Database& db, ImportTally& tally) {
            const QString table = bracketed(layout.table);
            // The field after the title completes the duplicate test: AUTHOR, STARS or ARTIST. A
            // layout therefore needs at least two fields.
            const QString second = bracketed(layout.fields[1].column);
            QSet<QString> stored;
            for (dao::Recordset rs = db.OpenRecordset(
                     QStringLiteral("SELECT [TITLE],%1 FROM %2;").arg(second, table),
                     dao::dbOpenSnapshot);
                 !rs.isEOF(); rs.MoveNext())
                stored.insert(duplicateKey(rs[0].toString(), rs[1].toString()));
            const QStringList names = columnNames(layout);
            // One placeholder per column, so books with 5 fields get VALUES (?,?,?,?,?). Table and
            // column names come from the constant layouts; the values are passed as parameters.
            const QString insert =
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);")
                    .arg(table, names.join(QLatin1Char(',')),
                         QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(',')));
            for (std::size_t index = 0; index < rows.size(); ++index) {
                const PreviewRow& row = rows[index];
                if (!row.ticked)
                    continue;
                const QString key = duplicateKey(row.cells.value(0), row.cells.value(1));
                if (stored.contains(key)) {
                    // Also reached for a row that repeats an earlier one of the same import, since
                    // its key joins the set below.
                    found.push_back(index);
                    continue;
                }
                tally.currentRecord = static_cast<int>(row.id);
                dao::Params values;
                // Runs over the columns and not the cells, so the number of parameters matches the
                // placeholders even for a short row, whose missing cells are stored as empty text.
                for (qsizetype i = 0; i < names.size(); ++i)
                    values.push_back(row.cells.value(i));
                db.Execute(insert, values);
                // Added only once the insert has gone through, so the set never claims a row that
                // was not written.
                stored.insert(key);
                ++tally.added;
            }
        });
    UntickStoredRows(result, rows, found);
    return result;
}
