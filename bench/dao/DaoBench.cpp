// 100 000 rows through the database layer and through the SQLite C API:
// rows added one by one, each committing on its own and then all inside one
// transaction; a walk over a snapshot of them; a find of the last row.
// Prints each ratio. The raw side uses the table the layer made (its checks
// and collation included), so a ratio measures the layer, not the table;
// the adds are also timed against a plain three-column table, as before.
// A dynaset opened inside the transaction adds beside its own pending read
// of the table, so the raw adds are timed that way too: SQLite's own cost of
// inserting beside an open read, below which the layer cannot go.

#include "platform/dao/DBEngine.h"
#include "platform/vb/Currency.h"

#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kRows = 100000;

struct Timings {
    double add = 0, addInTransaction = 0, walk = 0, find = 0;
};

double secondsSince(QElapsedTimer& clock) {
    const double seconds = clock.nsecsElapsed() / 1e9;
    clock.restart();
    return seconds;
}

void addThroughLayer(const dao::Database& db, int first) {
    dao::Recordset rs = db.OpenRecordset("ITEMS", dao::dbOpenDynaset);
    for (int i = first; i < first + kRows; ++i) {
        rs.AddNew();
        rs.setValue("NAME", QStringLiteral("Item %1").arg(i));
        rs.setValue("AMOUNT", i * 0.25);
        rs.Update();
    }
}

// The table both timings fill: an auto-increment ID, a name and an amount.
void createItemsTable(dao::Database& db) {
    dao::TableDef td = db.CreateTableDef("ITEMS");
    dao::Field id = td.CreateField("ID", dao::dbLong);
    id.setAttributes(dao::dbAutoIncrField);
    td.Fields().Append(id);
    td.Fields().Append(td.CreateField("NAME", dao::dbText, 50));
    td.Fields().Append(td.CreateField("AMOUNT", dao::dbCurrency));
    db.TableDefs().Append(td);
}

Timings throughLayer(const QString& path) {
    Timings t;
    dao::Database db = dao::DBEngine::CreateDatabase(path);
    createItemsTable(db);

    QElapsedTimer clock;
    clock.start();
    addThroughLayer(db, 0);
    t.add = secondsSince(clock);

    dao::DBEngine::Workspaces(0).BeginTrans();
    addThroughLayer(db, kRows);
    dao::DBEngine::Workspaces(0).CommitTrans();
    t.addInTransaction = secondsSince(clock);

    double sum = 0;
    dao::Recordset snapshot =
        db.OpenRecordset("SELECT * FROM [ITEMS] WHERE [ID] <= 100000", dao::dbOpenSnapshot);
    for (; !snapshot.isEOF(); snapshot.MoveNext())
        sum += snapshot["AMOUNT"].toDouble() + snapshot["NAME"].toString().size();
    benchmark::DoNotOptimize(sum);
    t.walk = secondsSince(clock);

    snapshot.FindFirst(QStringLiteral("[NAME] = 'Item %1'").arg(kRows - 1));
    if (snapshot.NoMatch())
        std::fprintf(stderr, "find failed\n");
    t.find = secondsSince(clock);
    return t;
}

