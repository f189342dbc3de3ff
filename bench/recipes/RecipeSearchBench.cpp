// A keystroke in the recipe window's search box at a hundred times a
// household's recipes (100 000): the text's change finds the first recipe
// whose title holds it, near a quarter or three quarters of the way down, or
// finds none. args: found, wildcards (1: the text holds "?", matched as the
// pattern language reads it; 0: a plain text).

#include "bench/recipes/RecipesBenchFolder.h"
#include "bench/support/ScaleBench.h"
#include "programs/recipes/frmRecipes.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// Named apart from the other benches built into the same program.
namespace recipe_search_bench {

constexpr int kRecipes = 100000;

// The folder with its recipes, made once for every run.
void useSearchFolder() {
    static QTemporaryDir dir;
    static const bool made = (MakeRecipesFolder(dir.path(), kRecipes, 2), true);
    if (made)
        UseRecipesFolder(dir.path());
}

void BM_RecipeSearchKeystroke(benchmark::State& state) {
    useSearchFolder();
    frmRecipes window;
    window.Form_Load();
    window.show();
    window.Timer2_Timer();
    QCoreApplication::processEvents();
    const bool found = state.range(0) != 0;
    const bool wildcards = state.range(1) != 0;
    bool second = false;
    for (auto _ : state) {
        QString text = SoughtText(found, second = !second, QStringLiteral("recipe "), kRecipes);
        if (wildcards)
            text.replace(1, 1, QLatin1Char('?'));
        window.txtSearch->setText(text);
        Q_EMIT window.txtSearch->textEdited(text);
        QCoreApplication::processEvents();
    }
    window.close();
}
BENCHMARK(BM_RecipeSearchKeystroke)
    ->ArgsProduct({{1, 0}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

} // namespace recipe_search_bench
