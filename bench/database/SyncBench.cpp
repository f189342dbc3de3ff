// Re-synchronising a file that holds a 200 000-row table: once when only a
// small table changed (the large one must keep its storage, so the cost is
// the whole-file copies), once when the large table gained a field.

#include "platform/dao/DBEngine.h"
#include "shared/database/SchemaSync.h"
#include "shared/database/basDatabase.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 200000;

// Builds the definition only; nothing is appended to a database here. CreateDatabase gets it
// through the builders of instance. With extraField false it has the five fields that templateFile
// fills, with true a sixth, PLACE, at the end.
dao::TableDef largeTable(const dao::Database& db, bool extraField) {
    dao::TableDef table = db.CreateTableDef(QStringLiteral("Events"));
    AddAutoNumberField(table, QStringLiteral("ID"));
    AddTextField(table, QStringLiteral("SUBJECT"), 50);
    AddDateField(table, QStringLiteral("WHEN"));
    AddCurrencyField(table, QStringLiteral("AMOUNT"));
    AddMemoField(table, QStringLiteral("NOTES"));
    if (extraField)
        AddTextField(table, QStringLiteral("PLACE"), 50);
    return table;
}

dao::TableDef smallTable(const dao::Database& db, bool extraField) {
    dao::TableDef table = db.CreateTableDef(QStringLiteral("Setup"));
    AddTextField(table, QStringLiteral("NAME"), 20);
    if (extraField)
        AddIntegerField(table, QStringLiteral("DAYS"));
    return table;
}

// The file name and version 339 are the same for every call, so the template and a changed
// instance differ only in the fields their builders give.
DatabaseInstance instance(bool largeChanged, bool smallChanged) {
    DatabaseInstance result;
    result.fileName = QStringLiteral("BENCH.MDB");
    result.version = 339;
    // The flags are captured by value because the builders are called after this function has
    // returned.
    result.builders = {[=](const dao::Database& db) { return largeTable(db, largeChanged); },
                       [=](const dao::Database& db) { return smallTable(db, smallChanged); }};
    return result;
}

// The file both cases start from, made once.
const QString& templateFile() {
    static QTemporaryDir dir;
    // A static initialiser runs once, so later calls only return the path. It uses dir, which must
    // therefore be declared first.
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("TEMPLATE.MDB"));
        CreateDatabase(instance(false, false), file);
        dao::Database db = dao::DBEngine::OpenDatabase(file);
        // One transaction spans every insert; otherwise each of the 200 000 rows would commit on
        // its own.
        dao::DBEngine::Workspaces(0).BeginTrans();
        // ID is left to the auto-number. The day numbers repeat every 3000 rows: row 2999 gets
        // 41999 and row 3000 gets 39000 again.
        for (int i = 0; i < kRows; ++i)
            db.Execute(
                QStringLiteral(
                    "INSERT INTO [Events] ([SUBJECT],[WHEN],[AMOUNT],[NOTES]) VALUES (?,?,?,?)"),
                {QStringLiteral("Event %1").arg(i), VbDate(39000 + i % 3000), 12.5,
                 QStringLiteral("Some notes about event %1").arg(i)});
        db.Execute(QStringLiteral("INSERT INTO [Setup] ([NAME]) VALUES ('one')"));
        dao::DBEngine::Workspaces(0).CommitTrans();
        db.Close();
        return file;
    }();
    return path;
}

void resync(benchmark::State& state, bool largeChanged) {
    const QString source = templateFile();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BENCH.MDB"));
    // Exactly one table changes: false gives Setup its DAYS field and leaves Events alone, true
    // gives Events its PLACE field and leaves Setup alone.
    const DatabaseInstance changed = instance(largeChanged, !largeChanged);
    for (auto _ : state) {
        state.PauseTiming();
        // QFile::copy does not overwrite, and after the first pass path holds a file already
        // synchronised. Without the removal later passes would find nothing to change.
        QFile::remove(path);
        QFile::copy(source, path);
        state.ResumeTiming();
        if (!CreateDatabase(changed, path)) {
            state.SkipWithError("synchronisation failed");
            break; // the timing must not be paused after an error
        }
    }
}

void BM_SmallTableChanged(benchmark::State& state) {
    resync(state, false);
}
void BM_LargeTableGainedField(benchmark::State& state) {
    resync(state, true);
}

// The count is fixed at three because each pass also copies the whole template, a cost that the
// reported time leaves out.
BENCHMARK(BM_SmallTableChanged)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LargeTableGainedField)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
