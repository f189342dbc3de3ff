// The books program at ten and a hundred times a household's books (10 000
// and 100 000): a keystroke in the search box that finds a title and one
// that finds nothing, and the start from the start form's timer tick to the
// books window shown with its tree. Beside each, the SQLite floor: the
// statement the find needs (the search condition over every title) stepped
// through the SQLite C API alone, on the same file.

#include "bench/catalogues/BooksFolder.h"
#include "bench/support/ProgramStartBench.h"
#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "programs/catalogues/frmBooks.h"
#include "programs/catalogues/frmCatalogueStart.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "shared/template/CatalogueWindow.h"

#include <sqlcipher/sqlite3.h>

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

// Named apart from the other benches built into the same program.
namespace books_scale_bench {

const BooksFolder& folderOf(int books) {
    static std::map<int, std::unique_ptr<BooksFolder>> made;
    auto& folder = made[books];
    if (!folder)
        folder = std::make_unique<BooksFolder>(books);
    folder->use();
    return *folder;
}

// What a keystroke looks for.
enum Sought { Nothing, OneTitle, EveryTitle };

// Two texts a keystroke looks for in turn: texts no title holds; the titles
// near a quarter and three quarters of the table, so each keystroke moves;
// texts every title holds, as the first letters typed are.
std::pair<QString, QString> searchedTexts(int books, std::int64_t sought) {
    if (sought == OneTitle)
        return {QStringLiteral("number %1").arg(books / 4 + 3),
                QStringLiteral("number %1").arg(books * 3 / 4 + 7)};
    if (sought == EveryTitle)
        return {QStringLiteral("oo"), QStringLiteral("ook")};
    return {QStringLiteral("zzq"), QStringLiteral("qzz")};
}

// args: books, what is sought.
void BM_BooksSearchKeystroke(benchmark::State& state) {
    const int books = static_cast<int>(state.range(0));
    const auto [first, second] = searchedTexts(books, state.range(1));
    folderOf(books);
    frmBooks window;
    window.Form_Load();
    window.show();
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
BENCHMARK(BM_BooksSearchKeystroke)
    ->ArgsProduct({{10000, 100000}, {Nothing, OneTitle, EveryTitle}})
    ->Unit(benchmark::kMillisecond);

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

// The floor of a keystroke: the search condition tried on every title.
void BM_BooksSearchFloor(benchmark::State& state) {
    const int books = static_cast<int>(state.range(0));
    const auto [first, second] = searchedTexts(books, state.range(1));
    const BooksFolder& folder = folderOf(books);
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(folder.path()).constData(), &db, SQLITE_OPEN_READONLY,
                    nullptr);
    sqlite3_create_function_v2(db, "UCASE", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               upperCase, nullptr, nullptr, nullptr);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT _rowid_ FROM BOOKS WHERE INSTR(UCASE(TITLE), ?) > 0", -1, &query,
                       nullptr);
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
BENCHMARK(BM_BooksSearchFloor)
    ->ArgsProduct({{10000, 100000}, {Nothing, OneTitle, EveryTitle}})
    ->Unit(benchmark::kMillisecond);

void BM_BooksScaleStartToWindow(benchmark::State& state) {
    folderOf(static_cast<int>(state.range(0)));
    MeasureStartToMainWindow<BooksStart>(
        state, [](QWidget& main) { static_cast<frmBooks&>(main).tree->Timer3_Timer(); });
}
BENCHMARK(BM_BooksScaleStartToWindow)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace books_scale_bench
