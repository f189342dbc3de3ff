/*
 * Builds a recipe card from a template and opens it in the word processor. SendRecipeCard loads
 * the template, lets FillRecipeCard put the recipe and its ingredients into it, writes the result
 * to a new file and starts the program on that file. FillRecipeCard throws at a failing step and
 * can leave the card partly filled, so its caller must drop the card then, as SendRecipeCard does
 * with its local one.
 */
#include "programs/reminder/list/RecipeCard.h"

#include "platform/dao/DBEngine.h"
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

// An empty part in the middle keeps its separating space: "2", "", "eggs", "" gives "2  eggs" with
// two spaces. Four empty parts give an empty line, which appendLines skips.
QString IngredientLine(const QString& amount, const QString& measure, const QString& ingredient,
                       const QString& other) {
    const QString line = amount.trimmed() + u' ' + measure.trimmed() + u' ' + ingredient.trimmed() +
                         u' ' + other.trimmed();
    return line.trimmed();
}

int FirstColumnLines(int n) {
    // The second column takes the rest, so 7 lines split into 4 and 3, and a single line goes to
    // the second column.
    return int(std::nearbyint(n / 2.0));
}

namespace {

void appendLines(WordDocument& card, int column, const QStringList& lines) {
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty())
            card.cellInsertAfter(2, 1, column, line + QStringLiteral("\r\n"));
}

} // namespace

void FillRecipeCard(WordDocument& card, const dao::Database& recipes, std::int64_t recipeId,
                    const QString& pictureFile) {
    const dao::Params id{dao::Value(recipeId)};
    dao::Recordset recipe = recipes.OpenRecordset(
        QStringLiteral("SELECT * FROM [RECIPE] WHERE [ID]=?"), dao::dbOpenSnapshot, id);
    dao::Recordset ingredients = recipes.OpenRecordset(
        QStringLiteral("SELECT * FROM [INGREDIENTS] WHERE [ID]=?"), dao::dbOpenSnapshot, id);
    // A card 8 inches wide and 5 high.
    card.PageSetup = {10, 8, 10, 8, 576, 360};
    if (!pictureFile.trimmed().isEmpty() && QFileInfo(pictureFile).isFile())
        card.AddPicture(pictureFile);
    // A missing picture is no error, so there may be no shape at all, and front() must not be
    // called on an empty list.
    if (!card.Shapes.empty()) {
        WordDocument::Shape& picture = card.Shapes.front();
        picture.wrapType = 0;
        picture.side = 0;
        picture.distanceTop = picture.distanceLeft = picture.distanceRight = 0;
        picture.Top = 0;
        // Both sizes derive from the page width set above: 0.2 * 576 = 115.2 wide and 0.16 * 576 =
        // 92.16 high.
        picture.Width = 0.2 * card.PageSetup.PageWidth;
        picture.Height = 0.16 * card.PageSetup.PageWidth;
    }
    // The fields below need a current row. Having no ingredients, by contrast, is allowed and
    // leaves both columns without lines.
    if (recipe.isEOF())
        throw VbError(3021, QStringLiteral("No current record."));
    card.setBookmarkText(QStringLiteral("Title"), recipe["TITLE"].toString());
    card.setBookmarkText(QStringLiteral("Source"), recipe["Source"].toString());
    const char* const timings[] = {"PREHEATTIME", "PREPTIME", "COOKTIME", "YIELD"};
    for (int column = 1; column <= 4; ++column)
        card.cellInsertAfter(1, 2, column, recipe[timings[column - 1]].toString());
    card.setBookmarkText(QStringLiteral("Ingredients"), QString());
    QStringList lines;
    for (; !ingredients.isEOF(); ingredients.MoveNext())
        lines << IngredientLine(ingredients["AMOUNT"].toString(), ingredients["Measure"].toString(),
                                ingredients["Ingredient"].toString(),
                                ingredients["other"].toString());
    // Blank lines count towards the split, although appendLines leaves them out afterwards.
    const int first = FirstColumnLines(int(lines.size()));
    appendLines(card, 1, lines.mid(0, first));
    appendLines(card, 2, lines.mid(first));
    card.setBookmarkText(QStringLiteral("Method"), recipe["method"].toString().trimmed());
}

void SendRecipeCard(std::int64_t recipeId, const QString& pictureFile) {
    // Looked up first, so that without a word processor no database is opened and no file made.
    const QString wordProcessor = FindWordProcessor();
    if (wordProcessor.isEmpty())
        return;
    try {
        WordDocument card = WordDocument::fromTemplate(
            QDir(programFolder()).filePath(QStringLiteral("Recipe.rtf")));
        const dao::Database recipes = dao::DBEngine::OpenDatabase(RecipeDBPath, false, true);
        FillRecipeCard(card, recipes, recipeId, pictureFile);
        // Only a complete card is written, where only this user can read it.
        const QString name = uniqueWorkingName(privateTempFolder(), QStringLiteral("Recipe"));
        if (name.isEmpty())
            return;
        const QString path = name + QStringLiteral(".rtf");
        QFile file(path);
        // The order matters: NewOnly refuses a file that already exists, the permissions are
        // narrowed before any content is written, and the flush brings out write errors before the
        // program is started.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
            !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
            file.write(card.toRtf()) < 0 || !file.flush())
            return;
        // Closed before the launch, so the word processor finds the finished file no longer held
        // open here.
        file.close();
        LauncherSeam::get().startProgram(wordProcessor, {path});
    } catch (const std::exception&) {
        // As the word processor's own failures: silent, nothing opened.
    }
    ShowProgress(false);
}
