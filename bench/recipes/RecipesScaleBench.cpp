// The recipes program at a household's recipes and at ten and a hundred
// times them (1 000, 10 000, 100 000; two ingredient rows each): the start
// from the start form's timer tick to the window shown with its tree and
// lists (the start tick that fills them once the window shows as fill_ms),
// and the whole start as a process of its own. Beside them the SQLite floor
// of the start: the rows it reads, by the statements it runs.

#include "bench/recipes/RecipesBenchFolder.h"
#include "bench/support/ChildStart.h"
#include "bench/support/ProgramStartBench.h"
#include "bench/support/ScaleBench.h"
#include "bench/support/SqliteFloor.h"
#include "programs/recipes/frmRecipeStart.h"
#include "programs/recipes/frmRecipes.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Named apart from the other benches built into the same program.
namespace recipes_scale_bench {

class RecipesScaleFolder {
public:
    explicit RecipesScaleFolder(int records) { MakeRecipesFolder(dir_.path(), records, 2); }
    void use() const { UseRecipesFolder(dir_.path()); }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// arg: recipes.
void BM_RecipesScaleStart(benchmark::State& state) {
    FolderWith<RecipesScaleFolder>(static_cast<int>(state.range(0)));
    MeasureStartToMainWindow<frmRecipeStart>(
        state, [](QWidget& main) { static_cast<frmRecipes&>(main).Timer2_Timer(); });
}
BENCHMARK(BM_RecipesScaleStart)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The whole start as the program runs, in a process of its own: the start
// form, its tick, the window shown and filled by its own timer, up to the
// event loop's first wait with nothing left to do. The time is the child's
// CPU.
void BM_RecipesStartProcess(benchmark::State& state) {
    const RecipesScaleFolder& folder =
        FolderWith<RecipesScaleFolder>(static_cast<int>(state.range(0)));
    MeasureChildStarts(state, {folder.path(), QStringLiteral("recipes")});
}
BENCHMARK(BM_RecipesStartProcess)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();

// What the start reads: the recipe on view (the first in the window's
// order) and its ingredients (any recipe's cost the same), every recipe's
// ID, category and title in that order (from the index) and their lists'
// fields (in the table's order).
void BM_RecipesStartFloor(benchmark::State& state) {
    FolderWith<RecipesScaleFolder>(static_cast<int>(state.range(0)));
    MeasureSqliteFloor(state, RecipeDBPath,
                       {{"SELECT * FROM Recipe ORDER BY CATEGORY, TITLE LIMIT 1", {}},
                        {"SELECT * FROM Ingredients WHERE ID = ?", {1}},
                        {"SELECT ID, CATEGORY, TITLE FROM Recipe ORDER BY CATEGORY, TITLE", {}},
                        {"SELECT ID, CATEGORY, SOURCE, PANSIZE FROM Recipe", {}}});
}
BENCHMARK(BM_RecipesStartFloor)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace recipes_scale_bench
