/*
 * Builds a recipe's web page as a list of HTML lines and writes it to a file. RecipePageLines does
 * the composing from the request alone, without touching the database, and WriteRecipePage passes
 * its result to the file writer. RecipeIngredientRows is a separate read whose rows have the shape
 * the request's ingredients need, so a caller runs it first and fills the request.
 */
#include "programs/recipes/RecipePage.h"

#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "shared/library/HtmlPage.h"

#include <cmath>

namespace {

// Both arguments go in as they are: text must already be escaped, and ending is markup that the
// caller chooses.
QString normalSpan(const QString& text, const char* ending) {
    return QStringLiteral("<span style='font-style: normal'>") + text + QLatin1String(ending);
}

QString pictureLine(const RecipePageRequest& request) {
    const QString& path = request.pictureFile;
    // The default pictures stand for a recipe without a picture.
    if (path == programFile(QStringLiteral("DefaultL.jpg")) ||
        path == programFile(QStringLiteral("DefaultS.jpg")))
        return {};
    const QString source = htmlPictureReference(path);
    if (source.isEmpty())
        return {};
    // Halves round to even, as the page's size always has.
    const auto tenth = [](double twips) {
        // 1234 twips become 123; the halves 2.5 and 3.5, from 25 and 35 twips, become 2 and 4.
        return QString::number(static_cast<long>(std::nearbyint(twips * 0.1)));
    };
    return QStringLiteral("<p><img border='0' src=") + source + QStringLiteral(" width=") +
           tenth(request.pictureWidth) + QStringLiteral(" height=") + tenth(request.pictureHeight) +
           QStringLiteral(" align='right'></i></p>");
}

} // namespace

QStringList RecipePageLines(const RecipePageRequest& request) {
    QStringList page{QStringLiteral("<p>")};
    if (const QString picture = pictureLine(request); !picture.isEmpty())
        page << picture;
    appendHtmlPageTitle(page, QStringLiteral("RECIPES"));
    page << QStringLiteral("<p>") << QStringLiteral("<address><b>");
    appendHtmlHeadedValue(page, QStringLiteral("TITLE"), QStringLiteral("TITLE"), request.title);
    page << QStringLiteral("<address><b>") << QStringLiteral("&nbsp;");
    appendHtmlHeadedValue(page, QStringLiteral("CATEGORY"), QStringLiteral("CATEGORY"),
                          request.category);
    page << QStringLiteral("</address>") << QStringLiteral("&nbsp;</address>")
         << QStringLiteral("<b></address>") << QStringLiteral("<address>")
         << QStringLiteral("<font face=Arial size='2' >");
    appendHtmlLabel(page, QStringLiteral("SOURCE"));
    page << htmlValueLine(request.source) << QStringLiteral("</address>")
         << QStringLiteral("&nbsp;</address>");
    appendHtmlBoldHeading(page, QStringLiteral("INGREDIENTS"));
    // The row is joined and escaped before the markup goes round it, so the tags survive and the
    // values cannot add any. The ending closes one address block and opens the next, which puts
    // the next ingredient on a new line. An empty field still leaves its blank: "1", "cup",
    // "flour" and "" give " - 1 cup flour ".
    for (const QStringList& row : request.ingredients)
        page << normalSpan(htmlText(QStringLiteral(" - ") + row.join(QLatin1Char(' '))),
                           "</address> <address>");
    page << QStringLiteral("</ul>");
    appendHtmlSectionHeading(page, QStringLiteral("PROCESS METHOD"));
    appendHtmlTextLines(page, request.method);
    page << QStringLiteral("</address>") << QStringLiteral("</address>") << QStringLiteral("<p>");
    return page;
}

std::vector<QStringList> RecipeIngredientRows(const QString& databasePath, int recipeId) {
    std::vector<QStringList> rows;
    // The flags ask for shared, read-only access.
    dao::Database db = dao::DBEngine::OpenDatabase(databasePath, false, true);
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT [AMOUNT],[MEASURE],[INGREDIENT],[OTHER] FROM [INGREDIENTS] "
                       "WHERE [ID]=?"),
        dao::dbOpenSnapshot, {dao::Value(static_cast<std::int64_t>(recipeId))});
    for (; !rs.isEOF(); rs.MoveNext()) {
        QStringList& row = rows.emplace_back();
        // The index follows the column order of the SELECT, so the two must change together. An ID
        // without ingredients yields an empty vector.
        for (int i = 0; i < 4; ++i)
            row << rs[i].toString();
    }
    rs.Close();
    db.Close();
    return rows;
}

QString WriteRecipePage(const RecipePageRequest& request) {
    return writeHtmlPage(QStringLiteral("Recipe.HTML"), RecipePageLines(request));
}
