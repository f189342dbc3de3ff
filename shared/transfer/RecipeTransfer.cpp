// RECIPESA.TXT and RECIPESB.TXT: the recipes previews, the export and the
// import with its overwrite question.

#include "shared/transfer/TransferTransaction.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/MessageBox.h"
#include "platform/richtext/Rtf.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbError.h"

#include <QHash>

#include <algorithm>

namespace {

const QStringList recipeHeader = {"CATEGORY", "TITLE", "SOURCE", "METHOD", "FULL", "NOTES", "ID"};
const QStringList ingredientHeader = {"ID", "AMOUNT", "MEASURE", "INGREDIENT", "OTHER"};
constexpr int recipeValues = 7;
constexpr int ingredientValues = 5;
constexpr int idValue = 6; // the recipe record's ID, 0-based

// The sizes of the receiving text columns; the memo columns take any text.
constexpr int recipeTextSize = 100;                  // CATEGORY, TITLE, SOURCE
constexpr int ingredientSizes[] = {20, 20, 100, 70}; // AMOUNT, MEASURE, INGREDIENT, OTHER
constexpr const char* ingredientColumns[] = {"AMOUNT", "MEASURE", "INGREDIENT", "OTHER"};

QString backQuoted(const QString& text) {
    QString quoted = text;
    return quoted.replace(QLatin1Char('\''), QLatin1Char('`'));
}

// The preview's text: back-quoted, surrounding spaces removed.
QString cellText(const QString& text) {
    return vb::Trim(backQuoted(text));
}

// A method, full text, notes or ingredient value as the files carry it.
QString carriedText(const QString& text) {
    return backQuoted(text).replace(QLatin1Char('"'), QStringLiteral("inch"));
}

// A method, full text or notes as the recipe file carries it. Rich text is
// written with escapes that hold no apostrophe, so the back-quotes of the
// file's rule leave its accents whole.
QString memoText(const QString& text) {
    const QString carried = carriedText(rtf::isRtf(text) ? rtf::withoutApostrophes(text) : text);
    return carried.isEmpty() ? QStringLiteral("-") : carried;
}

// A method, full text or notes as the file brought it. Earlier exports left
// a back-quote where an escape's apostrophe stood ("\`e8"): the escape is
// put back, so their accents arrive too.
QString arrivedMemoText(const QString& text) {
    return rtf::isRtf(text) ? rtf::withBackQuotedEscapesRestored(text) : text;
}

// Only a file's first record can be its header.
bool isHeader(const QStringList& record, const QStringList& header) {
    for (int i = 0; i < 4; ++i) {
        if (record.value(i) == header[i])
            return true;
    }
    return false;
}

std::vector<PreviewColumn> recipeColumns() {
    return {{"CATEGORY", 2300}, {"TITLE", 2300}, {"SOURCE", 1300}, {"METHOD", 2000},
            {"FULL", 2000},     {"NOTES", 2000}, {"ID", 1000}};
}

std::optional<qint32> wholeNumber(const QString& text) {
    bool ok = false;
    const qint32 number = text.toInt(&ok);
    return ok ? std::optional<qint32>(number) : std::nullopt;
}

struct StoredRecipe {
    QString method, full, notes;
};

// The ingredient records of the file, those of one recipe ID in file order,
// or why the file cannot be taken.
struct IngredientLines {
    QHash<QString, std::vector<QStringList>> byId;
    QString failure;
};

IngredientLines readIngredientLines(const QByteArray& bytes) {
    IngredientLines lines;
    const CsvRecords read = ReadCsvRecords(bytes, ingredientValues);
    if (read.damage.isDamaged()) {
        lines.failure = QStringLiteral("Nothing was imported: RECIPESB.TXT is damaged (%1).")
                            .arg(read.damage.describe());
        return lines;
    }
    for (std::size_t i = 0; i < read.records.size(); ++i) {
        if (i > 0 || !isHeader(read.records[i], ingredientHeader))
            lines.byId[read.records[i][0]].push_back(read.records[i]);
    }
    return lines;
}

QString duplicateKey(const QString& category, const QString& title, const QString& source) {
    return vb::Trim(category).toUpper() + QChar(0x1f) + vb::Trim(title).toUpper() + QChar(0x1f) +
           vb::Trim(source).toUpper();
}

// Cuts a text to its column's size and counts the cut.
QString fitted(const QString& text, int size, int& cut) {
    if (text.size() <= size)
        return text;
    ++cut;
    return text.left(size);
}

int percentOf(std::size_t done, std::size_t total) {
    return total == 0 ? 100 : static_cast<int>(done * 100 / total);
}

// Stores a line of the ingredient file under the recipe's ID. Over a stored
// recipe, the first of its lines with the same ingredient (back-quoted and
// trimmed, in any case) is rewritten; its lines the file does not hold stay.
void storeIngredientLine(const dao::Database& db, std::int64_t id, const QStringList& line,
                         bool overwriting, int& cut) {
    dao::Params values{id};
    for (int v = 0; v < 4; ++v)
        values.push_back(fitted(line[v + 1], ingredientSizes[v], cut));
    if (overwriting) {
        dao::Recordset same = db.OpenRecordset(
            QStringLiteral("SELECT * FROM [INGREDIENTS] WHERE [ID]=? AND [INGREDIENT]=?;"),
            dao::dbOpenDynaset, {id, vb::Trim(backQuoted(line[3]))});
        if (!same.isEOF()) {
            same.Edit();
            for (int v = 0; v < 4; ++v)
                same.setValue(ingredientColumns[v], values[std::size_t(v) + 1]);
            same.Update();
            return;
        }
    }
    db.Execute(QStringLiteral("INSERT INTO [INGREDIENTS] ([ID],[AMOUNT],[MEASURE],[INGREDIENT],"
                              "[OTHER]) VALUES (?,?,?,?,?);"),
               values);
}

QString overwriteQuestion(const PreviewRow& row) {
    QString name = row.cells.value(1).toUpper();
    if (!row.cells.value(2).isEmpty())
        name += QStringLiteral(" from ") + row.cells.value(2).toUpper();
    return name + QStringLiteral("\r\nThis Recipe already exists.\r\nDo you want to overwrite? "
                                 "\r\nIf unsure select NO\r\nClick Cancel to Overwrite All");
}

} // namespace

