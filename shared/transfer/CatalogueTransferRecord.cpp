/*
 * Turns the values of a book, movie or music entry into one fixed-length record, and a whole file
 * of such records back into entries. Both directions walk the same constant layout, so a field is
 * read from the very place it was written to. Writing cuts and pads but leaves quotes and trimming
 * to its caller; reading trims, back-quotes and checks. Reading does not give up the entries
 * before a damaged record: they are returned together with the first damage found.
 */
#include "shared/transfer/CatalogueTransferRecord.h"

#include "platform/vb/Cp1252.h"
#include "platform/vb/Strings.h"
#include "shared/library/SmallRoutines.h"

namespace {

// The fields each subject's import back-quotes: the title and second field
// of books and movies; every music field but its type.
constexpr CatalogueTransferField bookFields[] = {
    {"TITLE", {0, 255}, 4000, true},        {"AUTHOR", {255, 100}, 1300, true},
    {"PUBLISHER", {355, 100}, 1300, false}, {"RATING", {455, 20}, 1000, false},
    {"COMMENTS", {475, 3000}, 1900, false},
};

constexpr CatalogueTransferField movieFields[] = {
    {"TITLE", {0, 100}, 4000, true},        {"STARS", {100, 255}, 1300, true},
    {"DIRECTOR", {355, 100}, 1300, false},  {"PRODUCER", {455, 100}, 1000, false},
    {"RATING", {555, 20}, 1900, false},     {"FILENAME", {575, 100}, 1900, false},
    {"COMMENTS", {675, 3000}, 1900, false},
};

constexpr CatalogueTransferField musicFields[] = {
    {"TITLE", {0, 100}, 4000, true},         {"ARTIST", {100, 100}, 1300, true},
    {"DISTRIBUTOR", {200, 100}, 1300, true}, {"TYPE", {300, 20}, 1000, false},
    {"FILENAME", {320, 100}, 1900, true},    {"COMMENTS", {420, 1000}, 1900, true},
};

// The fields lie one after the other and fill the record.
template <std::size_t N>
constexpr bool fillsRecord(const CatalogueTransferField (&fields)[N], int length) {
    // Each field must start where the one before it ended. For books the running offset goes 0,
    // 255, 355, 455, 475 and ends at 3475, the record length.
    int offset = 0;
    for (const CatalogueTransferField& field : fields) {
        if (field.place.offset != offset)
            return false;
        offset += field.place.width;
    }
    return offset == length;
}
// A width changed without moving the later offsets and the length stops the build here. The
// lengths are repeated in the layouts below and must be changed along with these.
static_assert(fillsRecord(bookFields, 3475));
static_assert(fillsRecord(movieFields, 3675));
static_assert(fillsRecord(musicFields, 1420));

// Why a whole record cannot be read, or an empty text.
QString recordProblem(const CatalogueTransferLayout& layout, const QString& record) {
    for (const CatalogueTransferField& field : layout.fields) {
        const QString problem = fixedFieldProblem(record, field.place);
        if (!problem.isEmpty())
            return QStringLiteral("%1: %2").arg(QLatin1String(field.column), problem);
    }
    return {};
}

} // namespace

const CatalogueTransferLayout BookTransferRecord{"BOOKS", "BOOKS.TXT", 3475, bookFields, false};
const CatalogueTransferLayout MovieTransferRecord{"MOVIES", "MOVIES.TXT", 3675, movieFields, true};
const CatalogueTransferLayout MusicTransferRecord{"MUSIC", "MUSIC.TXT", 1420, musicFields, true};

QByteArray CatalogueRecordBytes(const CatalogueTransferLayout& layout, const QStringList& values) {
    QString record = fixedWidthText({}, layout.length); // blanks
    // value() gives an empty text for a missing entry, so a short list of values leaves its last
    // fields blank.
    for (std::size_t i = 0; i < layout.fields.size(); ++i)
        setFixedFieldText(record, layout.fields[i].place, values.value(qsizetype(i)));
    return toCp1252OrUtf8Record(record);
}

CatalogueFileContents ReadCatalogueFile(const CatalogueTransferLayout& layout,
                                        const QByteArray& bytes) {
    static const QString blankTitle = QStringLiteral("the title is blank");
    CatalogueFileContents contents;
    const FixedRecords read = ReadFixedRecords(bytes, layout.length);
    for (std::size_t index = 0; index < read.records.size(); ++index) {
        const int number = static_cast<int>(index + 1);
        const QString& record = read.records[index];
        const QString title = vb::Trim(fixedFieldText(record, layout.fields[0].place));
        // Tested before the record's other fields are checked, so unreadable bytes in a
        // never-written record are not damage. The record still counts in the numbering.
        if (title.startsWith(QChar(0)))
            continue;
        const QString problem = recordProblem(layout, record);
        if (!problem.isEmpty() || (title.isEmpty() && !layout.listsBlankTitles)) {
            // An earlier listed blank title may have set the damage already, and the first one is
            // kept. For movies with a blank title in record 3 and an unreadable field in record 7,
            // entries 1 to 6 are returned and the damage names record 3.
            if (!contents.damage.isDamaged())
                contents.damage = {number, problem.isEmpty() ? blankTitle : problem};
            return contents;
        }
        if (title.isEmpty() && !contents.damage.isDamaged())
            contents.damage = {number, blankTitle};
        QStringList values;
        for (const CatalogueTransferField& field : layout.fields) {
            const QString value = vb::Trim(fixedFieldText(record, field.place));
            values << (field.backQuotedOnImport
                           ? ReplaceChars(value, QStringLiteral("'"), QStringLiteral("`"))
                           : value);
        }
        contents.entries.push_back({number, values});
    }
    // The reader's own problem lies just after the last record it returned: two whole book records
    // and 100 bytes more are reported as damage in record 3.
    if (!read.problem.isEmpty() && !contents.damage.isDamaged())
        contents.damage = {static_cast<int>(read.records.size() + 1), read.problem};
    return contents;
}
