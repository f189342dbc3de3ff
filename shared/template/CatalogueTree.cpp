#include "shared/template/CatalogueTree.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/TextOrder.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/NameCase.h"
#include "shared/library/ProgramSettings.h"
#include "shared/template/LetterTree.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>
#include <utility>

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

dao::Value TreeFieldValue(const dao::Recordset& rs, const QString& name) {
    try {
        return rs[name];
    } catch (const std::exception&) {
        return {};
    }
}

QString TreeFieldText(const dao::Recordset& rs, const QString& name) {
    return TreeFieldValue(rs, name).toString();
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
        return OtherInitialsHeading();
    return group < 10 ? QString(QChar(u'0' + group)) : QString(QChar(u'A' + group - 10));
}

namespace {

constexpr std::size_t NoSlot = std::numeric_limits<std::size_t>::max();

// Moves each node to its slot, slots being a permutation of the nodes'
// places: each swap puts one node where it belongs.
void moveToSlots(std::vector<TreeNode>& nodes, std::vector<std::uint32_t>& slots) {
    for (std::size_t i = 0; i < nodes.size(); ++i)
        while (slots[i] != i) {
            const std::size_t to = slots[i];
            std::swap(nodes[i], nodes[to]);
            std::swap(slots[i], slots[to]);
        }
}

// Where each rank's heading goes, NoSlot for a rank no record has, each
// heading followed by its rank's records; and how many slots they take.
std::pair<std::vector<std::size_t>, std::size_t> headingSlots(const std::vector<int>& ranks,
                                                              int rankCount) {
    std::vector<std::size_t> records(std::size_t(rankCount), 0);
    for (const int rank : ranks)
        if (rank >= 0)
            ++records[std::size_t(rank)];
    std::vector<std::size_t> slots(std::size_t(rankCount), NoSlot);
    std::size_t taken = 0;
    for (std::size_t rank = 0; rank < records.size(); ++rank)
        if (records[rank] > 0) {
            slots[rank] = taken;
            taken += 1 + records[rank];
        }
    return {std::move(slots), taken};
}

// Arranges the records' nodes in place, proper-cased: the records of each
// rank (0 up) in their order, led by the rank's heading, which heading makes
// of the rank and its first record; the records of no rank (-1) are left
// out. Arranging in place keeps a single copy of the nodes at any time.
void arrangeUnderHeadings(std::vector<TreeNode>& nodes, const std::vector<int>& ranks,
                          int rankCount, const std::function<TreeNode(int, std::size_t)>& heading) {
    const std::size_t recordCount = nodes.size();
    const auto [headingSlot, shown] = headingSlots(ranks, rankCount);
    std::vector<std::size_t> nextSlot(headingSlot.size()); // of each rank's next record
    std::vector<std::size_t> freeSlots; // the headings' slots, then those past the shown nodes
    for (std::size_t rank = 0; rank < headingSlot.size(); ++rank)
        if (headingSlot[rank] != NoSlot) {
            freeSlots.push_back(headingSlot[rank]);
            nextSlot[rank] = headingSlot[rank] + 1;
        }
    nodes.resize(recordCount + freeSlots.size());
    for (std::size_t slot = shown; slot < nodes.size(); ++slot)
        freeSlots.push_back(slot);
    std::vector<std::size_t> firstRecord(headingSlot.size(), NoSlot);
    std::vector<std::uint32_t> slots(nodes.size());
    auto nextFree = freeSlots.cbegin();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const int rank = i < recordCount ? ranks[i] : -1;
        if (rank < 0) {
            slots[i] = std::uint32_t(*nextFree++);
            continue;
        }
        if (firstRecord[std::size_t(rank)] == NoSlot)
            firstRecord[std::size_t(rank)] = i;
        slots[i] = std::uint32_t(nextSlot[std::size_t(rank)]++);
        ProperCaseName(nodes[i].text);
    }
    moveToSlots(nodes, slots);
    for (std::size_t rank = 0; rank < headingSlot.size(); ++rank)
        if (headingSlot[rank] != NoSlot)
            nodes[headingSlot[rank]] = heading(int(rank), firstRecord[rank]);
    nodes.resize(shown);
}

// A heading per distinct value of group (values that differ only in letter
// case are one group, as the engine compares them), each followed by its
// records; ranks gives each record's group, in the groups' order.
std::vector<TreeNode> groupedNodes(TreeRecords& records, const std::vector<int>& ranks,
                                   int rankCount, long headingColour) {
    arrangeUnderHeadings(records.nodes, ranks, rankCount,
                         [&records, headingColour](int, std::size_t first) {
                             return TreeNode{records.groups[first], {}, headingColour, true, 1};
                         });
    return std::move(records.nodes);
}

// The records' ranks when they come in their groups' order: a new group
// wherever a record's group differs from the one before it.
std::pair<std::vector<int>, int> ranksAsTheyCome(const TreeRecords& records) {
    std::vector<int> ranks;
    ranks.reserve(records.groups.size());
    const QString* heading = nullptr;
    int rank = -1;
    for (const QString& group : records.groups) {
        // Records of one group mostly share its text: no compare then.
        if (!heading ||
            (!group.isSharedWith(*heading) && group.compare(*heading, Qt::CaseInsensitive) != 0)) {
            heading = &group;
            ++rank;
        }
        ranks.push_back(rank);
    }
    return {std::move(ranks), rank + 1};
}

