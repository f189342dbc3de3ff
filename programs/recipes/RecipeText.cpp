/*
 * Edits recipe texts, fills the time and temperature lists and rebuilds the stored texts of all
 * recipes. UpdateAllRecipeTexts is the main path: it loads the recipes, fills in a missing full
 * recipe through IngredientLines and FullRecipeText, converts fractions, applies the font and
 * saves. The document functions change the document they are given and store nothing; saving
 * happens only in UpdateAllRecipeTexts, inside its transaction.
 */
#include "programs/recipes/RecipeText.h"

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/richtext/Rtf.h"
#include "programs/recipes/RecipeMeasures.h"

#include <QFont>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

void WriteOutInches(QTextDocument& document) {
    // Looking first means a document without quotes gets no edit block at all.
    QTextCursor found = document.find(QStringLiteral("\""));
    if (found.isNull())
        return;
    QTextCursor edit(&document);
    edit.beginEditBlock();
    for (; !found.isNull(); found = document.find(QStringLiteral("\""), found)) {
        // The quote's own format: the character before the selection's end.
        const QTextCharFormat format = found.charFormat();
        // insertText replaces the selected quote and leaves the cursor behind the new word, where
        // the next search starts. The word holds no quote, so the loop ends; 9" becomes 9inch,
        // with no blank added.
        found.insertText(QStringLiteral("inch"), format);
    }
    edit.endEditBlock();
}

QStringList PreHeatTemperatures() {
    QStringList temperatures;
    for (int degrees = 200; degrees <= 500; degrees += 25)
        temperatures << QString::number(degrees) + QStringLiteral("° F");
    return temperatures;
}

QStringList CookTimes() {
    // Eleven times below an hour, then four for each of the four hours: 11 + 16 = 27.
    QStringList times;
    for (int minutes = 5; minutes <= 55; minutes += 5)
        times << QString::number(minutes) + QStringLiteral(" mins");
    for (int hours = 1; hours <= 4; ++hours) {
        const QString whole =
            QString::number(hours) + (hours == 1 ? QStringLiteral(" hr") : QStringLiteral(" hrs"));
        times << whole;
        for (int quarter : {15, 30, 45})
            times << whole + QLatin1Char(' ') + QString::number(quarter) + QStringLiteral(" mins");
    }
    return times;
}

QStringList IngredientLines(const dao::Database& db, int recipeId) {
    QStringList lines;
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT [AMOUNT],[MEASURE],[INGREDIENT] FROM [INGREDIENTS] WHERE [ID]=?"),
        dao::dbOpenSnapshot, {dao::Value(static_cast<std::int64_t>(recipeId))});
    // Both blanks are written even when a field is empty, so a row without an amount starts with a
    // blank.
    for (; !rs.isEOF(); rs.MoveNext())
        lines << rs[0].toString() + QLatin1Char(' ') + rs[1].toString() + QLatin1Char(' ') +
                     rs[2].toString();
    rs.Close();
    return lines;
}

QString FullRecipeText(const QStringList& ingredientLines, const QString& method) {
    QString text = QStringLiteral("INGREDIENTS");
    for (const QString& line : ingredientLines)
        text += QLatin1Char('\n') + line;
    return text + QStringLiteral("\n\nMETHOD\n") + method.trimmed();
}

void ApplyRecipeFont(QTextDocument& document, const QFont& font) {
    // Merging changes only family, size and weight; italics, underlining and colours stay. The
    // weight is set in either case, so a font that is not bold removes bold from single words as
    // well.
    QTextCharFormat format;
    format.setFontFamilies({font.family()});
    format.setFontPointSize(font.pointSizeF());
    format.setFontWeight(font.bold() ? QFont::Bold : QFont::Normal);
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    all.mergeCharFormat(format);
    // Covers text without a format of its own and an empty document.
    document.setDefaultFont(font);
}

void UpdateAllRecipeTexts(const dao::Database& db, const QFont& font,
                          const std::function<void(int)>& progress) {
    struct Texts {
        std::int64_t id;
        QString full, method;
    };
    db.BeginTrans();
    try {
        // The recipes are read into memory and the recordset is closed before the first UPDATE, so
        // the loop does not write to a table it is still reading.
        std::vector<Texts> recipes;
        dao::Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT [ID],[FULLRECIPE],[METHOD] FROM [RECIPE]"), dao::dbOpenSnapshot);
        for (; !rs.isEOF(); rs.MoveNext())
            recipes.push_back({rs[0].toLong(), rs[1].toString(), rs[2].toString()});
        rs.Close();
        long long done = 0;
        for (const Texts& recipe : recipes) {
            QTextDocument full, method;
            rtf::setTextRtf(full, recipe.full);
            rtf::setTextRtf(method, recipe.method);
            const QString methodText = method.toPlainText().trimmed();
            // The length is that of the trimmed plain text, not of the stored RTF, whose markup
            // would make even an empty text look long.
            if (full.toPlainText().trimmed().size() < 5 && !methodText.isEmpty()) {
                const QStringList lines = IngredientLines(db, static_cast<int>(recipe.id));
                if (!lines.isEmpty())
                    full.setPlainText(FullRecipeText(lines, methodText));
            }
            // The order matters: lines built just above still carry written fractions, because the
            // amounts are converted only after the loop, and they need the font too. The plain
            // copy is taken last, so it matches the formatted text.
            ConvertFractions(full);
            ConvertFractions(method);
            ApplyRecipeFont(full, font);
            ApplyRecipeFont(method, font);
            db.Execute(QStringLiteral("UPDATE [RECIPE] SET [FULLRECIPE]=?, [METHOD]=?, "
                                      "[FULLRECIPE_NOFORMAT]=? WHERE [ID]=?"),
                       {dao::Value(rtf::textRtf(full)), dao::Value(rtf::textRtf(method)),
                        dao::Value(full.toPlainText()), dao::Value(recipe.id)});
            // With three recipes this reports 33, 66 and 100. Without recipes the loop never runs,
            // so there is no division by zero and no report.
            progress(static_cast<int>(++done * 100 / std::ssize(recipes)));
        }
        ConvertAmountFractions(db);
        db.CommitTrans();
    } catch (...) {
        db.Rollback();
        throw;
    }
}
