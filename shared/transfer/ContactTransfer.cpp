// CONTACTS.TXT: the contacts previews, the export and the import.

#include "shared/transfer/ContactTransferRecord.h"
#include "shared/transfer/TransferTransaction.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/TableDef.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbDate.h"
#include "shared/library/NameCase.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// The import preview's bar assumes a file of 5,000 contacts.
constexpr int assumedContactRecords = 5000;
// A birthday or other date field holding this text is exported as an empty field, so the
// placeholder never reaches the file as a real date.
const QString emptyContactDate = QStringLiteral("01/01/1900");

// A whole percentage rounded down and held to 100: record 25 of 5,000 gives 0, 2,500 gives 50 and
// 7,000 gives 100 rather than 140. An empty total gives 0 instead of a division by zero, and the
// 64-bit product keeps done * 100 from overflowing.
int percentOf(qint64 done, qint64 total) {
    return total <= 0 ? 0 : static_cast<int>(std::min<qint64>(100, done * 100 / total));
}

// The name a contact is listed by: its sort name, else its file-as name in
// proper case.
QString contactNameText(const dao::Recordset& rs) {
    const QString sortName = vb::Trim(rs["SORTNAME"].toString());
    if (!sortName.isEmpty())
        return sortName;
    QString fileAs = vb::Trim(rs["FileAs"].toString());
    return ProperCaseName(fileAs);
}

// Where each field's column lies in the recordset (-1: the field has none).
std::vector<int> contactColumnIndexes(const dao::Recordset& rs) {
    // Both sides are put in upper case before they are compared, so a table that spells a column
    // differently from the field list, such as BODY for Body, still matches. The result has one
    // entry a field, with field n at index n - 1.
    QHash<QString, int> byName;
    for (int i = 0; i < rs.FieldCount(); ++i)
        byName.insert(rs.Fields(i).Name().toUpper(), i);
    std::vector<int> indexes;
    for (const ContactTransferField& field : ContactTransferFields())
        indexes.push_back(byName.value(QString::fromLatin1(field.column).toUpper(), -1));
    return indexes;
}

// The ID and every column a record carries, so nothing else is read.
QString carriedColumnsQuery() {
    // The ID comes first because ExportContactsFile picks its rows by it. Blank, version and
    // fixed-flag fields are left out since contactRecord fills them without a column, which also
    // means that the table need not have those columns.
    QStringList columns{QStringLiteral("[ID]")};
    for (const ContactTransferField& field : ContactTransferFields()) {
        if (field.rule != ContactFieldRule::Blank && field.rule != ContactFieldRule::Version &&
            field.rule != ContactFieldRule::TrueFlag && field.rule != ContactFieldRule::FalseFlag)
            columns << QLatin1Char('[') + QLatin1String(field.column) + QLatin1Char(']');
    }
    return QStringLiteral("SELECT %1 FROM [CONTACTS];").arg(columns.join(QLatin1Char(',')));
}

// Builds one record for the export by each field's rule. The indexes must come from
// contactColumnIndexes on this same recordset, and the name is the one shown in the preview, which
// may be the file-as name when the contact's SORTNAME is blank.
ContactTransferRecord contactRecord(const dao::Recordset& rs, const std::vector<int>& columns,
                                    const QString& name, const QString& versionText) {
    ContactTransferRecord record;
    const auto fields = ContactTransferFields();
    for (int n = 1; n <= static_cast<int>(fields.size()); ++n) {
        const int column = columns[static_cast<std::size_t>(n - 1)];
        // Index -1 stands for a field without a column in the query; it gets a null value, which
        // the rules for blank, version and fixed-flag fields don't look at.
        const dao::Value value = column >= 0 ? rs[column] : dao::Value();
        switch (fields[static_cast<std::size_t>(n - 1)].rule) {
        case ContactFieldRule::Name:
            record.setText(n, name);
            break;
        case ContactFieldRule::Column:
            record.setText(n, value.toString());
            break;
        case ContactFieldRule::Date: {
            const QString date = value.toString();
            record.setText(n, vb::Trim(date) == emptyContactDate ? QString() : date);
            break;
        }
        case ContactFieldRule::Blank:
            record.setText(n, {});
            break;
        case ContactFieldRule::PrivateFlag:
            // Null is tested before the conversion, so a contact whose private column was never
            // filled is exported as not private.
            record.setFlag(n, !value.isNull() && value.toBool());
            break;
        case ContactFieldRule::TrueFlag:
            // The fixed flags ignore the contact. One of them is the last field, which
            // ReadContactFile demands before it keeps a record, so writing false there would make
            // the exported contacts vanish on import.
            record.setFlag(n, true);
            break;
        case ContactFieldRule::FalseFlag:
            record.setFlag(n, false);
            break;
        case ContactFieldRule::Version:
            record.setText(n, versionText);
            break;
        }
    }
    return record;
}

