// The books, movies and music programs at ten and a hundred times a
// household's records (10 000 and 100 000): a keystroke in the search box
// that finds nothing, one title or every title; the start from the start
// form's timer tick to the window shown with its tree and lists (the start
// tick that fills them once the window shows as fill_ms); the list of
// every record (the movies program's own, the hub's for books and music).
// Beside them the SQLite floors, stepped through the SQLite C API alone on
// the same file: the search condition tried on every title, and the one read
// of the table in title order that the start and the list need; what a check
// of the whole file would add to the start; and the open of a file written
// before the text order changed, which builds its text indexes again once.

#include "bench/catalogues/CatalogueFolder.h"
#include "bench/support/ProgramStartBench.h"
#include "programs/catalogues/frmCatalogue.h"
#include "programs/reminder/reports/HubReports.h"
#include "shared/reports/Preview.h"
#include "shared/reports/RunScript.h"
#include "shared/reports/SharedLists.h"

#include <sqlcipher/sqlite3.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <memory>

// Named apart from the other benches built into the same program.
namespace catalogue_scale_bench {

const CatalogueFolder& folderOf(const CatalogueProgram& program, int records) {
    static std::map<std::pair<const CatalogueProgram*, int>, std::unique_ptr<CatalogueFolder>> made;
    auto& folder = made[{&program, records}];
    if (!folder)
        folder = std::make_unique<CatalogueFolder>(program, records);
    folder->use();
    return *folder;
}

// What a keystroke looks for.
enum Sought { Nothing, OneTitle, EveryTitle };

// Two texts a keystroke looks for in turn: texts no title holds; the titles
// near a quarter and three quarters of the table, so each keystroke moves;
// texts every title holds, as the first letters typed are.
std::pair<QString, QString> searchedTexts(int records, std::int64_t sought) {
    if (sought == OneTitle)
        return {QStringLiteral("number %1").arg(records / 4 + 3),
                QStringLiteral("number %1").arg(records * 3 / 4 + 7)};
    if (sought == EveryTitle)
        return {QStringLiteral("oo"), QStringLiteral("ook")};
    return {QStringLiteral("zzq"), QStringLiteral("qzz")};
}

class CatalogueStart : public frmCatalogueStart {
public:
    CatalogueStart() : frmCatalogueStart(CurrentCategory) {}
};

// args: records, what is sought.
void BM_SearchKeystroke(benchmark::State& state, const CatalogueProgram& program) {
    const int records = static_cast<int>(state.range(0));
    const auto [first, second] = searchedTexts(records, state.range(1));
    folderOf(program, records);
    CatalogueStart start;
    start.Timer1.setInterval(0);
    start.Form_Load();
    while (!start.catalogueWindow())
        QCoreApplication::processEvents();
    frmCatalogue& window = *start.catalogueWindow();
    window.tree->Timer3_Timer();
    QCoreApplication::processEvents();
    bool odd = false;
    for (auto _ : state) {
        window.txtSearch->setText((odd = !odd) ? first : second);
        window.tree->searchKeyReleased(Qt::Key_R);
        QCoreApplication::processEvents();
    }
    window.close();
}

// The engine's UCASE, for the floor's own connection.
void upperCase(sqlite3_context* context, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL)
        return sqlite3_result_null(context);
    const QByteArray upper =
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])),
                          sqlite3_value_bytes(argv[0]))
            .toUpper()
            .toUtf8();
    sqlite3_result_text(context, upper.constData(), int(upper.size()), SQLITE_TRANSIENT);
}

sqlite3* openFloor(const CatalogueFolder& folder) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(folder.path()).constData(), &db, SQLITE_OPEN_READONLY,
                    nullptr);
    sqlite3_create_function_v2(db, "UCASE", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               upperCase, nullptr, nullptr, nullptr);
    return db;
}

// The floor of a keystroke: the search condition tried on every title.
void BM_SearchFloor(benchmark::State& state, const CatalogueProgram& program) {
    const int records = static_cast<int>(state.range(0));
    const auto [first, second] = searchedTexts(records, state.range(1));
    sqlite3* db = openFloor(folderOf(program, records));
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db,
                       QStringLiteral("SELECT _rowid_ FROM %1 WHERE INSTR(UCASE(TITLE), ?) > 0")
                           .arg(QLatin1String(program.table))
                           .toUtf8()
                           .constData(),
                       -1, &query, nullptr);
    bool odd = false;
    std::int64_t matches = 0;
    for (auto _ : state) {
        const QByteArray text = ((odd = !odd) ? first : second).toUpper().toUtf8();
        sqlite3_bind_text(query, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(query) == SQLITE_ROW)
            ++matches;
        sqlite3_reset(query);
    }
    benchmark::DoNotOptimize(matches);
    sqlite3_finalize(query);
    sqlite3_close(db);
}

