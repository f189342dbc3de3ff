// APPOINTS.TXT and the event subject files: previews, writers and imports.

#include "shared/transfer/TransferTransaction.h"

#include "platform/dao/DBEngine.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbDate.h"

#include <set>
#include <span>
#include <tuple>

namespace {

// Text is measured as it stands and TrimmedText after vb::Trim, because the imports store the
// trimmed form of the latter.
enum class CsvValueKind { Date, Text, TrimmedText, Flag };

// One value of a comma-separated record: its header word, its preview
// column, what it must hold to be stored, and the longest text its column
// takes.
struct CsvValueRule {
    const char* header;
    int widthInTwips;
    CsvValueKind kind;
    // Left at 0 for Date and Flag, where csvRecordProblem never reads it.
    int maxLength = 0;
};

// The order is the order of values in a record, and other code relies on the positions:
// ImportAppointments takes the date from values[0], the text from values[3] and the flags from
// values[4] and values[5], and it skips a row whose record does not hold exactly 6 values. A
// column added or moved here must be followed there and in AppointmentsFromDatabase.
constexpr CsvValueRule appointmentValues[] = {
    {"DATE", 1300, CsvValueKind::Date},     {"DAY", 600, CsvValueKind::Text, 4},
    {"TIME", 1100, CsvValueKind::Text, 11}, {"APPOINTMENT", 4800, CsvValueKind::TrimmedText, 255},
    {"MET", 700, CsvValueKind::Flag},       {"DELETE", 900, CsvValueKind::Flag},
};

// ImportEvents and EventsFromFile use these positions by number too: 0 the date, 1 the day, 2 the
// subject, 3 the event. Four entries is also the least that isCsvHeader can work with.
constexpr CsvValueRule eventValues[] = {
    {"DATE", 1300, CsvValueKind::Date},
    {"DAY", 600, CsvValueKind::Text, 4},
    {"SUBJECT", 2000, CsvValueKind::Text, 25},
    {"EVENT", 5700, CsvValueKind::TrimmedText, 250},
};

// Longer than any date text; a longer value is not read as a date at all.
constexpr int longestDateText = 40;

std::vector<PreviewColumn> csvColumns(std::span<const CsvValueRule> rules) {
    std::vector<PreviewColumn> columns;
    for (const CsvValueRule& rule : rules)
        columns.push_back({QLatin1String(rule.header), rule.widthInTwips});
    return columns;
}

QByteArray csvHeader(std::span<const CsvValueRule> rules) {
    QStringList headers;
    for (const CsvValueRule& rule : rules)
        headers << QLatin1String(rule.header);
    return CsvLine(headers);
}

// A record is the header, and is passed over, when any of its first four
// values is its header word.
bool isCsvHeader(const QStringList& values, std::span<const CsvValueRule> rules) {
    // Indexes four values and four rules without a size test, so every rule table needs at least
    // four entries and every record at least four values. The comparison is exact: "DATE" marks a
    // header, "Date" does not.
    for (int i = 0; i < 4; ++i) {
        if (values[i] == QLatin1String(rules[i].header))
            return true;
    }
    return false;
}

std::optional<VbDate> transferDate(const QString& text) {
    if (text.size() > longestDateText)
        return std::nullopt;
    return vb::ParseDate(text);
}

// Surrounding blanks and letter case do not matter, so " true" gives true. Any other text, such as
// an empty one or "1", gives no value, which csvRecordProblem turns into damage.
std::optional<bool> transferFlag(const QString& text) {
    const QString flag = vb::Trim(text);
    if (flag.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (flag.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

// Why the record cannot be stored, or an empty text.
QString csvRecordProblem(const QStringList& values, std::span<const CsvValueRule> rules) {
    // Values are tested in column order and the first problem is returned, so a record with a bad
    // date and an overlong text reports the date.
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const CsvValueRule& rule = rules[i];
        const QString& value = values[static_cast<qsizetype>(i)];
        const QString header = QLatin1String(rule.header);
        switch (rule.kind) {
        case CsvValueKind::Date:
            if (!transferDate(value))
                return header + QStringLiteral(" is no date");
            break;
        case CsvValueKind::Flag:
            if (!transferFlag(value))
                return header + QStringLiteral(" is neither True nor False");
            break;
        case CsvValueKind::Text:
        case CsvValueKind::TrimmedText: {
            // A DAY of four letters and a blank counts 5 and is refused against its limit of 4,
            // while an APPOINTMENT of 255 letters followed by blanks counts 255 and passes.
            const qsizetype length =
                rule.kind == CsvValueKind::TrimmedText ? vb::Trim(value).size() : value.size();
            if (length > rule.maxLength)
                return QStringLiteral("%1 is longer than %2 characters")
                    .arg(header)
                    .arg(rule.maxLength);
            break;
        }
        }
    }
    return {};
}

// The rows of a transfer file, its header records left out; the cells are
// made from each record's values.
TransferPreview csvPreview(const QByteArray& bytes, std::span<const CsvValueRule> rules,
                           const std::function<QStringList(const QStringList&)>& cellsOf) {
    TransferPreview preview;
    preview.columns = csvColumns(rules);
    const CsvRecords file = ReadCsvRecords(bytes, static_cast<int>(rules.size()));
    for (std::size_t i = 0; i < file.records.size(); ++i) {
        const QStringList& values = file.records[i];
        if (isCsvHeader(values, rules))
            continue;
        // Header records are skipped but still counted, so the number is the record's place in the
        // file: with a header first, the first appointment is record 2.
        const int number = static_cast<int>(i + 1);
        const QString problem = csvRecordProblem(values, rules);
        if (!problem.isEmpty()) {
            // The first unusable record ends the preview. The rows before it stay listed, and this
            // damage is returned instead of any the reader found.
            preview.damage = {number, problem};
            return preview;
        }
        // The row carries the values as read beside its cells, because the imports store from the
        // record and not from what the preview shows.
        preview.rows.push_back({cellsOf(values), true, number, values});
    }
    preview.damage = file.damage;
    return preview;
}

QByteArray csvFileBytes(const std::vector<PreviewRow>& rows, std::span<const CsvValueRule> rules) {
    // The header is written even when no row is ticked, so the result is never just empty bytes
    // for want of rows.
    QByteArray bytes = csvHeader(rules);
    for (const PreviewRow& row : rows) {
        if (row.ticked)
            bytes += CsvLine(row.cells.mid(0, static_cast<qsizetype>(rules.size())));
    }
    return bytes;
}

// The row of a table record: the date's text, and the weekday's short name
// when the record has no day of its own.
QStringList tableRowStart(const dao::Recordset& rs) {
    const dao::Value date = rs["DATE"];
    QString day = rs["DAY"].toString();
    // The null test keeps a record with neither day nor date from being formatted: its day stays
    // empty.
    if (day.isEmpty() && !date.isNull())
        day = vb::Format(date.toDate(), QStringLiteral("ddd"));
    return {date.toString(), day};
}

TransferPreview tablePreview(const dao::Recordset& records, std::span<const CsvValueRule> rules,
                             const std::function<QStringList(const dao::Recordset&)>& restOf) {
    TransferPreview preview;
    preview.columns = csvColumns(rules);
    dao::Recordset rs = records;
    // The id here is the table's ID, not a record number as in csvPreview. The record is left
    // empty, so these rows can be exported from their cells, but the imports pass over them by
    // their size test.
    for (; !rs.isEOF(); rs.MoveNext())
        preview.rows.push_back({tableRowStart(rs) + restOf(rs), true, rs["ID"].toLong(), {}});
    return preview;
}

// A Yes/No column as the file writes it; a missing value is False, so the
// file reads back.
QString flagText(const dao::Value& value) {
    return value.isNull() ? QStringLiteral("False") : value.toString();
}

// An appointment as its duplicate test sees it: the day, the time text and
// the stored (trimmed) appointment text, letters as they are.
using AppointmentKey = std::tuple<double, QString, QString>;

AppointmentKey appointmentKey(VbDate date, const QString& time, const QString& text) {
    // Only the day part of the date counts, so a stored date that also carries a time of day still
    // matches the same day read from a file.
    return {date.datePart().serial(), time, text};
}

} // namespace

TransferPreview AppointmentsFromDatabase(const QString& dataPath) {
    dao::Database db = dao::DBEngine::OpenDatabase(dataPath);
    const dao::Recordset rs = db.OpenRecordset(
        QStringLiteral(
            "SELECT * FROM [Appointments] ORDER BY [Date],JETDATE([APPTIME]),[Appointment];"),
        dao::dbOpenSnapshot);
    // tableRowStart supplies DATE and DAY; these four must follow in the order of the remaining
    // appointmentValues, because the writer puts the cells under the headers by position alone.
    return tablePreview(rs, appointmentValues, [](const dao::Recordset& row) {
        return QStringList{row["APPTIME"].toString(), row["APPOINTMENT"].toString(),
                           flagText(row["MET"]), flagText(row["Delete"])};
    });
}

TransferPreview EventsFromDatabase(const QString& dataPath, const QString& subject) {
    dao::Database db = dao::DBEngine::OpenDatabase(dataPath);
    const dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT * FROM [Events] WHERE [Subject] = ? ORDER BY [Date],[Event];"),
        dao::dbOpenSnapshot, {subject});
    return tablePreview(rs, eventValues, [](const dao::Recordset& row) {
        return QStringList{row["SUBJECT"].toString(), row["EVENT"].toString()};
    });
}

TransferPreview AppointmentsFromFile(const QByteArray& bytes) {
    return csvPreview(bytes, appointmentValues, [](const QStringList& values) { return values; });
}

// The import preview shows the weekday of each event's date, whatever its
// day value says.
TransferPreview EventsFromFile(const QByteArray& bytes) {
    return csvPreview(bytes, eventValues, [](const QStringList& values) {
        // The dereference relies on csvPreview making cells only after csvRecordProblem has
        // accepted the date. The file's own day value stays in the row's record, and that is what
        // ImportEvents stores.
        return QStringList{values[0], vb::Format(*transferDate(values[0]), QStringLiteral("ddd")),
                           values[2], values[3]};
    });
}

QByteArray AppointmentsFileBytes(const std::vector<PreviewRow>& rows) {
    return csvFileBytes(rows, appointmentValues);
}

QByteArray EventsFileBytes(const std::vector<PreviewRow>& rows) {
    return csvFileBytes(rows, eventValues);
}

TransferResult ImportAppointments(const QString& dataPath, const std::vector<PreviewRow>& rows) {
    return RunRowByRowImport(dataPath, [&](const dao::Database& db, ImportTally& tally) {
        // Holds the keys of the table's dated appointments and then of each row added, so one set
        // catches repeats of both. Records without a date are left out, as a key cannot be made
        // without one.
        std::set<AppointmentKey> stored;
        for (dao::Recordset rs = db.OpenRecordset(
                 QStringLiteral("SELECT [DATE],[APPTIME],[APPOINTMENT] FROM [Appointments] "
                                "WHERE [DATE] IS NOT NULL;"),
                 dao::dbOpenSnapshot);
             !rs.isEOF(); rs.MoveNext())
            stored.insert(appointmentKey(rs["DATE"].toDate(), rs["APPTIME"].toString(),
                                         rs["APPOINTMENT"].toString()));
        for (const PreviewRow& row : rows) {
            if (!row.ticked || row.record.size() != 6)
                continue;
            // Set before the conversions and the insert, so the tally already holds this row's
            // record number if one of them raises.
            tally.currentRecord = static_cast<int>(row.id);
            const QStringList& values = row.record;
            const VbDate date = vb::CDate(values[0]);
            const QString text = vb::Trim(values[3]);
            // insert reports false in second when the key was there already. Two ticked rows with
            // the same day, "10:00" and "Dentist" therefore add one appointment; "dentist" in
            // small letters would be added as another. The row's day and flags play no part.
            if (!stored.insert(appointmentKey(date, values[2], text)).second)
                continue;
            db.Execute(QStringLiteral("INSERT INTO [Appointments] ([DATE],[DAY],[APPTIME],"
                                      "[APPOINTMENT],[MET],[Delete]) VALUES (?,?,?,?,?,?);"),
                       {date, values[1], values[2], text, transferFlag(values[4]).value_or(false),
                        transferFlag(values[5]).value_or(false)});
            ++tally.added;
        }
    });
}

TransferResult ImportEvents(const QString& dataPath, const std::vector<PreviewRow>& rows,
                            bool markForDeletion) {
    // Works like ImportAppointments, but asks the database about each row instead of keeping a
    // set, so whether two texts are equal is decided by the engine's own comparison.
    return RunRowByRowImport(dataPath, [&](const dao::Database& db, ImportTally& tally) {
        for (const PreviewRow& row : rows) {
            if (!row.ticked || row.record.size() != 4)
                continue;
            tally.currentRecord = static_cast<int>(row.id);
            const QStringList& values = row.record;
            const VbDate date = vb::CDate(values[0]);
            const QString event = vb::Trim(values[3]);
            const dao::Params key{date, values[2], event};
            // The query runs anew for every row, after the inserts before it, so a repeat within
            // the file is found as well as one stored earlier. The day value is not compared.
            const dao::Recordset same = db.OpenRecordset(
                QStringLiteral("SELECT COUNT(*) FROM [Events] WHERE [DATE] = ? AND [SUBJECT] = ? "
                               "AND [EVENT] = ?;"),
                dao::dbOpenSnapshot, key);
            // A COUNT(*) query yields one row even when nothing matches, so its value can be read
            // without testing for the end.
            if (same[0].toLong() > 0)
                continue;
            // Every event added gets the caller's markForDeletion, since an event record has no
            // DELETE value of its own.
            db.Execute(QStringLiteral("INSERT INTO [Events] ([DATE],[DAY],[SUBJECT],[EVENT],"
                                      "[Delete]) VALUES (?,?,?,?,?);"),
                       {date, values[1], values[2], event, markForDeletion});
            ++tally.added;
        }
    });
}