QByteArray RecipeFileLine(const QStringList& texts, qint64 id) {
    QByteArray line =
        CsvLine({texts.value(0), texts.value(1), texts.value(2), memoText(texts.value(3)),
                 memoText(texts.value(4)), memoText(texts.value(5))});
    line.chop(2); // its CR LF
    return line + ',' + QByteArray::number(id) + "\r\n";
}

TransferPreview RecipesFromDatabase(const QString& recipePath) {
    TransferPreview preview;
    preview.columns = recipeColumns();
    dao::Database db = dao::DBEngine::OpenDatabase(recipePath);
    int untitled = 0;
    for (dao::Recordset rs =
             db.OpenRecordset(QStringLiteral("SELECT [ID],[CATEGORY],[TITLE],[SOURCE],[METHOD],"
                                             "[FULLRECIPE_NOFORMAT],[NOTES] FROM [RECIPE] "
                                             "ORDER BY [CATEGORY],[TITLE];"),
                              dao::dbOpenSnapshot);
         !rs.isEOF(); rs.MoveNext()) {
        // A blank title would make the whole file corrupt at the other end.
        if (vb::Trim(rs["TITLE"].toString()).isEmpty()) {
            ++untitled;
            continue;
        }
        const qint64 id = rs["ID"].toLong();
        // The method and notes are kept as rich text: the preview shows their
        // text, as the recipe window does; the files carry them as stored.
        preview.rows.push_back(
            {{cellText(rs["CATEGORY"].toString()), cellText(rs["TITLE"].toString()),
              cellText(rs["SOURCE"].toString()), cellText(rtf::plainText(rs["METHOD"].toString())),
              cellText(rs["FULLRECIPE_NOFORMAT"].toString()),
              vb::Trim(rtf::plainText(rs["NOTES"].toString())), QString::number(id)},
             true,
             id,
             {}});
    }
    if (untitled > 0)
        preview.notice = QStringLiteral("%1 recipe(s) without a title left out: the other "
                                        "installation cannot import a recipe without a title.")
                             .arg(untitled);
    return preview;
}