// The columns the import writes, in field order, and how.
struct ImportedContactColumn {
    // Number from 1, as the record's own methods count, not an index into the list of columns.
    int fieldNumber;
    ContactFieldRule rule;
    QString column;
};

// Blank, version and fixed-flag fields are passed over. PRINT and NewImport are among the fixed
// flags, so contactInsertStatement can append its own [PRINT] and [NEWIMPORT] without naming a
// column twice.
std::vector<ImportedContactColumn> importedContactColumns() {
    std::vector<ImportedContactColumn> columns;
    const auto fields = ContactTransferFields();
    for (int n = 1; n <= static_cast<int>(fields.size()); ++n) {
        const ContactTransferField& field = fields[static_cast<std::size_t>(n - 1)];
        if (field.rule == ContactFieldRule::Name || field.rule == ContactFieldRule::Column ||
            field.rule == ContactFieldRule::Date || field.rule == ContactFieldRule::PrivateFlag)
            columns.push_back({n, field.rule, QString::fromLatin1(field.column)});
    }
    return columns;
}

// The column names here and the values of contactInsertValues are paired by position alone. A
// column added or moved in one must be added or moved in the other, the three fixed ones at the
// end included.
QString contactInsertStatement(const std::vector<ImportedContactColumn>& columns) {
    QStringList names;
    for (const ImportedContactColumn& column : columns)
        names << QLatin1Char('[') + column.column + QLatin1Char(']');
    names << QStringLiteral("[PRINT]") << QStringLiteral("[ACTIVE]")
          << QStringLiteral("[NEWIMPORT]");
    // One mark for each name, the last three included, so that the two lists in the statement
    // can't differ in length.
    QStringList marks;
    for (qsizetype i = 0; i < names.size(); ++i)
        marks << QStringLiteral("?");
    return QStringLiteral("INSERT INTO [Contacts] (%1) VALUES (%2);")
        .arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
}

// Texts without their outer blanks; a date only when it reads as one (else
// the column stays empty); the private flag; then PRINT, ACTIVE and the
// new-import mark.
dao::Params contactInsertValues(const ContactTransferRecord& record,
                                const std::vector<ImportedContactColumn>& columns) {
    dao::Params values;
    values.reserve(columns.size() + 3);
    for (const ImportedContactColumn& column : columns) {
        switch (column.rule) {
        case ContactFieldRule::Date: {
            const QString date = record.trimmedText(column.fieldNumber);
            // A null is bound rather than the raw text, so an empty or unreadable date doesn't
            // reach the date column as a string.
            values.push_back(vb::IsDate(date) ? dao::Value(date) : dao::Value());
            break;
        }
        case ContactFieldRule::PrivateFlag:
            values.push_back(record.flag(column.fieldNumber));
            break;
        // Only names and plain columns arrive here, because importedContactColumns lets no other
        // rule through.
        default:
            values.push_back(record.trimmedText(column.fieldNumber));
            break;
        }
    }
    // These three follow the order in which contactInsertStatement appends PRINT, ACTIVE and
    // NEWIMPORT. The mark of -1 differs from the 1 that AddContactsFromListColumns stores.
    values.push_back(true);
    values.push_back(true);
    values.push_back(-1);
    return values;
}

// Folding makes "Ann LEE" and "ann lee" one contact. Only case is levelled: blanks still count, so
// callers must pass the name in the form they want compared.
QString nameKey(const QString& name) {
    return name.toCaseFolded();
}

// The new-import mark of a contact taken from the list's columns.
constexpr int listColumnsImportMark = 1;

// For each column of the table but ID, SORTNAME and NEWIMPORT, the last
// list column (from the second) whose header bears its name.
std::vector<std::pair<int, int>> columnSources(const dao::Recordset& rs,
                                               const QStringList& headers) {
    std::vector<std::pair<int, int>> sources;
    for (int field = 0; field < rs.FieldCount(); ++field) {
        const QString name = rs.Fields(field).Name().toUpper();
        if (name == QLatin1String("ID") || name == QLatin1String("SORTNAME") ||
            name == QLatin1String("NEWIMPORT"))
            continue;
        int source = -1;
        // The search starts at 1 because column 0 holds the contact's name, which the caller
        // stores itself. It runs to the end without stopping, so with headers Name, Title, TITLE
        // the Title field is fed from column 2.
        for (int column = 1; column < headers.size(); ++column) {
            if (headers[column].toUpper() == name)
                source = column;
        }
        // A field that no header names gets no pair, and so it is not set at all in the new
        // contact.
        if (source >= 0)
            sources.emplace_back(field, source);
    }
    return sources;
}

} // namespace

