// CONTACTS.TXT with 5,000 contacts, every carried column filled: the export
// from a contacts database and the import of that file into an empty one.

#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/transfer/ContactTransferRecord.h"
#include "shared/transfer/TransferRoutines.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int benchContacts = 5000;

// The column list comes from the transfer's own field table, so a column added there is filled
// here as well. The table is walked twice, once for the statement and once per contact for the
// values.
void fillContacts(const QString& path) {
    QStringList names;
    QStringList marks;
    for (const ContactTransferField& field : ContactTransferFields()) {
        // Fields with any other rule are left out of the statement and so keep what the database
        // gives them.
        if (field.rule == ContactFieldRule::Name || field.rule == ContactFieldRule::Column) {
            names << QStringLiteral("[%1]").arg(QLatin1String(field.column));
            marks << QStringLiteral("?");
        }
    }
    // With two columns A and B this reads INSERT INTO [Contacts] ([A],[B]) VALUES (?,?).
    const QString insert = QStringLiteral("INSERT INTO [Contacts] (%1) VALUES (%2)")
                               .arg(names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    dao::Database db = dao::DBEngine::OpenDatabase(path);
    dao::Workspace& workspace = dao::DBEngine::Workspaces(0);
    // All 5,000 contacts are committed together, not one by one.
    workspace.BeginTrans();
    for (int i = 0; i < benchContacts; ++i) {
        dao::Params values;
        // Values are matched to the question marks by position, so this loop must pick the same
        // rules in the same order as the one above; a rule added to one belongs in both.
        for (const ContactTransferField& field : ContactTransferFields()) {
            // Contact 12 is named "CONTACT 00012, Name". Other columns hold their own name and the
            // number, cut to the field's width: a column ABC of width 5 gets "ABC 1" for contact
            // 12, so narrow columns can repeat between contacts.
            if (field.rule == ContactFieldRule::Name)
                values.push_back(
                    QStringLiteral("CONTACT %1, Name").arg(i, 5, 10, QLatin1Char('0')));
            else if (field.rule == ContactFieldRule::Column)
                values.push_back(QStringLiteral("%1 %2")
                                     .arg(QLatin1String(field.column))
                                     .arg(i)
                                     .left(field.width));
        }
        db.Execute(insert, values);
    }
    workspace.CommitTrans();
}

// Holds the filled source database and hands out empty ones. The text file is not made here but by
// the benches. The folder must stay the first member, as the paths are built from it.
struct BenchSuite {
    QTemporaryDir folder;
    QString source = folder.filePath(QStringLiteral("CONTACTS.MDB"));
    QString file = folder.filePath(QStringLiteral("CONTACTS.TXT"));
    BenchSuite() {
        setProgramFolder(folder.path());
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Contacts), source);
        fillContacts(source);
    }
    // A new empty file at each call: every repetition of a bench imports
    // into files of its own.
    QString emptyDatabase() {
        // The first call gives EMPTY1.MDB, the next EMPTY2.MDB.
        const QString path = folder.filePath(QStringLiteral("EMPTY%1.MDB").arg(++emptyFiles));
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Contacts), path);
        return path;
    }
    int emptyFiles = 0;
};

// Both benches share this instance, so a file written by the export bench is there for the import
// bench.
BenchSuite& suite() {
    static BenchSuite made;
    return made;
}

void BM_ExportContacts(benchmark::State& state) {
    // The contacts are listed once, outside the time; each iteration writes them to the same path.
    const std::vector<PreviewRow> rows = ContactsFromDatabase(suite().source, {}).rows;
    for (auto _ : state) {
        const TransferResult result =
            ExportContactsFile(suite().source, suite().file, rows, QStringLiteral("1"));
        if (result.count != benchContacts)
            state.SkipWithError("not every contact was written");
    }
}
BENCHMARK(BM_ExportContacts)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportContacts(benchmark::State& state) {
    // When the export bench was filtered out or has not run yet, the file is missing and is
    // written here first, before any timing.
    QFile file(suite().file);
    if (!file.exists())
        ExportContactsFile(suite().source, suite().file,
                           ContactsFromDatabase(suite().source, {}).rows, QStringLiteral("1"));
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    // The preview rows are parsed ahead of the loop, but the import also receives the file's
    // bytes, so both forms are kept for all iterations.
    const std::vector<PreviewRow> rows = ContactsFromFile(bytes, {}).rows;
    for (auto _ : state) {
        // Only the creation of the target has to be hidden from the clock: the rows are const, so
        // the iterations can share them without a copy.
        state.PauseTiming();
        const QString target = suite().emptyDatabase();
        state.ResumeTiming();
        const TransferResult result = ImportContactsFile(target, bytes, rows, {});
        // A count other than 5,000 ends the bench with the import's own failure text.
        if (result.count != benchContacts) {
            state.SkipWithError(qPrintable(result.failure));
            break; // the timing must not be paused after an error
        }
    }
}
BENCHMARK(BM_ImportContacts)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
