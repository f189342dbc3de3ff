// The books program over 20 000 books: the title tree in each of its
// groupings, the lists, the move to the next book, and the start from the
// start form's timer tick to the books window shown with its tree.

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
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int bookCount = 20000;

// One program folder with the books, made once: titles over every letter
// and digit, 400 authors, 40 categories and 10 ratings.
class BooksFolder {
public:
    BooksFolder() {
        setProgramFolder(dir_.path());
        SettingsFilePath = programFile(QStringLiteral("ZQM.ini"));
        SetDateFormats();
        CurrentCategory = QStringLiteral("K");
        BooksDBPath = programFile(QStringLiteral("BOOKS.MDB"));
        DataPath = programFile(QStringLiteral("VELMO.MDB"));
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Books, 336), BooksDBPath);
        QString hidden = QStringLiteral("False");
        WriteIniValue(SettingsFilePath, QStringLiteral("Settings"),
                      QStringLiteral("BooksSplashScreen"), hidden);
        fill();
    }

private:
    static void fill() {
        dao::Database db = dao::DBEngine::OpenDatabase(BooksDBPath);
        dao::DBEngine::Workspaces().BeginTrans();
        const QString initials = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
        for (int i = 1; i <= bookCount; ++i)
            db.Execute(QStringLiteral("INSERT INTO [BOOKS] ([ID],[TITLE],[AUTHOR],[CATEGORY],"
                                      "[RATING],[COMMENTS]) VALUES (?,?,?,?,?,?)"),
                       {dao::Value(i),
                        dao::Value(initials[(i * 7) % initials.size()] +
                                   QStringLiteral("ook number %1").arg(i)),
                        dao::Value(QStringLiteral("Author %1").arg(i % 400)),
                        dao::Value(QStringLiteral("Category %1").arg(i % 40)),
                        dao::Value(QStringLiteral("%1 stars").arg(i % 10)),
                        dao::Value(QStringLiteral("A fine read."))});
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }

    QTemporaryDir dir_;
};

BooksFolder& folder() {
    static BooksFolder made;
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

class BooksStart : public frmCatalogueStart {
public:
    BooksStart() : frmCatalogueStart(QStringLiteral("K")) {}
};

void BM_BooksStartToWindow(benchmark::State& state) {
    folder();
    MeasureStartToMainWindow<BooksStart>(
        state, [](QWidget& main) { static_cast<frmBooks&>(main).tree->Timer3_Timer(); });
}
BENCHMARK(BM_BooksStartToWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
