#include "shared/template/LetterTree.h"

#include "platform/dao/Recordset.h"

#include <QHash>

QChar TreeInitial(const QString& name) {
    if (name.isEmpty())
        return {};
    const QChar initial = name.front().toUpper();
    return initial >= QLatin1Char('A') && initial <= QLatin1Char('Z') ? initial : QChar();
}

RecordTreeNode TreeHeading(const QString& text, int picture) {
    return {text, {}, TreeHeadingColour, true, picture};
}

std::vector<RecordTreeNode> RecordLetterTree(const dao::Database& db, const QString& table,
                                             const QString& nameField, const QString& idField) {
    // One read in name order: the rows of each letter keep that order.
    dao::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT [%2],[%3] FROM [%1] ORDER BY [%2],[%3]")
                             .arg(table, nameField, idField),
                         dao::dbOpenSnapshot);
    QHash<QChar, std::vector<RecordTreeNode>> byLetter;
    for (; !rs.isEOF(); rs.MoveNext()) {
        const QString name = rs[0].toString();
        const QChar letter = TreeInitial(name);
        if (!letter.isNull())
            byLetter[letter].push_back({name, rs[1].toString(), TreeRecordColour, false, 0});
    }
    rs.Close();
    std::vector<RecordTreeNode> nodes;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const auto records = byLetter.constFind(QLatin1Char(letter));
        if (records == byLetter.cend())
            continue;
        nodes.push_back(TreeHeading(QString(QLatin1Char(letter))));
        nodes.insert(nodes.end(), records->begin(), records->end());
    }
    return nodes;
}