// Lists every stored contact, ticked from the start. Each row keeps the contact's ID, by which
// ExportContactsFile finds it again; the order follows SORTNAME, so a contact shown by its file-as
// name stands where its own SORTNAME puts it.
TransferPreview ContactsFromDatabase(const QString& contactsPath, const ProgressReport& progress) {
    TransferPreview preview;
    preview.columns = {{QStringLiteral("SORTNAME"), 0}};
    dao::Database db = dao::DBEngine::OpenDatabase(contactsPath);
    dao::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT [ID],[SORTNAME],[FileAs] FROM [CONTACTS] "
                                        "ORDER BY [SORTNAME];"),
                         dao::dbOpenSnapshot);
    // An empty table must return here, since moving to the last record of an empty recordset is an
    // error in DAO.
    if (rs.isEOF())
        return preview;
    // DAO counts only the records visited so far, so the recordset is run to its end before the
    // count is taken and then set back for the loop.
    rs.MoveLast();
    const int total = rs.RecordCount();
    rs.MoveFirst();
    for (; !rs.isEOF(); rs.MoveNext()) {
        preview.rows.push_back({{contactNameText(rs)}, true, rs["ID"].toLong(), {}});
        if (progress)
            progress(percentOf(static_cast<qint64>(preview.rows.size()), total));
    }
    return preview;
}

// Rows carry the record's number in the file, not a contact ID, so they suit ImportContactsFile
// and must not be given to the export. A damaged file still shows the contacts read before the
// damage, with the damage reported beside them.
TransferPreview ContactsFromFile(const QByteArray& bytes, const ProgressReport& progress) {
    TransferPreview preview;
    preview.columns = {{QStringLiteral("SORTNAME"), 0}};
    const ContactFileContents contents = ReadContactFile(bytes);
    for (const ContactFileEntry& entry : contents.entries) {
        preview.rows.push_back({{entry.record.name()}, true, entry.recordNumber, {}});
        // Skipped records count too, since the number is the place in the file. Past record 5,000
        // the bar stays at 100.
        if (progress)
            progress(percentOf(entry.recordNumber, assumedContactRecords));
    }
    preview.damage = contents.damage;
    QStringList notices;
    // An end mark with no named record after it is the ordinary end of a file and goes
    // unmentioned; only contacts left behind it are worth a notice.
    if (contents.namedAfterEndMark > 0)
        notices << QStringLiteral("Record %1 has a blank name and marks the end of the "
                                  "contacts: records after the end mark were not read: %2")
                       .arg(contents.endMark)
                       .arg(contents.namedAfterEndMark);
    // A last record cut short is a notice and not damage, so the whole records before it can still
    // be imported.
    if (contents.partRecord.isDamaged())
        notices << QStringLiteral("The last record is not whole and was not read (%1).")
                       .arg(contents.partRecord.describe());
    preview.notice = notices.join(QLatin1Char(' '));
    return preview;
}

// Collects the wanted names, reads the matching contacts in one pass over the table, then writes
// them in the order of the rows. Contacts deleted since the preview are left out without an error.
TransferResult ExportContactsFile(const QString& contactsPath, const QString& filePath,
                                  const std::vector<PreviewRow>& rows, const QString& versionText) {
    QHash<qint64, QString> wanted; // contact ID -> its name text
    for (const PreviewRow& row : rows) {
        // A blank name is refused because ReadContactFile takes a record with a blank name as the
        // end of the contacts: one such record in the middle would hide all that follow.
        const QString name = vb::Trim(row.cells.value(0));
        if (row.ticked && !name.isEmpty())
            wanted.insert(row.id, name);
    }
    // The bytes are kept by ID because the table is read in its own order, while the file must
    // follow the rows. The block below closes the recordset and database before the file is
    // written.
    QHash<qint64, QByteArray> records;
    {
        dao::Database db = dao::DBEngine::OpenDatabase(contactsPath);
        dao::Recordset rs = db.OpenRecordset(carriedColumnsQuery(), dao::dbOpenSnapshot);
        const std::vector<int> columns = contactColumnIndexes(rs);
        for (; !rs.isEOF(); rs.MoveNext()) {
            const qint64 id = rs["ID"].toLong();
            const auto name = wanted.constFind(id);
            if (name != wanted.cend())
                records.insert(id, contactRecord(rs, columns, *name, versionText).bytes());
        }
    }
    TransferResult result;
    std::vector<QByteArray> file;
    for (const PreviewRow& row : rows) {
        const auto record = records.constFind(row.id);
        if (!row.ticked || !wanted.contains(row.id) || record == records.cend())
            continue;
        file.push_back(*record);
        ++result.count;
    }
    result.failure = WriteTransferFile(filePath, file);
    // The count was raised before anything was written, so a failed write has to set it back to
    // none.
    if (!result.succeeded())
        result.count = 0;
    return result;
}

