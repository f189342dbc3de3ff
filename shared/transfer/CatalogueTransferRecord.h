#pragma once

// BOOKS.TXT, MOVIES.TXT and MUSIC.TXT: fixed-length records of one kind each,
// one after the other, with no header and nothing between them. Every field
// is blank-padded text (FixedTransferRecord.h); its table column has the
// field's name.
// The exporter trims every value and writes the first four fields with
// back-quotes in place of apostrophes; records with a blank title are never
// written. The importer back-quotes each subject's own fields.

#include "shared/transfer/FixedTransferRecord.h"
#include "shared/transfer/TransferCsv.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

struct CatalogueTransferField {
    const char* column;      // the table's column, and the preview's heading
    FixedField place;        // within the record
    int listWidthTwips;      // the preview column's width
    bool backQuotedOnImport; // the import turns its apostrophes into back-quotes
};

struct CatalogueTransferLayout {
    const char* table;    // "BOOKS"
    const char* fileName; // "BOOKS.TXT", in the program folder
    int length;           // characters of a record
    std::span<const CatalogueTransferField> fields;
    // A record with a blank title is listed and the reading goes on (movies,
    // music), or the reading ends before it (books); either way the file is
    // damaged.
    bool listsBlankTitles;
};

// The first fields that the export writes with back-quotes in place of
// apostrophes.
inline constexpr int BackQuotedFields = 4;

extern const CatalogueTransferLayout BookTransferRecord;  // 3475 characters, 5 fields
extern const CatalogueTransferLayout MovieTransferRecord; // 3675 characters, 7 fields
extern const CatalogueTransferLayout MusicTransferRecord; // 1420 characters, 6 fields

// A record of the values in field order, each cut and padded to its field,
// as it lies in the file.
QByteArray CatalogueRecordBytes(const CatalogueTransferLayout& layout, const QStringList& values);

// The records of a file, each with its number (from 1) and its values
// without their padding, the subject's own fields back-quoted. A record whose
// title begins with NUL was never written and is passed over. A length that
// is not whole records or a byte that is not text is damage: the records
// before it are kept, none after it is read. A blank title is damage too,
// the record listed or the reading ended as the subject does.
struct CatalogueFileEntry {
    int recordNumber;
    QStringList values;
};
struct CatalogueFileContents {
    std::vector<CatalogueFileEntry> entries;
    TransferDamage damage;
};
CatalogueFileContents ReadCatalogueFile(const CatalogueTransferLayout& layout,
                                        const QByteArray& bytes);