// The floor of the start and of the list: every record read once in title
// order (the column's own collation, SQLite's ASCII one here), each field
// taken as text.
void BM_TableReadFloor(benchmark::State& state, const CatalogueProgram& program) {
    sqlite3* db = openFloor(folderOf(program, static_cast<int>(state.range(0))));
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db,
                       QStringLiteral("SELECT * FROM %1 ORDER BY TITLE")
                           .arg(QLatin1String(program.table))
                           .toUtf8()
                           .constData(),
                       -1, &query, nullptr);
    std::int64_t bytes = 0;
    for (auto _ : state) {
        while (sqlite3_step(query) == SQLITE_ROW)
            for (int i = 0; i < sqlite3_column_count(query); ++i) {
                sqlite3_column_text(query, i);
                bytes += sqlite3_column_bytes(query, i);
            }
        sqlite3_reset(query);
    }
    benchmark::DoNotOptimize(bytes);
    sqlite3_finalize(query);
    sqlite3_close(db);
}

// What a check of the whole file costs: the engine's quick check (every
// page, record and order; what a program's start runs) on the floor's
// connection, or the suite's own check before an upgrade or a repair (the
// integrity check, every index against its table, under the file's
// exclusive lock).
void BM_FileCheck(benchmark::State& state, const CatalogueProgram& program) {
    const CatalogueFolder& folder = folderOf(program, static_cast<int>(state.range(0)));
    state.counters["MB"] = double(QFileInfo(folder.path()).size()) / 1e6;
    if (state.range(1) == 1) {
        for (auto _ : state)
            if (dao::DBEngine::CheckDatabase(folder.path()) != dao::FileCondition::Whole)
                state.SkipWithError("the file is damaged");
        return;
    }
    sqlite3* db = openFloor(folder);
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    for (auto _ : state) {
        if (sqlite3_step(check) != SQLITE_ROW ||
            std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok") != 0)
            state.SkipWithError("the quick check did not pass");
        sqlite3_reset(check);
    }
    sqlite3_finalize(check);
    sqlite3_close(db);
}

// arg: records. fill_ms: the start tick that fills the tree once the window shows.
void BM_ScaleStartToWindow(benchmark::State& state, const CatalogueProgram& program) {
    folderOf(program, static_cast<int>(state.range(0)));
    MeasureStartToMainWindow<CatalogueStart>(
        state, [](QWidget& main) { static_cast<frmCatalogue&>(main).tree->Timer3_Timer(); });
}

// The list recorded; its preview only counts the pages.
void BM_ListReport(benchmark::State& state, const CatalogueProgram& program) {
    folderOf(program, static_cast<int>(state.range(0)));
    const auto print = &program == &kBooks    ? PrintBooksList
                       : &program == &kMovies ? PrintMoviesList
                                              : PrintMusicList;
    for (auto _ : state) {
        SetOutputTarget(QStringLiteral("EMAIL"));
        print();
        state.PauseTiming();
        CancelPreview();
        state.ResumeTiming();
    }
}

// args: records, 1 for a file written before the text order changed, whose
// first open for writing builds its text indexes again; 0 for any later open.
void BM_OpenForWriting(benchmark::State& state, const CatalogueProgram& program) {
    const CatalogueFolder& folder = folderOf(program, static_cast<int>(state.range(0)));
    const QByteArray path = QFile::encodeName(folder.path());
    for (auto _ : state) {
        if (state.range(1) == 1) {
            state.PauseTiming();
            sqlite3* earlier = nullptr;
            sqlite3_open(path.constData(), &earlier);
            sqlite3_exec(earlier, "PRAGMA user_version=0", nullptr, nullptr, nullptr);
            sqlite3_close(earlier);
            state.ResumeTiming();
        }
        dao::DBEngine::OpenDatabase(folder.path()).Close();
    }
}

#define CATALOGUE_SCALE_BENCH(program)                                                             \
    BENCHMARK_CAPTURE(BM_SearchKeystroke, program, k##program)                                     \
        ->ArgsProduct({{10000, 100000}, {Nothing, OneTitle, EveryTitle}})                          \
        ->Unit(benchmark::kMillisecond);                                                           \
    BENCHMARK_CAPTURE(BM_SearchFloor, program, k##program)                                         \
        ->ArgsProduct({{10000, 100000}, {Nothing, OneTitle, EveryTitle}})                          \
        ->Unit(benchmark::kMillisecond);                                                           \
    BENCHMARK_CAPTURE(BM_ScaleStartToWindow, program, k##program)                                  \
        ->Arg(10000)                                                                               \
        ->Arg(100000)                                                                              \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->Iterations(3);                                                                           \
    BENCHMARK_CAPTURE(BM_ListReport, program, k##program)                                          \
        ->Arg(10000)                                                                               \
        ->Arg(100000)                                                                              \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->Iterations(3);                                                                           \
    BENCHMARK_CAPTURE(BM_TableReadFloor, program, k##program)                                      \
        ->Arg(10000)                                                                               \
        ->Arg(100000)                                                                              \
        ->Unit(benchmark::kMillisecond);                                                           \
    BENCHMARK_CAPTURE(BM_FileCheck, program, k##program)                                           \
        ->ArgsProduct({{10000, 100000}, {0, 1}})                                                   \
        ->Unit(benchmark::kMillisecond);                                                           \
    BENCHMARK_CAPTURE(BM_OpenForWriting, program, k##program)                                      \
        ->ArgsProduct({{100000}, {0, 1}})                                                          \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->Iterations(3)

CATALOGUE_SCALE_BENCH(Books);
CATALOGUE_SCALE_BENCH(Movies);
CATALOGUE_SCALE_BENCH(Music);

} // namespace catalogue_scale_bench
