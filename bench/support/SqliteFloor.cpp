/*
 * Runs a list of SQL statements straight through the SQLite C API on a read-only connection and
 * counts the rows they yield. All statements are prepared before the timed loop; each iteration
 * then binds, steps and resets them in order.
 */
#include "bench/support/SqliteFloor.h"

#include "platform/dao/Connection.h"

#include <sqlcipher/sqlite3.h>

#include <QFile>

namespace {

// Whole numbers are bound as 64-bit integers and any other type as its text, so a null variant
// goes in as an empty text, not as NULL.
void bind(sqlite3_stmt* statement, int index, const QVariant& value) {
    if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong) {
        sqlite3_bind_int64(statement, index, value.toLongLong());
        return;
    }
    const QByteArray text = value.toString().toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, which are freed when this function returns.
    sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

} // namespace

void MeasureSqliteFloor(benchmark::State& state, const QString& path,
                        const std::vector<FloorStatement>& statements) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    // Functions and collations are looked up when a statement is prepared, so they are registered
    // first.
    dao::registerJetFunctions(db);
    sqlite3_exec(db, dao::kMemoryMapPragma, nullptr, nullptr, nullptr);
    std::vector<sqlite3_stmt*> prepared;
    for (const FloorStatement& statement : statements) {
        sqlite3_stmt* made = nullptr;
        if (sqlite3_prepare_v2(db, statement.sql.constData(), -1, &made, nullptr) != SQLITE_OK) {
            state.SkipWithError(sqlite3_errmsg(db));
            break;
        }
        prepared.push_back(made);
    }
    std::int64_t rows = 0;
    // After a failed prepare the loop is not entered, and the statements already made are still
    // finalized below.
    if (prepared.size() == statements.size())
        for (auto _ : state)
            for (std::size_t i = 0; i < prepared.size(); ++i) {
                // SQLite numbers parameters from 1, the vector from 0.
                for (std::size_t p = 0; p < statements[i].params.size(); ++p)
                    bind(prepared[i], int(p) + 1, statements[i].params[p]);
                while (sqlite3_step(prepared[i]) == SQLITE_ROW)
                    ++rows;
                // A statement must be reset before it can be bound again in the next iteration.
                sqlite3_reset(prepared[i]);
            }
    state.counters["rows"] = state.iterations() ? double(rows) / double(state.iterations()) : 0;
    // sqlite3_close refuses to close a connection that still has statements, so they go first.
    for (sqlite3_stmt* statement : prepared)
        sqlite3_finalize(statement);
    sqlite3_close(db);
}
