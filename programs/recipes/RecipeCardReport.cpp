/*
 * Prints one recipe as a framed card through the report engine. The public function checks the
 * printer and hands a build step to RunReportBuild, which reads the ingredients and draws the card
 * from top to bottom. The engine keeps the font and the current height between calls, so the order
 * of the drawing calls is the layout.
 */
#include "programs/recipes/RecipeCardReport.h"

#include "programs/recipes/RecipePage.h"
#include "shared/library/ProgramSettings.h"
#include "shared/reports/BusyPointer.h"
#include "shared/reports/ListReport.h"
#include "shared/reports/Preview.h"
#include "shared/reports/basReports.h"

#include <QFileInfo>

#include <array>

#include <cmath>

namespace {

constexpr short kTextX = 100;
constexpr const char* kMajorVersion = "2005";

// Under the default rounding mode halves go to the even number: 2.5 gives 2 and 3.5 gives 4. The
// result must fit a short.
short whole(double value) {
    return static_cast<short>(std::nearbyint(value));
}

void printLine(short x, const QString& text) {
    PrintAt(x, QStringLiteral("L"), text, 1);
}

void printHeadedLine(const char* heading, const QString& value) {
    ReportBold(1);
    printLine(kTextX, QLatin1String(heading));
    ReportBold(0);
    printLine(kTextX, value);
}

void printRow(const std::array<QString, 4>& texts) {
    const short columns[] = {kTextX, 2000, 4000, 6000};
    // Only the fourth text passes 1, which ends the line, so all four stand side by side.
    for (int i = 0; i < 4; ++i)
        PrintAt(columns[i], QStringLiteral("L"), texts[i], i == 3 ? 1 : 0);
}

// Each row must have at least four parts. An empty part in the middle leaves its space: "2",
// "cups", "", "flour" gives two spaces before "flour".
QString ingredientLine(const QStringList& row) {
    return QString(row[0] + u' ' + row[1] + u' ' + row[2] + u' ' + row[3].trimmed()).trimmed();
}

// The header's two rules; returns the y of the first, where the frame starts.
short printHeader(short pageWidth) {
    SetFontSize(9);
    PrintAt(static_cast<short>(pageWidth - 200), QStringLiteral("R"),
            QStringLiteral("Velmo Reminder Pro ") + QLatin1String(kMajorVersion), 1);
    SetCurrentY(GetCurrentY() - 50);
    ReportBold(1);
    SetFontSize(14);
    PrintAt(whole(pageWidth / 2.0), QStringLiteral("C"), QStringLiteral("RECIPE"), 1);
    SetCurrentY(GetCurrentY() + 20);
    DrawRule();
    const short top = whole(GetCurrentY());
    SetCurrentY(GetCurrentY() + 20);
    SetFontSize(12);
    ReportBold(0);
    DrawRule();
    SetCurrentY(GetCurrentY() + 0.5f);
    return top;
}

void recordCard(const RecipeCardValues& recipe, const std::vector<QStringList>& ingredients) {
    StartReport(QStringLiteral("Arial"), 10, 1, 1);
    const short pageWidth = whole(GetScaleWidth());
    // Kept until the end, when the frame's sides and the picture are placed from it.
    const short top = printHeader(pageWidth);
    printHeadedLine("TITLE", recipe.title);
    printHeadedLine("SOURCE", recipe.source);
    printHeadedLine("CATEGORY", recipe.category);
    ReportBold(1);
    printRow({QStringLiteral("PREHEAT"), QStringLiteral("PREP TIME"), QStringLiteral("COOK TIME"),
              QStringLiteral("YIELD")});
    ReportBold(0);
    printRow({recipe.preHeat, recipe.prepTime, recipe.cookTime, recipe.yield});
    ReportBold(1);
    printLine(kTextX, QStringLiteral("INGREDIENTS"));
    ReportBold(0);
    for (const QStringList& row : ingredients)
        printLine(kTextX, ingredientLine(row));
    ReportBold(1);
    printLine(kTextX, QStringLiteral("METHOD"));
    ReportBold(0);
    PrintWrapped(QStringLiteral("L"), kTextX, 105, recipe.method);
    SetCurrentY(GetCurrentY() + 20);
    DrawRule();
    SetCurrentY(GetCurrentY() + 0.5f);
    CheckPageFooter();
    ReportBold(1);
    DrawRule();
    const short bottom = whole(GetCurrentY());
    // A missing picture is left out and the card still prints. A width of 4000 is drawn at 2920.
    if (!recipe.pictureFile.isEmpty() && QFileInfo(recipe.pictureFile).isFile())
        DrawPicture(recipe.pictureFile, 8000, top + 50,
                    {0.73 * recipe.pictureWidth, 0.73 * recipe.pictureHeight});
    // The sides can be drawn only now that the bottom is known: from 900 to 9000 they are 8100
    // long.
    for (short x : {short(0), static_cast<short>(pageWidth - 10)})
        DrawLineStep(x, top, 0, static_cast<short>(bottom - top));
    EndReport();
}

} // namespace

void PrintRecipeCardReport(const RecipeCardValues& recipe) {
    if (!CheckPrinter())
        return;
    ShowBusyPointer();
    // The ingredients are read inside the callback, so a database error arises within
    // RunReportBuild.
    RunReportBuild(
        [&] { recordCard(recipe, RecipeIngredientRows(RecipeDBPath, recipe.recipeId)); });
}
