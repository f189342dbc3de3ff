// The books program over 20 000 books: the title tree in each of its
// groupings, the lists, the move to the next book, and the start from the
// start form's timer tick to the books window shown with its tree.

#include "bench/catalogues/CatalogueFolder.h"
#include "bench/support/ProgramStartBench.h"
#include "platform/dao/DBEngine.h"
#include "platform/forms/DataControl.h"
#include "platform/services/ProgramFolder.h"
#include "programs/catalogues/frmBooks.h"
#include "programs/catalogues/frmCatalogueStart.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int bookCount = 20000;

CatalogueFolder& folder() {
    static CatalogueFolder made(kBooks, bookCount);
    made.use();
    return made;
}

// The books window as the start leaves it, its tree and lists filled.
std::unique_ptr<frmBooks> openWindow() {
    folder();
    auto window = std::make_unique<frmBooks>();
    window->Form_Load();
    window->show();
    window->tree->Timer3_Timer();
    QCoreApplication::processEvents();
    return window;
}

// By title, by category, by author.
void BM_BookTreeFill(benchmark::State& state) {
    std::unique_ptr<frmBooks> window = openWindow();
    const auto mode = static_cast<short>(state.range(0));
    for (auto _ : state) {
        window->tree->fill(mode);
        QCoreApplication::processEvents();
    }
    window->close();
}
BENCHMARK(BM_BookTreeFill)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

void BM_FillLists(benchmark::State& state) {
    std::unique_ptr<frmBooks> window = openWindow();
    for (auto _ : state)
        window->FillLists();
    window->close();
}
BENCHMARK(BM_FillLists)->Unit(benchmark::kMillisecond);

// Fields, picture, options and the tree's node of the next book.
void BM_NextBook(benchmark::State& state) {
    std::unique_ptr<frmBooks> window = openWindow();
    window->cmdAll->click();
    for (auto _ : state) {
        if (!window->dtaBookData->MoveNext() || !window->dtaBookData->hasCurrentRow())
            window->dtaBookData->MoveFirst();
        QCoreApplication::processEvents();
    }
    window->close();
}
BENCHMARK(BM_NextBook)->Unit(benchmark::kMillisecond);

void BM_BooksStartToWindow(benchmark::State& state) {
    folder();
    MeasureStartToMainWindow<BooksStart>(
        state, [](QWidget& main) { static_cast<frmBooks&>(main).tree->Timer3_Timer(); });
}
BENCHMARK(BM_BooksStartToWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
