#include "shared/template/CatalogueTree.h"

#include "platform/dao/DBEngine.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/NameCase.h"
#include "shared/library/ProgramSettings.h"
#include "shared/template/LetterTree.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <exception>
#include <numeric>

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

// The record's node, made of its texts: the record keeps only its group.
TreeNode recordNode(TreeRecord& record) {
    QString text = std::move(record.text);
    return {ProperCaseName(text), std::move(record.id), TreeRecordColour, false, 2};
}

// The indexes of the records with a rank (0 or above), by rank, keeping
// their order within a rank.
std::vector<std::size_t> orderByRank(const std::vector<int>& ranks, int rankCount) {
    std::vector<std::size_t> firstOfRank(std::size_t(rankCount) + 1, 0);
    for (const int rank : ranks)
        if (rank >= 0)
            ++firstOfRank[std::size_t(rank) + 1];
    std::partial_sum(firstOfRank.begin(), firstOfRank.end(), firstOfRank.begin());
    std::vector<std::size_t> order(firstOfRank.back());
    for (std::size_t i = 0; i < ranks.size(); ++i)
        if (ranks[i] >= 0)
            order[firstOfRank[std::size_t(ranks[i])]++] = i;
    return order;
}

// A heading per distinct value of group (values that differ only in letter
// case are one group, as the engine compares them), each followed by its
// records; order lists the records in the group's order.
void groupedNodes(std::vector<TreeNode>& nodes, std::vector<TreeRecord>& records,
                  const std::vector<std::size_t>& order, long headingColour) {
    nodes.reserve(nodes.size() + order.size() * 11 / 10);
    const QString* heading = nullptr;
    for (const std::size_t i : order) {
        TreeRecord& record = records[i];
        // Records of one group mostly share its text: no compare then.
        if (!heading || (!record.group.isSharedWith(*heading) &&
                         record.group.compare(*heading, Qt::CaseInsensitive) != 0)) {
            heading = &record.group;
            nodes.push_back({record.group, {}, headingColour, true, 1});
        }
        nodes.push_back(recordNode(record));
    }
}

std::vector<std::size_t> asTheyCome(const std::vector<TreeRecord>& records) {
    std::vector<std::size_t> order(records.size());
    std::iota(order.begin(), order.end(), 0);
    return order;
}

// The records in the text's order go each under its initial; the groups
// then follow each other digits first, and a record under no initial (a
// blank, a quote, no title) under "#" last, so that every record can be
// reached.
void initialNodes(std::vector<TreeNode>& nodes, std::vector<TreeRecord> records,
                  const QString& table) {
    const bool digits = table.toUpper() != QLatin1String("INVENTORY");
    std::vector<int> groups;
    groups.reserve(records.size());
    for (const TreeRecord& record : records) {
        const int group = InitialGroup(record.text, digits);
        groups.push_back(group >= 0 ? group : OtherInitialGroup);
    }
    const std::vector<std::size_t> order = orderByRank(groups, OtherInitialGroup + 1);
    nodes.reserve(nodes.size() + order.size() + OtherInitialGroup + 1);
    int heading = -1;
    for (const std::size_t i : order) {
        if (groups[i] != heading) {
            heading = groups[i];
            nodes.push_back({InitialGroupText(heading), {}, TreeHeadingColour, true, 1});
        }
        nodes.push_back(recordNode(records[i]));
    }
}

// The rows of the query as records: their ID, the text field and the group.
// No value of the table enters a statement.
std::vector<TreeRecord> queriedRecords(const dao::Database& db, const QString& sql,
                                       const QString& textField, const QString& group = {}) {
    std::vector<TreeRecord> records;
    ForEachTreeRow(db, sql, {}, [&](dao::Recordset& rs) {
        records.push_back({TreeFieldText(rs, QStringLiteral("ID")), TreeFieldText(rs, textField),
                           group.isEmpty() ? QString() : TreeFieldText(rs, group)});
    });
    return records;
}