TransferPreview RecipesFromFile(const QByteArray& bytes) {
    TransferPreview preview;
    preview.columns = recipeColumns();
    preview.counted = false; // the count is the import's
    const CsvRecords read = ReadCsvRecords(bytes, recipeValues);
    preview.damage = read.damage;
    for (std::size_t i = 0; i < read.records.size(); ++i) {
        const QStringList& record = read.records[i];
        if (i == 0 && isHeader(record, recipeHeader))
            continue;
        const int number = static_cast<int>(i) + 1;
        const std::optional<qint32> id = wholeNumber(record[idValue]);
        if (!id) {
            preview.damage = {number, QStringLiteral("the ID is no whole number")};
            break;
        }
        if (vb::Trim(record[1]).isEmpty() && !preview.damage.isDamaged())
            preview.damage = {number, QStringLiteral("the title is blank")};
        QStringList cells;
        for (int v = 0; v < 5; ++v)
            cells << cellText(record[v]);
        cells << vb::Trim(record[5]) << record[idValue];
        preview.rows.push_back({cells, true, number, {}});
    }
    return preview;
}

TransferResult ExportRecipeFiles(const QString& recipePath, const QString& recipeFile,
                                 const QString& ingredientFile,
                                 const std::vector<PreviewRow>& rows) {
    TransferResult result;
    QByteArray recipes = CsvLine(recipeHeader);
    QByteArray ingredients = CsvLine(ingredientHeader);
    // Every recipe and line is read before a file is touched, so a database
    // that fails leaves the earlier files as they were.
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(recipePath);
        QHash<qint64, StoredRecipe> stored;
        for (dao::Recordset rs = db.OpenRecordset(
                 QStringLiteral(
                     "SELECT [ID],[METHOD],[FULLRECIPE_NOFORMAT],[NOTES] FROM [RECIPE];"),
                 dao::dbOpenSnapshot);
             !rs.isEOF(); rs.MoveNext())
            stored.insert(rs[0].toLong(), {rs[1].toString(), rs[2].toString(), rs[3].toString()});
        QHash<qint64, QByteArray> lines; // each recipe's ingredient records
        for (dao::Recordset rs = db.OpenRecordset(
                 QStringLiteral("SELECT [ID],[AMOUNT],[MEASURE],[INGREDIENT],[OTHER] "
                                "FROM [INGREDIENTS];"),
                 dao::dbOpenSnapshot);
             !rs.isEOF(); rs.MoveNext()) {
            const qint64 id = rs[0].toLong();
            lines[id] += CsvLine({QString::number(id), carriedText(rs[1].toString()),
                                  carriedText(rs[2].toString()), carriedText(rs[3].toString()),
                                  carriedText(rs[4].toString())});
        }
        for (const PreviewRow& row : rows) {
            if (!row.ticked)
                continue;
            // A recipe deleted since the preview goes with "-" and no lines.
            const StoredRecipe recipe = stored.value(row.id);
            recipes += RecipeFileLine({row.cells.value(0), row.cells.value(1), row.cells.value(2),
                                       recipe.method, recipe.full, recipe.notes},
                                      row.id);
            ingredients += lines.value(row.id);
            ++result.count;
        }
    } catch (const VbError& error) {
        result.count = 0;
        result.failure =
            QStringLiteral("Nothing was exported: the recipes database cannot be read (%1).")
                .arg(error.description());
        return result;
    }
    // An empty list leaves no ingredient file.
    std::vector<std::pair<QString, QByteArray>> files{{recipeFile, recipes}};
    if (!rows.empty())
        files.emplace_back(ingredientFile, ingredients);
    result.failure =
        WriteTransferFiles(files, rows.empty() ? QStringList{ingredientFile} : QStringList{});
    if (!result.succeeded())
        result.count = 0;
    return result;
}