// Adds the ticked contacts that the table doesn't hold by name. The file is read again here, and
// any damage refuses the whole import before the database is opened, even though the preview may
// have shown good rows.
TransferResult ImportContactsFile(const QString& contactsPath, const QByteArray& fileBytes,
                                  const std::vector<PreviewRow>& rows,
                                  const ProgressReport& progress) {
    const ContactFileContents contents = ReadContactFile(fileBytes);
    if (contents.damage.isDamaged()) {
        TransferResult damaged;
        damaged.failure = QStringLiteral("Nothing was imported: the file is damaged (%1).")
                              .arg(contents.damage.describe());
        return damaged;
    }
    // The pointers lead into contents, which must stay alive and unchanged until the transaction
    // below has run.
    QHash<QString, std::vector<const ContactFileEntry*>> byName; // in file order
    for (const ContactFileEntry& entry : contents.entries)
        byName[nameKey(entry.record.name())].push_back(&entry);
    return RunImportTransaction(contactsPath, [&](const dao::Database& db, int& currentRecord) {
        // The stored names are read once and then kept up to date by the loop, so a name added for
        // one row also stops a later row with the same name.
        QSet<QString> stored;
        for (dao::Recordset rs = db.OpenRecordset(
                 QStringLiteral("SELECT [SORTNAME] FROM [CONTACTS];"), dao::dbOpenSnapshot);
             !rs.isEOF(); rs.MoveNext())
            stored.insert(nameKey(rs[0].toString()));
        const std::vector<ImportedContactColumn> columns = importedContactColumns();
        const QString insert = contactInsertStatement(columns);
        int added = 0;
        for (std::size_t index = 0; index < rows.size(); ++index) {
            const PreviewRow& row = rows[index];
            if (!row.ticked)
                continue;
            const QString key = nameKey(row.cells.value(0));
            // A name adds one contact at most. If records 3 and 8 are both "Ann Lee", record 3 is
            // inserted and its key stored, and the loop breaks at record 8. A row whose name is
            // not in the file finds an empty list and adds nothing.
            for (const ContactFileEntry* entry : byName.value(key)) {
                if (stored.contains(key))
                    break;
                // Set before the insert, so that it already names the record at hand if the insert
                // throws.
                currentRecord = entry->recordNumber;
                db.Execute(insert, contactInsertValues(entry->record, columns));
                stored.insert(key);
                ++added;
                if (progress)
                    progress(percentOf(static_cast<qint64>(index + 1), assumedContactRecords));
            }
        }
        return added;
    });
}

// Adds contacts from rows whose cells stand under headers named like the table's columns. Cell 0
// is the name; the rest is placed by columnSources, worked out once for all rows.
TransferResult AddContactsFromListColumns(const QString& contactsPath, const QStringList& headers,
                                          const std::vector<PreviewRow>& rows) {
    return RunImportTransaction(contactsPath, [&](const dao::Database& db, int& currentRecord) {
        dao::Recordset rs =
            db.OpenRecordset(QStringLiteral("SELECT * FROM [CONTACTS];"), dao::dbOpenDynaset);
        const std::vector<std::pair<int, int>> sources = columnSources(rs, headers);
        int added = 0;
        for (std::size_t index = 0; index < rows.size(); ++index) {
            const PreviewRow& row = rows[index];
            const QString name = row.cells.value(0);
            if (!row.ticked || vb::Trim(name).isEmpty())
                continue;
            // Rows have no file record number here, so the place in the list counts, from 1 and
            // with skipped rows included.
            currentRecord = static_cast<int>(index + 1);
            // The name is bound as a parameter, so an apostrophe in it can't break the criterion.
            // A contact already found is left as it is, not updated.
            rs.FindFirst(QStringLiteral("[SORTNAME] = ?"), {name});
            if (!rs.NoMatch())
                continue;
            rs.AddNew();
            rs.setValue("SORTNAME", name);
            rs.setValue("NEWIMPORT", listColumnsImportMark);
            for (const auto& [field, column] : sources) {
                const QString text = row.cells.value(column);
                // Only the word true, in any case, sets a yes/no column; "Yes", "1" or an empty
                // cell all store false.
                if (rs.Fields(field).Type() == dao::dbBoolean)
                    rs.Fields(field).setValue(text.toUpper() == QLatin1String("TRUE"));
                else
                    rs.Fields(field).setValue(QString(text).replace(u'\'', u'`'));
            }
            rs.Update();
            ++added;
        }
        return added;
    });
}