// One pass over the table in the group's order, the records with no value
// left out.
std::vector<TreeRecord> groupedRecords(const dao::Database& db, const QString& table,
                                       const QString& group, const QString& order,
                                       const QString& textField) {
    return queriedRecords(
        db,
        QStringLiteral("SELECT [ID],[%1],[%2],[%3] FROM [%4] WHERE [%1]<>'' ORDER BY [%1],[%2]")
            .arg(group, order, textField, table),
        textField, group);
}

// The records with a category, by category as the engine orders texts
// (texts differing only in letter case are one category), keeping their
// order within each. The few distinct texts are sorted, not the records.
std::vector<std::size_t> byCategory(const std::vector<TreeRecord>& records) {
    // Each record first takes the number of its text among the distinct
    // texts as met, then that text's rank.
    QHash<QString, int> textNumber;
    const auto numberOf = [&textNumber](const QString& text) {
        const auto found = textNumber.constFind(text);
        if (found != textNumber.cend())
            return *found;
        const int number = int(textNumber.size());
        textNumber.insert(text, number);
        return number;
    };
    std::vector<int> ranks;
    ranks.reserve(records.size());
    for (const TreeRecord& record : records)
        ranks.push_back(record.group.isEmpty() ? -1 : numberOf(record.group));
    const QList<QStringList> groups = TextsGroupedIgnoringCase(textNumber.keys());
    const int rankCount = static_cast<int>(groups.size());
    std::vector<int> rankOfText(std::size_t(textNumber.size()));
    for (int rank = 0; rank < rankCount; ++rank)
        for (const QString& text : groups[rank])
            rankOfText[std::size_t(textNumber.value(text))] = rank;
    for (int& rank : ranks)
        if (rank >= 0)
            rank = rankOfText[std::size_t(rank)];
    return orderByRank(ranks, rankCount);
}

} // namespace

QList<QStringList> TextsGroupedIgnoringCase(QStringList texts) {
    std::sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QList<QStringList> groups;
    for (const QString& text : texts) {
        if (groups.isEmpty() || text.compare(groups.back().front(), Qt::CaseInsensitive) != 0)
            groups.append(QStringList());
        groups.back() << text;
    }
    return groups;
}

std::vector<TreeNode> CatalogueTreeNodes(const dao::Database& db, short mode, const QString& table,
                                         const QString& field, const QString& code) {
    std::vector<TreeNode> nodes;
    if (mode == 2) {
        std::vector<TreeRecord> records =
            groupedRecords(db, table, QStringLiteral("CATEGORY"), field, field);
        groupedNodes(nodes, records, asTheyCome(records), TreeHeadingColour);
    } else if (mode == 3) {
        const bool titled =
            code == QLatin1String("K") || code == QLatin1String("R") || code == QLatin1String("U");
        const QString order = code == QLatin1String("R") ? QStringLiteral("TITLE") : field;
        std::vector<TreeRecord> records =
            groupedRecords(db, table, field, order, titled ? QStringLiteral("TITLE") : field);
        groupedNodes(nodes, records, asTheyCome(records), TreeValueHeadingColour);
    } else {
        initialNodes(
            nodes,
            queriedRecords(
                db, QStringLiteral("SELECT [ID],[%1] FROM [%2] ORDER BY [%1]").arg(field, table),
                field),
            table);
    }
    return nodes;
}

std::vector<TreeNode> CatalogueTreeNodesOf(std::vector<TreeRecord> records, short mode,
                                           const QString& table) {
    std::vector<TreeNode> nodes;
    if (mode == 2)
        groupedNodes(nodes, records, byCategory(records), TreeHeadingColour);
    else
        initialNodes(nodes, std::move(records), table);
    return nodes;
}

void FillCatalogueTree(FlatTreeView& tree, short mode, const QString& path, const QString& table,
                       const QString& field, const QList<QIcon>& pictures) {
    std::vector<TreeNode> nodes;
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(path);
        nodes = CatalogueTreeNodes(db, mode, table, field, CurrentCategory);
        db.Close();
    } catch (const std::exception&) {
        // a file that cannot be opened lists nothing
    }
    tree.fill(std::move(nodes), pictures);
}
