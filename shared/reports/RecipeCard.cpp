/*
 * Builds a recipe card as an RTF document and hands it to the word processor. The recipe travels
 * as one RecipeCardText: it is read from the database or supplied by a caller, poured into the
 * template's document in memory, and written to disk only once filling has succeeded. Lower steps
 * report failure by throwing VbError, and the outermost call swallows exceptions so that a failed
 * card opens nothing.
 */
#include "shared/reports/RecipeCard.h"

#include "platform/dao/Connection.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/ErrorNumbers.h"
#include "platform/dao/Recordset.h"
#include "platform/services/Launcher.h"
#include "platform/services/PrivateTemp.h"
#include "platform/services/ProgramFolder.h"
#include "platform/services/WordDocument.h"
#include "platform/vb/VbError.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/ProgressWindow.h"
#include "shared/library/SystemUtilities.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

QString IngredientLine(const QString& amount, const QString& measure, const QString& ingredient,
                       const QString& other, const QString& metric) {
    // A blank amount or measure still adds its separator, so "2", "", "eggs" gives two blanks in
    // the middle; the final trim removes only the outer ones.
    QString line = amount.trimmed() + u' ' + measure.trimmed() + u' ';
    if (!metric.trimmed().isEmpty())
        line += u'(' + metric + QStringLiteral(") ");
    line += ingredient.trimmed() + u' ' + other.trimmed();
    return line.trimmed();
}

int FirstColumnLines(int n) {
    // Dividing by 2.0 keeps the half for nearbyint, which rounds it to even in the default
    // rounding mode: 7 gives 3.5, then 4, leaving 3 lines for the second column.
    return int(std::nearbyint(n / 2.0));
}

namespace {

void appendLines(WordDocument& card, int column, const QStringList& lines) {
    // Blank lines are dropped here, after the split has counted them, so the columns can differ by
    // more than the rounding.
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty())
            card.cellInsertAfter(2, 1, column, line + QStringLiteral("\r\n"));
}

// A message naming the file a step failed on, with the step's own error.
[[noreturn]] void failOn(const QString& path, const VbError& error) {
    // The number stays unchanged so that a handler can still tell errors apart; only the
    // description gains the path.
    throw VbError(error.number(), path + QStringLiteral("\r\n") + error.description());
}

} // namespace

RecipeCardText RecipeCardFromDatabase(const dao::Database& recipes, std::int64_t recipeId,
                                      const QString& pictureFile) {
    const dao::Params id{dao::Value(recipeId)};
    dao::Recordset recipe = recipes.OpenRecordset(
        QStringLiteral("SELECT * FROM [RECIPE] WHERE [ID]=?"), dao::dbOpenSnapshot, id);
    if (recipe.isEOF())
        throw VbError(daoerr::NoCurrentRecord, dao::describe(daoerr::NoCurrentRecord));
    RecipeCardText text;
    text.title = recipe["TITLE"].toString();
    text.source = recipe["Source"].toString();
    text.preHeat = recipe["PREHEATTIME"].toString();
    text.prepTime = recipe["PREPTIME"].toString();
    text.cookTime = recipe["COOKTIME"].toString();
    text.yield = recipe["YIELD"].toString();
    text.method = recipe["method"].toString();
    text.pictureFile = pictureFile;
    // The ingredient rows carry the recipe's ID, so the same parameter serves both queries. No
    // order is requested: the lines follow the order in which the rows arrive. No rows simply
    // leaves the list empty.
    dao::Recordset ingredients = recipes.OpenRecordset(
        QStringLiteral("SELECT * FROM [INGREDIENTS] WHERE [ID]=?"), dao::dbOpenSnapshot, id);
    for (; !ingredients.isEOF(); ingredients.MoveNext())
        text.ingredientLines << IngredientLine(
            ingredients["AMOUNT"].toString(), ingredients["Measure"].toString(),
            ingredients["Ingredient"].toString(), ingredients["other"].toString());
    return text;
}

// The page size is in points, 72 to the inch: 8 * 72 = 576 and 5 * 72 = 360. It is set first
// because the picture's size is derived from it.
void FillRecipeCard(WordDocument& card, const RecipeCardText& recipe) {
    // A card 8 inches wide and 5 high.
    card.PageSetup = {10, 8, 10, 8, 576, 360};
    if (!recipe.pictureFile.trimmed().isEmpty() && QFileInfo(recipe.pictureFile).isFile())
        card.AddPicture(recipe.pictureFile);
    // The test is on the document's shapes, not on the picture file, so a shape already in the
    // document is laid out too.
    if (!card.Shapes.empty()) {
        WordDocument::Shape& picture = card.Shapes.front();
        picture.wrapType = 0;
        picture.side = 0;
        picture.distanceTop = picture.distanceLeft = picture.distanceRight = 0;
        picture.Top = 0;
        // Both sides scale from the page width: 115.2 by 92.16 points, whatever the picture's own
        // proportions.
        picture.Width = 0.2 * card.PageSetup.PageWidth;
        picture.Height = 0.16 * card.PageSetup.PageWidth;
    }
    card.setBookmarkText(QStringLiteral("Title"), recipe.title);
    card.setBookmarkText(QStringLiteral("Source"), recipe.source);
    const QString timings[] = {recipe.preHeat, recipe.prepTime, recipe.cookTime, recipe.yield};
    for (int column = 1; column <= 4; ++column)
        card.cellInsertAfter(1, 2, column, timings[column - 1]);
    card.setBookmarkText(QStringLiteral("Ingredients"), QString());
    // A single ingredient gives first = 0 and so lands in the second column; an empty list leaves
    // both parts empty.
    const int first = FirstColumnLines(int(recipe.ingredientLines.size()));
    appendLines(card, 1, recipe.ingredientLines.mid(0, first));
    appendLines(card, 2, recipe.ingredientLines.mid(first));
    card.setBookmarkText(QStringLiteral("Method"), recipe.method.trimmed());
}

QString WriteRecipeCard(const RecipeCardText& recipe) {
    const QString templatePath = QDir(programFolder()).filePath(QStringLiteral("Recipe.rtf"));
    WordDocument card;
    try {
        card = WordDocument::fromTemplate(templatePath);
        FillRecipeCard(card, recipe);
    } catch (const VbError& error) {
        failOn(templatePath, error);
    }
    // Only a complete card is written, where only this user can read it.
    const QString name = uniqueWorkingName(privateTempFolder(), QStringLiteral("Recipe"));
    const QString path = name + QStringLiteral(".rtf");
    QFile file(path);
    const VbError refused(75, QStringLiteral("Path/File access error"));
    // The empty name is tested before the open is tried, and NewOnly makes the open fail rather
    // than overwrite an existing file.
    if (name.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        failOn(path, refused);
    // Permissions are narrowed before any content goes in. The flush brings a buffered write error
    // to light here, while the partial file can still be removed.
    if (!file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(card.toRtf()) < 0 || !file.flush()) {
        file.remove();
        failOn(path, refused);
    }
    return path;
}

void SendRecipeCard(std::int64_t recipeId, const QString& pictureFile) {
    const QString wordProcessor = FindWordProcessor();
    if (wordProcessor.isEmpty())
        return;
    try {
        const dao::Database recipes = dao::DBEngine::OpenDatabase(RecipeDBPath, false, true);
        const QString path =
            WriteRecipeCard(RecipeCardFromDatabase(recipes, recipeId, pictureFile));
        // The file is left in place for the program just started to read.
        LauncherSeam::get().startProgram(wordProcessor, {path});
    } catch (const std::exception&) {
        // As the word processor's own failures: silent, nothing opened.
    }
    ShowProgress(false);
}
