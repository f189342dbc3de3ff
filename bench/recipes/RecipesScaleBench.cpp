// The recipes program at a household's recipes and at ten and a hundred
// times them (1 000, 10 000, 100 000; two ingredient rows each): the start from the start form's
// timer tick to the window shown with its tree and lists, and the start tick alone that fills them
// once the window shows. Beside them the SQLite floor of the start: the recipes read once in the
// window's order, each field as text, and the categories, sources and pan sizes the lists offer.

#include "bench/recipes/RecipesBenchFolder.h"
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

private:
    QTemporaryDir dir_;
};

// args: recipes, 1 for the start tick alone (the work once the window shows).
void BM_RecipesScaleStart(benchmark::State& state) {
    FolderWith<RecipesScaleFolder>(static_cast<int>(state.range(0)));
    MeasureStartToMainWindow<frmRecipeStart>(
        state, [](QWidget& main) { static_cast<frmRecipes&>(main).Timer2_Timer(); },
        state.range(1) == 1);
}
BENCHMARK(BM_RecipesScaleStart)
    ->ArgsProduct({{1000, 10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_RecipesStartFloor(benchmark::State& state) {
    FolderWith<RecipesScaleFolder>(static_cast<int>(state.range(0)));
    MeasureSqliteFloor(
        state, RecipeDBPath,
        {{"SELECT * FROM Recipe ORDER BY CATEGORY, TITLE", {}},
         {"SELECT DISTINCT CATEGORY FROM Recipe WHERE CATEGORY <> '' ORDER BY CATEGORY", {}},
         {"SELECT DISTINCT SOURCE FROM Recipe WHERE SOURCE <> '' ORDER BY SOURCE", {}},
         {"SELECT DISTINCT PANSIZE FROM Recipe WHERE PANSIZE <> '' ORDER BY PANSIZE", {}}});
}
BENCHMARK(BM_RecipesStartFloor)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace recipes_scale_bench
