#include "shared/transfer/CatalogueTransferRecord.h"

#include "platform/vb/Cp1252.h"
#include "platform/vb/Strings.h"
#include "shared/library/SmallRoutines.h"

namespace {

constexpr CatalogueTransferField bookFields[] = {
    {"TITLE", {0, 255}, 4000},   {"AUTHOR", {255, 100}, 1300},    {"PUBLISHER", {355, 100}, 1300},
    {"RATING", {455, 20}, 1000}, {"COMMENTS", {475, 3000}, 1900},
};

constexpr CatalogueTransferField movieFields[] = {
    {"TITLE", {0, 100}, 4000},       {"STARS", {100, 255}, 1300}, {"DIRECTOR", {355, 100}, 1300},
    {"PRODUCER", {455, 100}, 1000},  {"RATING", {555, 20}, 1900}, {"FILENAME", {575, 100}, 1900},
    {"COMMENTS", {675, 3000}, 1900},
};

constexpr CatalogueTransferField musicFields[] = {
    {"TITLE", {0, 100}, 4000}, {"ARTIST", {100, 100}, 1300},   {"DISTRIBUTOR", {200, 100}, 1300},
    {"TYPE", {300, 20}, 1000}, {"FILENAME", {320, 100}, 1900}, {"COMMENTS", {420, 1000}, 1900},
};

// The fields lie one after the other and fill the record.
template <std::size_t N>
constexpr bool fillsRecord(const CatalogueTransferField (&fields)[N], int length) {
    int offset = 0;
    for (const CatalogueTransferField& field : fields) {
        if (field.place.offset != offset)
            return false;
        offset += field.place.width;
    }
    return offset == length;
}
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

const CatalogueTransferLayout BookTransferRecord{"BOOKS", "BOOKS.TXT", 3475, bookFields};
const CatalogueTransferLayout MovieTransferRecord{"MOVIES", "MOVIES.TXT", 3675, movieFields};
const CatalogueTransferLayout MusicTransferRecord{"MUSIC", "MUSIC.TXT", 1420, musicFields};

QByteArray CatalogueRecordBytes(const CatalogueTransferLayout& layout, const QStringList& values) {
    QString record = fixedWidthText({}, layout.length); // blanks
    for (std::size_t i = 0; i < layout.fields.size(); ++i)
        setFixedFieldText(record, layout.fields[i].place, values.value(qsizetype(i)));
    return toCp1252OrUtf8Record(record);
}

CatalogueFileContents ReadCatalogueFile(const CatalogueTransferLayout& layout,
                                        const QByteArray& bytes) {
    CatalogueFileContents contents;
    const FixedRecords read = ReadFixedRecords(bytes, layout.length);
    for (std::size_t index = 0; index < read.records.size(); ++index) {
        const int number = static_cast<int>(index + 1);
        const QString& record = read.records[index];
        const QString title = vb::Trim(fixedFieldText(record, layout.fields[0].place));
        if (title.startsWith(QChar(0)))
            continue;
        QString problem = recordProblem(layout, record);
        if (problem.isEmpty() && title.isEmpty())
            problem = QStringLiteral("the title is blank");
        if (!problem.isEmpty()) {
            contents.damage = {number, problem};
            return contents;
        }
        QStringList values;
        for (std::size_t i = 0; i < layout.fields.size(); ++i) {
            const QString value = vb::Trim(fixedFieldText(record, layout.fields[i].place));
            values << (static_cast<int>(i) < BackQuotedFields
                           ? ReplaceChars(value, QStringLiteral("'"), QStringLiteral("`"))
                           : value);
        }
        contents.entries.push_back({number, values});
    }
    if (!read.problem.isEmpty())
        contents.damage = {static_cast<int>(read.records.size() + 1), read.problem};
    return contents;
}
