#pragma once

// The previews, writers and imports behind the export and import window,
// free of the window so that they can be tested and measured alone. An
// import adds every chosen record or none, or, where rows are saved one by
// one, keeps the records it stored before a failure.

#include "shared/transfer/TransferCsv.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

struct PreviewColumn {
    QString header;
    int widthInTwips; // 0: the list's width less 350 twips
};

// One row of the preview list: its texts (the row's text first), its tick,
// a hidden number (a contact's ID, or the record's number in a transfer
// file) and, for a comma-separated file, the record's values as read.
struct PreviewRow {
    QStringList cells;
    bool ticked = true;
    qint64 id = 0;
    QStringList record;
};

struct TransferPreview {
    std::vector<PreviewColumn> columns;
    std::vector<PreviewRow> rows;
    TransferDamage damage; // the file's damage; the rows before it are kept
    QString notice;        // what the user is told of records not listed
    bool counted = true;   // the count shows the rows listed; else it stays 0
};

// What an export or import did: the records written or added, or why it
// wrote or added nothing. An import that keeps the rows stored before a
// failure counts them.
struct TransferResult {
    int count = 0;
    QString failure;
    bool rowsBeforeKept = false; // after a failure: the rows stored before it stay
    bool succeeded() const { return failure.isEmpty(); }
};

// Unticks the rows at the indexes once the import that stored them succeeded,
// or stopped keeping them; after a failure that undid them every row keeps
// its tick.
void UntickStoredRows(const TransferResult& result, std::vector<PreviewRow>& rows,
                      const std::vector<std::size_t>& stored);

// Tells how far a long job has come, in per cent (0 to 100).
using ProgressReport = std::function<void(int percent)>;

// ---- files ----

// The file's whole content, or a failure text (missing, unreadable, larger
// than any transfer file the suite writes).
std::optional<QByteArray> ReadTransferFile(const QString& path, QString& failure);
// True when the file exists, its name matched without regard to case.
bool TransferFileExists(const QString& path);
// Replaces the file whole with the parts, one after the other: a failed
// write leaves the earlier file as it was. Returns why it failed, or nothing.
QString WriteTransferFile(const QString& path, const std::vector<QByteArray>& parts);
inline QString WriteTransferFile(const QString& path, const QByteArray& bytes) {
    return WriteTransferFile(path, std::vector<QByteArray>{bytes});
}
// Files that travel together: each is written whole beside the earlier one,
// and only when every one is complete do they replace the earlier files and
// are the files to remove removed. Returns why it failed, or nothing; after
// a failure the earlier files are as they were.
QString WriteTransferFiles(const std::vector<std::pair<QString, QByteArray>>& files,
                           const QStringList& removed);

// An event subject names its file: empty, "." and "..", and subjects with a
// path separator name none.
bool IsFileSubject(const QString& subject);
// The subject's file in the program folder: the subject followed by ".TXT".
QString EventFilePath(const QString& subject);

// ---- appointments and events ----

TransferPreview AppointmentsFromDatabase(const QString& dataPath);
TransferPreview EventsFromDatabase(const QString& dataPath, const QString& subject);
TransferPreview AppointmentsFromFile(const QByteArray& bytes);
TransferPreview EventsFromFile(const QByteArray& bytes);

// The file's bytes for the ticked rows: the header, then one line per row.
QByteArray AppointmentsFileBytes(const std::vector<PreviewRow>& rows);
QByteArray EventsFileBytes(const std::vector<PreviewRow>& rows);

// Adds the records of the ticked rows that the table does not hold yet, one
// by one: a record that cannot be stored stops the import, and those added
// before it stay.
TransferResult ImportAppointments(const QString& dataPath, const std::vector<PreviewRow>& rows);
TransferResult ImportEvents(const QString& dataPath, const std::vector<PreviewRow>& rows,
                            bool markForDeletion);

// ---- contacts ----

TransferPreview ContactsFromDatabase(const QString& contactsPath, const ProgressReport& progress);
TransferPreview ContactsFromFile(const QByteArray& bytes, const ProgressReport& progress);