RecipeImportResult ImportRecipeFiles(const QString& recipePath,
                                     const std::optional<QByteArray>& ingredientBytes,
                                     std::vector<PreviewRow>& rows, const OverwriteQuestion& ask,
                                     const ProgressReport& progress) {
    RecipeImportResult outcome;
    const bool anyTicked =
        std::any_of(rows.begin(), rows.end(), [](const PreviewRow& row) { return row.ticked; });
    IngredientLines lines;
    if (anyTicked) {
        if (!ingredientBytes)
            lines.failure =
                QStringLiteral("Nothing was imported: RECIPESB.TXT, the file of the ingredient "
                               "lines, does not exist or cannot be read.");
        else
            lines = readIngredientLines(*ingredientBytes);
    }
    if (!lines.failure.isEmpty()) {
        outcome.failure = lines.failure;
        return outcome;
    }
    std::vector<std::size_t> declined;
    int cut = 0;
    const TransferResult stored =
        RunImportTransaction(recipePath, [&](const dao::Database& db, int& currentRecord) {
            QHash<QString, std::int64_t> existing; // the first recipe of each key
            for (dao::Recordset rs = db.OpenRecordset(
                     QStringLiteral("SELECT [ID],[CATEGORY],[TITLE],[SOURCE] FROM [RECIPE] "
                                    "ORDER BY [ID];"),
                     dao::dbOpenSnapshot);
                 !rs.isEOF(); rs.MoveNext()) {
                const QString key =
                    duplicateKey(rs[1].toString(), rs[2].toString(), rs[3].toString());
                if (!existing.contains(key))
                    existing.insert(key, rs[0].toLong());
            }
            bool overwriteAll = false;
            int count = 0;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (progress)
                    progress(percentOf(i + 1, rows.size()));
                const PreviewRow& row = rows[i];
                if (!row.ticked)
                    continue;
                currentRecord = static_cast<int>(row.id);
                const QString key =
                    duplicateKey(row.cells.value(0), row.cells.value(1), row.cells.value(2));
                const auto found = existing.constFind(key);
                if (found != existing.cend() && !overwriteAll) {
                    const int answer = ask(overwriteQuestion(row));
                    if (answer == vbCancel)
                        overwriteAll = true;
                    else if (answer != vbYes) {
                        declined.push_back(i);
                        continue;
                    }
                }
                const dao::Params values{fitted(row.cells.value(0), recipeTextSize, cut),
                                         fitted(row.cells.value(1), recipeTextSize, cut),
                                         fitted(row.cells.value(2), recipeTextSize, cut),
                                         arrivedMemoText(row.cells.value(3)),
                                         arrivedMemoText(row.cells.value(4)),
                                         arrivedMemoText(row.cells.value(4)),
                                         arrivedMemoText(row.cells.value(5))};
                std::int64_t id = 0;
                if (found != existing.cend()) {
                    id = *found;
                    dao::Params update = values;
                    update.push_back(id);
                    db.Execute(QStringLiteral("UPDATE [RECIPE] SET [CATEGORY]=?,[TITLE]=?,"
                                              "[SOURCE]=?,[METHOD]=?,[FULLRECIPE]=?,"
                                              "[FULLRECIPE_NOFORMAT]=?,[NOTES]=? WHERE [ID]=?;"),
                               update);
                } else {
                    db.Execute(QStringLiteral("INSERT INTO [RECIPE] ([CATEGORY],[TITLE],[SOURCE],"
                                              "[METHOD],[FULLRECIPE],[FULLRECIPE_NOFORMAT],"
                                              "[NOTES]) VALUES (?,?,?,?,?,?,?);"),
                               values);
                    id = db.OpenRecordset(QStringLiteral("SELECT MAX([ID]) FROM [RECIPE];"),
                                          dao::dbOpenSnapshot)[0]
                             .toLong();
                    existing.insert(key, id);
                }
                for (const QStringList& line : lines.byId.value(row.cells.value(idValue)))
                    storeIngredientLine(db, id, line, found != existing.cend(), cut);
                ++count;
            }
            return count;
        });
    outcome.count = stored.count;
    outcome.failure = stored.failure;
    if (outcome.succeeded()) {
        outcome.valuesCut = cut;
        for (std::size_t i : declined)
            rows[i].ticked = false;
    }
    return outcome;
}