void addThroughSqlite(sqlite3* db, int first) {
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO ITEMS (NAME, AMOUNT) VALUES (?, ?)", -1, &insert, nullptr);
    for (int i = first; i < first + kRows; ++i) {
        const QByteArray name = QStringLiteral("Item %1").arg(i).toUtf8();
        sqlite3_bind_text(insert, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_double(insert, 2, i * 0.25);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
}

// The statement that made the layer's table.
QByteArray tableDefinitionOf(const QString& path) {
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE name = 'ITEMS'", -1, &query,
                       nullptr);
    QByteArray sql;
    if (sqlite3_step(query) == SQLITE_ROW)
        sql = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
    sqlite3_finalize(query);
    sqlite3_close(db);
    return sql;
}

sqlite3* openRaw(const QString& path, const QByteArray& createTable) {
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(path).constData(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr,
                 nullptr);
    if (sqlite3_exec(db, createTable.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        std::fprintf(stderr, "raw table not made: %s\n", sqlite3_errmsg(db));
    return db;
}

Timings throughSqlite(const QString& path, const QByteArray& createTable) {
    Timings t;
    sqlite3* db = openRaw(path, createTable);
    QElapsedTimer clock;
    clock.start();
    addThroughSqlite(db, 0);
    t.add = secondsSince(clock);

    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    addThroughSqlite(db, kRows);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    t.addInTransaction = secondsSince(clock);

    double sum = 0;
    sqlite3_stmt* walk = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM ITEMS WHERE ID <= 100000", -1, &walk, nullptr);
    while (sqlite3_step(walk) == SQLITE_ROW)
        sum +=
            sqlite3_column_double(walk, 2) +
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(walk, 1))).size();
    sqlite3_finalize(walk);
    benchmark::DoNotOptimize(sum);
    t.walk = secondsSince(clock);

    sqlite3_stmt* find = nullptr;
    const QByteArray sql = QStringLiteral("SELECT ID FROM ITEMS WHERE NAME = 'Item %1' LIMIT 1")
                               .arg(kRows - 1)
                               .toUtf8();
    sqlite3_prepare_v2(db, sql.constData(), -1, &find, nullptr);
    if (sqlite3_step(find) != SQLITE_ROW)
        std::fprintf(stderr, "raw find failed\n");
    sqlite3_finalize(find);
    t.find = secondsSince(clock);
    sqlite3_close(db);
    return t;
}

// The adds inside a transaction on a table of kRows rows, as throughSqlite
// makes them, with a read of the table begun and left open across them.
double addBesideOpenRead(const QString& path, const QByteArray& createTable) {
    sqlite3* db = openRaw(path, createTable);
    addThroughSqlite(db, 0); // a commit per row, as the other files had them

    QElapsedTimer clock;
    clock.start();
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* read = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM ITEMS", -1, &read, nullptr);
    if (sqlite3_step(read) != SQLITE_ROW)
        std::fprintf(stderr, "raw read found no row\n");
    addThroughSqlite(db, kRows);
    sqlite3_finalize(read);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    const double seconds = secondsSince(clock);
    sqlite3_close(db);
    return seconds;
}

void report(const char* what, double layer, double raw) {
    std::printf("%-34s %.4f s vs raw %.4f s: x%.2f\n", what, layer, raw, layer / raw);
}

void HundredThousandRows(benchmark::State& state) {
    for (auto _ : state) {
        QTemporaryDir dir;
        const Timings layer = throughLayer(dir.filePath("LAYER.MDB"));
        const QByteArray layerTable = tableDefinitionOf(dir.filePath("LAYER.MDB"));
        const Timings raw = throughSqlite(dir.filePath("RAW.MDB"), layerTable);
        const double besideRead = addBesideOpenRead(dir.filePath("READ.MDB"), layerTable);
        const Timings plain = throughSqlite(
            dir.filePath("PLAIN.MDB"),
            "CREATE TABLE ITEMS (ID INTEGER PRIMARY KEY AUTOINCREMENT, NAME TEXT, AMOUNT REAL)");
        state.counters["add_rows_per_s"] = kRows / layer.add;
        state.counters["add_in_transaction_rows_per_s"] = kRows / layer.addInTransaction;
        state.counters["add_ratio"] = layer.add / raw.add;
        state.counters["add_in_transaction_ratio"] = layer.addInTransaction / raw.addInTransaction;
        state.counters["add_in_transaction_ratio_plain_table"] =
            layer.addInTransaction / plain.addInTransaction;
        state.counters["add_in_transaction_ratio_beside_read"] =
            layer.addInTransaction / besideRead;
        state.counters["walk_ratio"] = layer.walk / raw.walk;
        state.counters["find_ratio"] = layer.find / raw.find;
        std::printf("AddNew/Update, a commit per row: %.0f rows/s\n", kRows / layer.add);
        std::printf("AddNew/Update, in BeginTrans:    %.0f rows/s\n",
                    kRows / layer.addInTransaction);
        report("AddNew/Update, a commit per row", layer.add, raw.add);
        report("  against a plain table", layer.add, plain.add);
        report("AddNew/Update, in BeginTrans", layer.addInTransaction, raw.addInTransaction);
        report("  against a plain table", layer.addInTransaction, plain.addInTransaction);
        report("  against raw beside an open read", layer.addInTransaction, besideRead);
        report("snapshot walk", layer.walk, raw.walk);
        report("FindFirst", layer.find, raw.find);
    }
}

BENCHMARK(HundredThousandRows)->Iterations(1)->Unit(benchmark::kSecond);

// The walk alone, repeated: a file of kRows rows made once through the
// layer, walked through a snapshot and through the C API, as above.
class WalkedFile {
public:
    WalkedFile() : path_(dir_.filePath("WALK.MDB")) {
        dao::Database db = dao::DBEngine::CreateDatabase(path_);
        createItemsTable(db);
        dao::DBEngine::Workspaces(0).BeginTrans();
        addThroughLayer(db, 0);
        dao::DBEngine::Workspaces(0).CommitTrans();
        db.Close();
    }
    const QString& path() const { return path_; }

private:
    QTemporaryDir dir_;
    QString path_;
};

const WalkedFile& walkedFile() {
    static const WalkedFile made;
    return made;
}

void BM_SnapshotWalkThroughLayer(benchmark::State& state) {
    dao::Database db = dao::DBEngine::OpenDatabase(walkedFile().path());
    for (auto _ : state) {
        double sum = 0;
        dao::Recordset snapshot = db.OpenRecordset("SELECT * FROM [ITEMS]", dao::dbOpenSnapshot);
        for (; !snapshot.isEOF(); snapshot.MoveNext())
            sum += snapshot["AMOUNT"].toDouble() + snapshot["NAME"].toString().size();
        benchmark::DoNotOptimize(sum);
    }
    db.Close();
}
BENCHMARK(BM_SnapshotWalkThroughLayer)->Unit(benchmark::kMillisecond);

void BM_SnapshotWalkThroughSqlite(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(walkedFile().path()).constData(), &db);
    for (auto _ : state) {
        double sum = 0;
        sqlite3_stmt* walk = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM ITEMS", -1, &walk, nullptr);
        while (sqlite3_step(walk) == SQLITE_ROW)
            sum += sqlite3_column_double(walk, 2) +
                   QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(walk, 1)))
                       .size();
        sqlite3_finalize(walk);
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_close(db);
}
BENCHMARK(BM_SnapshotWalkThroughSqlite)->Unit(benchmark::kMillisecond);

// The floor of what the layer must do: a snapshot keeps every column of each
// row, so each is read once, as the layer gives it (ID a whole number, NAME a
// text, AMOUNT a Currency amount, rounded to four places), on a connection
// opened as the layer opens its own (no mutex: one thread uses it).
void BM_SnapshotWalkThroughSqliteEveryColumn(benchmark::State& state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(walkedFile().path()).constData(), &db,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    for (auto _ : state) {
        double sum = 0;
        std::int64_t ids = 0;
        sqlite3_stmt* walk = nullptr;
        sqlite3_prepare_v2(db, "SELECT * FROM ITEMS", -1, &walk, nullptr);
        while (sqlite3_step(walk) == SQLITE_ROW) {
            ids += sqlite3_column_int64(walk, 0);
            const QString name =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(walk, 1)),
                                  sqlite3_column_bytes(walk, 1));
            sum += Currency::fromDouble(sqlite3_column_double(walk, 2)).toDouble() + name.size();
        }
        sqlite3_finalize(walk);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(ids);
    }
    sqlite3_close(db);
}
BENCHMARK(BM_SnapshotWalkThroughSqliteEveryColumn)->Unit(benchmark::kMillisecond);

} // namespace
