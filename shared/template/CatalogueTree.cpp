#include "shared/template/CatalogueTree.h"

#include "platform/dao/DBEngine.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/NameCase.h"
#include "shared/library/ProgramSettings.h"
#include "shared/template/LetterTree.h"

#include <exception>

void ForEachTreeRow(const dao::Database& db, const QString& sql, const dao::Params& params,
                    const std::function<void(dao::Recordset&)>& visit, bool refresh) {
    try {
        dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot, dao::dbReadOnly, params);
        if (refresh)
            RefreshDbCache();
        for (; !rs.isEOF(); rs.MoveNext())
            visit(rs);
    } catch (const std::exception&) {
        // the rows read so far stay
    }
}

QString TreeFieldText(const dao::Recordset& rs, const QString& name) {
    try {
        return rs[name].toString();
    } catch (const std::exception&) {
        return {};
    }
}

int InitialGroup(const QString& value, bool digits) {
    if (value.isEmpty())
        return -1;
    const char16_t initial = value.at(0).unicode();
    if (digits && initial >= u'0' && initial <= u'9')
        return initial - u'0';
    if (initial >= u'A' && initial <= u'Z')
        return 10 + initial - u'A';
    if (initial >= u'a' && initial <= u'z')
        return 10 + initial - u'a';
    if (initial < 0x80)
        return -1;
    const QChar letter = TreeInitial(value); // an accented letter: its base letter
    return letter.isNull() ? -1 : 10 + letter.unicode() - u'A';
}

QString InitialGroupText(int group) {
    if (group == OtherInitialGroup)
        return QStringLiteral("#");
    return group < 10 ? QString(QChar(u'0' + group)) : QString(QChar(u'A' + group - 10));
}

namespace {

RecordTreeNode recordNode(const dao::Recordset& rs, const QString& textField) {
    QString text = TreeFieldText(rs, textField);
    return {ProperCaseName(text), TreeFieldText(rs, QStringLiteral("ID")), TreeRecordColour, false,
            2};
}

// A heading per distinct non-empty value of group (values that differ only
// in letter case are one group, as the engine compares them), each followed
// by its records. One pass over the table in the group's order: no value of
// the table enters a statement.
void groupedNodes(std::vector<RecordTreeNode>& nodes, const dao::Database& db, const QString& table,
                  const QString& group, const QString& order, const QString& textField,
                  long headingColour) {
    const QString sql =
        QStringLiteral("SELECT [ID],[%1],[%2],[%3] FROM [%4] WHERE [%1]<>'' ORDER BY [%1],[%2]")
            .arg(group, order, textField, table);
    QString heading;
    bool first = true;
    ForEachTreeRow(db, sql, {}, [&](dao::Recordset& rs) {
        const QString value = TreeFieldText(rs, group);
        if (first || value.compare(heading, Qt::CaseInsensitive) != 0) {
            heading = value;
            first = false;
            nodes.push_back({value, {}, headingColour, true, 1});
        }
        nodes.push_back(recordNode(rs, textField));
    });
}

// One pass over the table in the field's order puts each record under its
// initial; the groups then follow each other digits first, and a record
// under no initial (a blank, a quote, no title) under "#" last, so that
// every record can be reached.
void initialNodes(std::vector<RecordTreeNode>& nodes, const dao::Database& db, const QString& table,
                  const QString& field) {
    const bool digits = table.toUpper() != QLatin1String("INVENTORY");
    std::vector<std::vector<RecordTreeNode>> groups(OtherInitialGroup + 1);
    ForEachTreeRow(db, QStringLiteral("SELECT [ID],[%1] FROM [%2] ORDER BY [%1]").arg(field, table),
                   {}, [&](dao::Recordset& rs) {
                       const int group = InitialGroup(TreeFieldText(rs, field), digits);
                       groups[group >= 0 ? group : OtherInitialGroup].push_back(
                           recordNode(rs, field));
                   });
    for (int group = 0; group <= OtherInitialGroup; ++group) {
        if (groups[group].empty())
            continue;
        nodes.push_back({InitialGroupText(group), {}, TreeHeadingColour, true, 1});
        nodes.insert(nodes.end(), groups[group].begin(), groups[group].end());
    }
}

} // namespace

std::vector<RecordTreeNode> CatalogueTreeNodes(const dao::Database& db, short mode,
                                               const QString& table, const QString& field,
                                               const QString& code) {
    std::vector<RecordTreeNode> nodes;
    if (mode == 2) {
        groupedNodes(nodes, db, table, QStringLiteral("CATEGORY"), field, field, TreeHeadingColour);
    } else if (mode == 3) {
        const bool titled =
            code == QLatin1String("K") || code == QLatin1String("R") || code == QLatin1String("U");
        const QString order = code == QLatin1String("R") ? QStringLiteral("TITLE") : field;
        groupedNodes(nodes, db, table, field, order, titled ? QStringLiteral("TITLE") : field,
                     TreeValueHeadingColour);
    } else {
        initialNodes(nodes, db, table, field);
    }
    return nodes;
}

void FillCatalogueTree(QTreeWidget& tree, short mode, const QString& path, const QString& table,
                       const QString& field, const QList<QIcon>& pictures) {
    std::vector<RecordTreeNode> nodes;
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(path);
        nodes = CatalogueTreeNodes(db, mode, table, field, CurrentCategory);
        db.Close();
    } catch (const std::exception&) {
        // a file that cannot be opened lists nothing
    }
    FillRecordTree(tree, nodes, pictures);
}
