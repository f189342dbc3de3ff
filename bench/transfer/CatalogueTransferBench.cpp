// BOOKS.TXT with 5,000 books whose comments hold 3,000 characters: the
// preview from the books database, the export, the preview of the file and
// the import of every row into an empty books database.

#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/transfer/CatalogueTransferRecord.h"
#include "shared/transfer/TransferRoutines.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int benchBooks = 5000;

// The comment text is a 30-character sentence repeated 100 times, 3,000 characters, whose last
// blank is replaced by the exclamation mark, so the length stays 3,000.
void fillBooks(const QString& path) {
    dao::Database db = dao::DBEngine::OpenDatabase(path);
    dao::Workspace& workspace = dao::DBEngine::Workspaces(0);
    // One transaction around all the inserts spares a commit for each row.
    workspace.BeginTrans();
    // 3,000 characters without blanks at either end.
    const QString comments =
        QStringLiteral("A review of the book's story. ").repeated(100).chopped(1) +
        QLatin1Char('!');
    // Book 307 becomes "Book 00307" by "Author 7", the same author as book 7: titles are unique,
    // authors repeat every 300 books.
    for (int i = 0; i < benchBooks; ++i)
        db.Execute(QStringLiteral("INSERT INTO [BOOKS] ([TITLE],[AUTHOR],[PUBLISHER],[RATING],"
                                  "[COMMENTS]) VALUES (?,?,?,?,?)"),
                   {QStringLiteral("Book %1").arg(i, 5, 10, QLatin1Char('0')),
                    QStringLiteral("Author %1").arg(i % 300), QStringLiteral("Publisher"),
                    QStringLiteral("Good"), comments});
    workspace.CommitTrans();
}

// The folder is declared first because the paths after it are built from it; members are
// initialised in the order of declaration. Its destructor removes the directory with all files
// made in it.
struct BookSuite {
    QTemporaryDir folder;
    QString source = folder.filePath(QStringLiteral("BOOKS.MDB"));
    QString file = folder.filePath(QStringLiteral("BOOKS.TXT"));
    BookSuite() {
        setProgramFolder(folder.path());
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Books), source);
        fillBooks(source);
        // The text file is written here, so the import benches have it even when a filter leaves
        // the export bench out.
        ExportCatalogueFile(BookTransferRecord, file,
                            CataloguesFromDatabase(BookTransferRecord, source).rows);
    }
    QByteArray fileBytes() const {
        QFile read(file);
        read.open(QIODevice::ReadOnly);
        return read.readAll();
    }
    // A new empty file at each call: every repetition of a bench imports
    // into files of its own.
    QString emptyDatabase() {
        // The counter is raised before use, so the first file is EMPTYBOOKS1.MDB.
        const QString path = folder.filePath(QStringLiteral("EMPTYBOOKS%1.MDB").arg(++emptyFiles));
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Books), path);
        return path;
    }
    int emptyFiles = 0;
};

// Made by whichever bench asks first and shared by the others, so a bench must leave the source
// database as it found it.
BookSuite& books() {
    static BookSuite made;
    return made;
}

void BM_PreviewBooksExport(benchmark::State& state) {
    for (auto _ : state) {
        // A preview that lost rows would look fast; the count turns it into an error instead.
        if (CataloguesFromDatabase(BookTransferRecord, books().source).rows.size() != benchBooks)
            state.SkipWithError("not every book was listed");
    }
}
BENCHMARK(BM_PreviewBooksExport)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExportBooks(benchmark::State& state) {
    // Listed once before the loop, so the iterations time the writing of the file without the
    // reading of the database.
    const std::vector<PreviewRow> rows =
        CataloguesFromDatabase(BookTransferRecord, books().source).rows;
    for (auto _ : state) {
        if (ExportCatalogueFile(BookTransferRecord, books().file, rows).count != benchBooks)
            state.SkipWithError("not every book was written");
    }
}
BENCHMARK(BM_ExportBooks)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PreviewBooksImport(benchmark::State& state) {
    // Held in memory, so the iterations time the parsing and not the disk.
    const QByteArray bytes = books().fileBytes();
    for (auto _ : state) {
        if (CataloguesFromFile(BookTransferRecord, bytes).rows.size() != benchBooks)
            state.SkipWithError("not every record was read");
    }
}
BENCHMARK(BM_PreviewBooksImport)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportBooks(benchmark::State& state) {
    // Parsed once here; the iterations start from finished rows and time the import into the
    // database.
    const std::vector<PreviewRow> read =
        CataloguesFromFile(BookTransferRecord, books().fileBytes()).rows;
    for (auto _ : state) {
        // Creating the empty database and copying the rows stay out of the time.
        state.PauseTiming();
        const QString target = books().emptyDatabase();
        // The import is handed a modifiable vector, so each iteration gets a fresh copy and starts
        // from the same rows.
        std::vector<PreviewRow> rows = read;
        state.ResumeTiming();
        const TransferResult result = ImportCatalogueRows(BookTransferRecord, target, rows);
        if (result.count != benchBooks) {
            state.SkipWithError(qPrintable(result.failure));
            break; // the timing must not be paused after an error
        }
    }
}
BENCHMARK(BM_ImportBooks)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