// Writes CONTACTS.TXT from the ticked rows, each found by its contact's ID.
TransferResult ExportContactsFile(const QString& contactsPath, const QString& filePath,
                                  const std::vector<PreviewRow>& rows, const QString& versionText);
// Adds the file's contacts of the ticked rows whose sort name the table does
// not hold yet, rows in list order and the records of one name in file order.
TransferResult ImportContactsFile(const QString& contactsPath, const QByteArray& fileBytes,
                                  const std::vector<PreviewRow>& rows,
                                  const ProgressReport& progress);
// Adds a contact, marked new, for each ticked row whose text, without its
// outer blanks, is not empty and is no contact's sort name yet (also none
// added before it): the sort name is the row's text, and every other column
// the text of the last list column whose header bears its name (from the
// second on), a Yes/No column True for "TRUE" in any case, a text with
// back-quotes for apostrophes.
TransferResult AddContactsFromListColumns(const QString& contactsPath, const QStringList& headers,
                                          const std::vector<PreviewRow>& rows);

// ---- recipes ----

// The titled recipes in category and title order, for RECIPESA.TXT and RECIPESB.TXT.
TransferPreview RecipesFromDatabase(const QString& recipePath);
// The recipes of RECIPESA.TXT; each row's number is its record's in the file.
TransferPreview RecipesFromFile(const QByteArray& bytes);

// A record of RECIPESA.TXT: category, title and source between quotes as
// they are; method, full text and notes back-quoted, each double quote
// "inch" and "-" when empty; the ID as bare digits.
QByteArray RecipeFileLine(const QStringList& texts, qint64 id);

// Writes both files from the ticked rows, each recipe found by its ID; an
// empty list writes the recipe file's header and removes the ingredient file.
TransferResult ExportRecipeFiles(const QString& recipePath, const QString& recipeFile,
                                 const QString& ingredientFile,
                                 const std::vector<PreviewRow>& rows);

// The answer (vbYes, vbNo or vbCancel for all) to the question whether an
// existing recipe is overwritten.
using OverwriteQuestion = std::function<int(const QString& question)>;

struct RecipeImportResult : TransferResult {
    int valuesCut = 0; // texts longer than their column, cut to fit
};

// Adds the recipes of the ticked rows, or overwrites the one already there
// when the user agrees, with their lines of the ingredient file (nothing
// when it is missing) under the stored recipe's ID: over a stored recipe a
// line rewrites the first stored line of its ingredient, and the stored
// lines the file does not hold stay. A declined row is unticked.
RecipeImportResult ImportRecipeFiles(const QString& recipePath,
                                     const std::optional<QByteArray>& ingredientBytes,
                                     std::vector<PreviewRow>& rows, const OverwriteQuestion& ask,
                                     const ProgressReport& progress);

// ---- books, movies and music ----

struct CatalogueTransferLayout;

// The titled records of the catalogue's table in title order: each value
// without its outer blanks, the first four with back-quotes for apostrophes.
TransferPreview CataloguesFromDatabase(const CatalogueTransferLayout& layout,
                                       const QString& databasePath);
// The records of a catalogue's transfer file; each row's number is its
// record's in the file.
TransferPreview CataloguesFromFile(const CatalogueTransferLayout& layout, const QByteArray& bytes);

// Writes the catalogue's transfer file from the ticked rows with a title, in
// list order, as records 1, 2, 3 ...; no such row writes an empty file.
TransferResult ExportCatalogueFile(const CatalogueTransferLayout& layout, const QString& filePath,
                                   const std::vector<PreviewRow>& rows);
// Adds the ticked rows to the catalogue's table one by one, unless it holds
// a row of the same title and second field (compared trimmed, ignoring
// case): such a row, also one added earlier by the same import, is unticked
// instead. A row that cannot be stored stops the import; those added before
// it stay.
TransferResult ImportCatalogueRows(const CatalogueTransferLayout& layout,
                                   const QString& databasePath, std::vector<PreviewRow>& rows);

// The version text of field 162: the program's major version plus its revision.
QString TransferVersionText();