// The records in the text's order go each under its initial; the groups
// then follow each other digits first, and a record under no initial (a
// blank, a quote, no title) under "#" last, so that every record can be
// reached.
std::vector<TreeNode> initialNodes(TreeRecords records, const QString& table) {
    const bool digits = table.toUpper() != QLatin1String("INVENTORY");
    std::vector<int> groups;
    groups.reserve(records.nodes.size());
    for (const TreeNode& record : records.nodes) {
        const int group = InitialGroup(record.text, digits);
        groups.push_back(group >= 0 ? group : OtherInitialGroup);
    }
    arrangeUnderHeadings(records.nodes, groups, OtherInitialGroup + 1, [](int group, std::size_t) {
        return TreeHeading(InitialGroupText(group), 1);
    });
    return std::move(records.nodes);
}

// The rows of the query as records: their ID, the text field and the group.
// No value of the table enters a statement.
TreeRecords queriedRecords(const dao::Database& db, const QString& sql, const QString& textField,
                           const QString& group = {}) {
    TreeRecords records;
    ForEachTreeRow(db, sql, {}, [&](dao::Recordset& rs) {
        records.add(TreeFieldValue(rs, QStringLiteral("ID")), TreeFieldText(rs, textField),
                    group.isEmpty() ? QString() : TreeFieldText(rs, group));
    });
    return records;
}

// One pass over the table in the group's order, the records with no value
// left out.
TreeRecords groupedRecords(const dao::Database& db, const QString& table, const QString& group,
                           const QString& order, const QString& textField) {
    return queriedRecords(
        db,
        QStringLiteral("SELECT [ID],[%1],[%2],[%3] FROM [%4] WHERE [%1]<>'' ORDER BY [%1],[%2]")
            .arg(group, order, textField, table),
        textField, group);
}

// The rank of each record's category as the engine orders texts (texts
// differing only in letter case are one category), -1 for none, and the
// number of ranks. The few distinct texts are sorted, not the records.
std::pair<std::vector<int>, int> ranksByCategory(const TreeRecords& records) {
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
    ranks.reserve(records.groups.size());
    for (const QString& group : records.groups)
        ranks.push_back(group.isEmpty() ? -1 : numberOf(group));
    const QList<QStringList> groups = TextsGroupedIgnoringCase(textNumber.keys());
    const int rankCount = static_cast<int>(groups.size());
    std::vector<int> rankOfText(std::size_t(textNumber.size()));
    for (int rank = 0; rank < rankCount; ++rank)
        for (const QString& text : groups[rank])
            rankOfText[std::size_t(textNumber.value(text))] = rank;
    for (int& rank : ranks)
        if (rank >= 0)
            rank = rankOfText[std::size_t(rank)];
    return {std::move(ranks), rankCount};
}

} // namespace

QList<QStringList> TextsGroupedIgnoringCase(QStringList texts) {
    dao::SortTexts(texts);
    QList<QStringList> groups;
    for (const QString& text : texts) {
        if (groups.isEmpty() || text.compare(groups.back().front(), Qt::CaseInsensitive) != 0)
            groups.append(QStringList());
        groups.back() << text;
    }
    return groups;
}

void TreeRecords::reserve(std::size_t count) {
    nodes.reserve(count + count / 16 + OtherInitialGroup + 1);
    groups.reserve(count);
}

void TreeRecords::add(const dao::Value& id, QString text, QString group) {
    TreeNode& node = nodes.emplace_back(TreeNode{std::move(text), {}, TreeRecordColour, false, 2});
    if (id.kind() == dao::Value::Kind::Long && id.toLong() != NoTagNumber)
        node.tagNumber = id.toLong();
    else
        node.tag = id.toString();
    groups.push_back(std::move(group));
}

std::vector<TreeNode> CatalogueTreeNodes(const dao::Database& db, short mode, const QString& table,
                                         const QString& field, const QString& code) {
    if (mode == 2 || mode == 3) {
        const bool titled =
            code == QLatin1String("K") || code == QLatin1String("R") || code == QLatin1String("U");
        const QString group = mode == 2 ? QStringLiteral("CATEGORY") : field;
        const QString order =
            mode == 3 && code == QLatin1String("R") ? QStringLiteral("TITLE") : field;
        const QString text = mode == 3 && titled ? QStringLiteral("TITLE") : field;
        TreeRecords records = groupedRecords(db, table, group, order, text);
        const auto [ranks, rankCount] = ranksAsTheyCome(records);
        return groupedNodes(records, ranks, rankCount,
                            mode == 2 ? TreeHeadingColour : TreeValueHeadingColour);
    }
    return initialNodes(
        queriedRecords(db,
                       QStringLiteral("SELECT [ID],[%1] FROM [%2] ORDER BY [%1]").arg(field, table),
                       field),
        table);
}

std::vector<TreeNode> CatalogueTreeNodesOf(TreeRecords records, short mode, const QString& table) {
    if (mode == 2) {
        const auto [ranks, rankCount] = ranksByCategory(records);
        return groupedNodes(records, ranks, rankCount, TreeHeadingColour);
    }
    return initialNodes(std::move(records), table);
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
