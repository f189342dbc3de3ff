/*
 * Builds the flat node lists of the record trees, headings and records in display order, from one
 * sorted query per tree. The letter tree collects the rows into a bucket per initial and then
 * writes the buckets out from A to Z. The category tree needs no buckets, because its query sorts
 * by category first. Both rely on the column order that the shared query fixes.
 */
#include "shared/template/LetterTree.h"

#include "platform/dao/Recordset.h"

#include <QHash>

#include <optional>

QChar TreeInitial(const QString& name) {
    if (name.isEmpty())
        return {};
    // An accented letter files under its base letter: "Élise" under E.
    const QChar initial =
        QString(name.front()).normalized(QString::NormalizationForm_D).front().toUpper();
    // The null QChar stands for "no letter". "Élise" decomposes to E plus an accent and gives E;
    // "Øre" has no decomposition and gives null.
    return initial >= QLatin1Char('A') && initial <= QLatin1Char('Z') ? initial : QChar();
}

TreeNode TreeHeading(const QString& text, int picture) {
    return {text, {}, TreeHeadingColour, true, picture};
}

namespace {

QString bracketed(const QStringList& fields) {
    QStringList names;
    for (const QString& field : fields)
        names << QLatin1Char('[') + field + QLatin1Char(']');
    return names.join(QLatin1Char(','));
}

// The listing's records in the order given first, then its sort: the ID,
// the key the record files under and its text fields, in that order.
dao::Recordset listingRows(const dao::Database& db, const TreeListing& listing, const QString& key,
                           const QStringList& orderFirst = {}) {
    // Column 0 is the ID, 1 the filing key, 2 onwards the text fields; recordNode and both tree
    // builders read by these positions. For table T and name field N the letter tree asks SELECT
    // [ID],[N],[N] FROM [T] ORDER BY [N],[ID].
    return db.OpenRecordset(
        QStringLiteral("SELECT %1 FROM [%2] ORDER BY %3")
            .arg(bracketed(QStringList{listing.idField, key} + listing.textFields), listing.table,
                 bracketed(orderFirst + listing.sortFields + QStringList{listing.idField})),
        dao::dbOpenSnapshot);
}

TreeNode recordNode(const dao::Recordset& rows, const TreeListing& listing) {
    QStringList parts;
    // Skipping empty fields avoids doubled separators: "Smith", "" and "Ann" give "Smith, Ann".
    for (int i = 0; i < listing.textFields.size(); ++i)
        if (const QString part = rows[i + 2].toString(); !part.isEmpty())
            parts << part;
    return {parts.join(listing.textSeparator), rows[0].toString(), TreeRecordColour, false, 0};
}

} // namespace

std::vector<TreeNode> LetterTreeNodes(const dao::Database& db, const TreeListing& listing) {
    // One read in the listing's order: the rows of each letter keep it.
    dao::Recordset rows = listingRows(db, listing, listing.letterField);
    // The sort fields need not begin with the letter field, so rows of different letters may come
    // mixed.
    QHash<QChar, std::vector<TreeNode>> byLetter;
    std::vector<TreeNode> others;
    for (; !rows.isEOF(); rows.MoveNext()) {
        if (const QChar letter = TreeInitial(rows[1].toString()); !letter.isNull())
            byLetter[letter].push_back(recordNode(rows, listing));
        else
            others.push_back(recordNode(rows, listing));
    }
    rows.Close();
    std::vector<TreeNode> nodes;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const auto records = byLetter.constFind(QLatin1Char(letter));
        if (records == byLetter.cend() && !listing.allLetters)
            continue;
        nodes.push_back(TreeHeading(QString(QLatin1Char(letter))));
        if (records != byLetter.cend())
            nodes.insert(nodes.end(), records->begin(), records->end());
    }
    if (!others.empty()) {
        nodes.push_back(TreeHeading(OtherInitialsHeading()));
        nodes.insert(nodes.end(), others.begin(), others.end());
    }
    return nodes;
}

std::vector<TreeNode> CategoryTreeNodes(const dao::Database& db, const TreeListing& listing) {
    dao::Recordset rows =
        listingRows(db, listing, listing.categoryField, QStringList{listing.categoryField});
    std::vector<TreeNode> nodes;
    // Unset means no heading yet, which differs from an empty heading: a first row without a
    // category still opens one.
    std::optional<QString> heading;
    for (; !rows.isEOF(); rows.MoveNext()) {
        const QString category = rows[1].toString();
        if (category.isEmpty() && !listing.emptyCategory)
            continue;
        // Compares with the last heading only, which is enough because equal categories arrive
        // together. "Garden" followed by "garden" stays under "Garden", the spelling met first.
        if (!heading || heading->compare(category, Qt::CaseInsensitive) != 0) {
            heading = category;
            nodes.push_back(TreeHeading(category));
        }
        nodes.push_back(recordNode(rows, listing));
    }
    rows.Close();
    return nodes;
}

std::vector<TreeNode> RecordLetterTree(const dao::Database& db, const QString& table,
                                       const QString& nameField, const QString& idField) {
    // The values fill the first four members of TreeListing by position, so the order of its
    // members matters here.
    TreeListing listing{table, nameField, {nameField}, {nameField}};
    listing.idField = idField;
    return LetterTreeNodes(db, listing);
}
