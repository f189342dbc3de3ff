// The shopping list window over 5 000 articles: opening it, and the footer
// refreshed after a row is saved.

#include "bench/reminder/SuiteBenchFolder.h"
#include "platform/dao/DBEngine.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/services/ProgramFolder.h"
#include "programs/reminder/HubState.h"
#include "shared/dialogs/frmShoppingList.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QTableView>

#include <benchmark/benchmark.h>

namespace {

// A program folder whose main database holds n articles, every third ticked.
class ShoppingFolder {
public:
    // The member folder_ is constructed before this body runs, so the main database already exists
    // and DataPath can be opened here.
    explicit ShoppingFolder(int articles) {
        dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
        dao::DBEngine::Workspaces().BeginTrans();
        // Empties the table first, so that it holds exactly the number of articles asked for.
        db.Execute(QStringLiteral("DELETE FROM [SHOPPING]"));
        // With 5000 articles the 40 stores get 125 each, and 1667 rows are ticked: 0, 3, 6 and so
        // on up to 4998.
        for (int i = 0; i < articles; ++i)
            db.Execute(QStringLiteral("INSERT INTO [SHOPPING] ([ITEM],[STORE],[NUMBER],[LASTCOST],"
                                      "[AMOUNT],[TOTAL],[PICK]) VALUES (?,?,1,2.5,2.5,2.5,?)"),
                       {QStringLiteral("Article %1").arg(i, 5, 10, QChar(u'0')),
                        QStringLiteral("Store %1").arg(i % 40), i % 3 == 0});
        dao::DBEngine::Workspaces().CommitTrans();
        db.Close();
    }

private:
    SuiteBenchFolder folder_;
};

void BM_ShoppingListOpens(benchmark::State& state) {
    ShoppingFolder folder(5000);
    for (auto _ : state) {
        // Each pass makes a new window and destroys it again, so closing down is timed along with
        // opening.
        frmShoppingList window;
        window.resize(1000, 700);
        window.show();
        // Handles the pending paint events, so that drawing the list counts as part of opening it.
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_ShoppingListOpens)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ShoppingRowSaveRefreshesTheFooter(benchmark::State& state) {
    ShoppingFolder folder(5000);
    frmShoppingList window;
    window.resize(1000, 700);
    window.show();
    QAbstractItemModel* model = window.grdShoppingList->view()->model();
    // The row made current is the one the loop changes, and it stays the same throughout.
    window.grdShoppingList->view()->setCurrentIndex(model->index(1, frmShoppingList::ColItem));
    bool ticked = false;
    for (auto _ : state) {
        // Flipped before use, so the first pass ticks the row, the second clears it, and each
        // later pass changes the value the last one left.
        ticked = !ticked;
        // Goes in through the check state role, the way a Qt view passes on a click on a check
        // box.
        model->setData(model->index(1, frmShoppingList::ColBuy),
                       ticked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        // Called directly, with no event processing after it, so the loop times the save and the
        // refresh without the repainting that is left queued.
        window.cmdUpdate_Click();
    }
}
BENCHMARK(BM_ShoppingRowSaveRefreshesTheFooter)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
