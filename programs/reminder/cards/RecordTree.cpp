#include "programs/reminder/cards/RecordTree.h"

#include "platform/dao/DBEngine.h"
#include "programs/reminder/CategorySwitch.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/OpenProtectedFile.h"
#include "shared/contacts/ContactTree.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/NameCase.h"
#include "shared/library/ProgramSettings.h"
#include "shared/template/CatalogueTree.h"
#include "shared/template/LetterTree.h"

#include <QFileInfo>

#include <exception>
#include <functional>

namespace {

bool isTreeCategory(const char* code) {
    return CurrentCategory == QLatin1String(code);
}

bool isPresentInTree(const QString& value) {
    return !value.trimmed().isEmpty();
}

QString recordTag(const QString& kind, const dao::Recordset& rs) {
    return kind + TreeFieldText(rs, QStringLiteral("ID"));
}

QString profileTreeName(const dao::Recordset& rs) {
    return TreeFieldText(rs, QStringLiteral("Surname")) + QLatin1Char(' ') +
           TreeFieldText(rs, QStringLiteral("OtherNames"));
}

class TreeBuilder {
public:
    TreeBuilder(RecordTreeFill& fill, QString table, QString field, QString kind)
        : nodes_(fill.nodes), table_(std::move(table)), field_(std::move(field)),
          kind_(std::move(kind)) {}

    // Category groups, or subject groups in the how-to module.
    void categoryGroups(const dao::Database& db) {
        const QString group =
            isTreeCategory("Y") ? QStringLiteral("SUBJECT") : QStringLiteral("CATEGORY");
        const QString groups =
            QStringLiteral("SELECT DISTINCT [%1] FROM [%2] WHERE [%1]<>'' ORDER BY [%1]")
                .arg(group, table_);
        const QString records = QStringLiteral("SELECT * FROM [%1] WHERE [%2]=? ORDER BY [%3]")
                                    .arg(table_, group, field_);
        const auto recordNode = [&](dao::Recordset& rs) {
            QString text;
            if (isTreeCategory("Y"))
                text = TreeFieldText(rs, field_);
            else
                text = InNameCase(isTreeCategory("L") ? profileTreeName(rs)
                                                      : TreeFieldText(rs, field_));
            nodes_.push_back({text, recordTag(kind_, rs), kTreeBlue, true});
        };
        ForEachTreeRow(db, groups, {}, [&](dao::Recordset& header) {
            const QString value = TreeFieldText(header, group);
            nodes_.push_back({value, {}, kTreeRed, true});
            ForEachTreeRow(db, records, {value}, recordNode, false);
        });
        // Records without one (an imported movie or song arrives so) come
        // last under a heading of their own, so every record has its place.
        const QString ungrouped =
            QStringLiteral("SELECT * FROM [%1] WHERE [%2] IS NULL OR [%2]='' ORDER BY [%3]")
                .arg(table_, group, field_);
        bool headed = false;
        ForEachTreeRow(
            db, ungrouped, {},
            [&](dao::Recordset& rs) {
                if (!headed)
                    nodes_.push_back({isTreeCategory("Y") ? QStringLiteral("No Subject")
                                                          : QStringLiteral("No Category"),
                                      {},
                                      kTreeRed,
                                      true});
                headed = true;
                recordNode(rs);
            },
            false);
    }

    // One group per value of the field.
    void valueGroups(const dao::Database& db) {
        const QString groups =
            QStringLiteral("SELECT DISTINCT [%1] FROM [%2] WHERE [%1]<>'' ORDER BY [%1]")
                .arg(field_, table_);
        const QString records =
            QStringLiteral("SELECT * FROM [%1] WHERE [%2]=? ORDER BY [%2]").arg(table_, field_);
        const bool titled = isTreeCategory("K") || isTreeCategory("R") || isTreeCategory("U");
        ForEachTreeRow(db, groups, {}, [&](dao::Recordset& header) {
            const QString value = TreeFieldText(header, field_);
            nodes_.push_back({value, {}, kTreeBlue, true});
            ForEachTreeRow(
                db, records, {value},
                [&](dao::Recordset& rs) {
                    const QString text =
                        TreeFieldText(rs, titled ? QStringLiteral("TITLE") : field_);
                    nodes_.push_back({InNameCase(text), recordTag(kind_, rs), kTreeBlack, true});
                },
                false);
        });
    }

    // Digit groups 0 to 9 (none for the inventory), then letter groups A to
    // Z, the letter matched without regard to case. One pass over the table
    // in the field's order puts each record under its initial.
    void initialIndex(const dao::Database& db) {
        const bool inventory = table_.toUpper() == QLatin1String("INVENTORY");
        std::vector<std::vector<TreeNode>> groups(36);
        const QString sql = QStringLiteral("SELECT * FROM [%1] ORDER BY [%2]").arg(table_, field_);
        ForEachTreeRow(db, sql, {}, [&](dao::Recordset& rs) {
            const int group = InitialGroup(TreeFieldText(rs, field_), !inventory);
            if (group < 0)
                return;
            groups[group].push_back({indexText(rs), recordTag(kind_, rs),
                                     group < 10 ? kTreeBlack : kTreeBlue, group >= 10});
        });
        for (int group = 0; group < 36; ++group) {
            if (groups[group].empty())
                continue;
            nodes_.push_back({InitialGroupText(group), {}, kTreeRed, true});
            nodes_.insert(nodes_.end(), groups[group].begin(), groups[group].end());
        }
    }

    // The logged-in user's entries: organisation, user name and the masked password.
    void passwordList(const dao::Database& db) {
        const ListQuery query = ModuleListQuery(QStringLiteral("W"), CurrentUserName);
        ForEachTreeRow(
            db, query.sql, query.params,
            [&](dao::Recordset& rs) {
                const QString tag = QStringLiteral("W") + TreeFieldText(rs, QStringLiteral("ID"));
                nodes_.push_back(
                    {TreeFieldText(rs, QStringLiteral("Organisation")), tag, kTreeBlue, true});
                nodes_.push_back(detail(QStringLiteral(" USERNAME =  ") +
                                            TreeFieldText(rs, QStringLiteral("Username")),
                                        tag));
                nodes_.push_back(detail(QStringLiteral(" PASSWORD =  ") +
                                            TreeFieldText(rs, QStringLiteral("Password")),
                                        tag));
            },
            false);
    }

    // A name node per contact and a line per number or address line present.
    void contactList(const dao::Database& db) {
        const ListQuery query = ModuleListQuery(CurrentCategory, {});
        ForEachTreeRow(
            db, query.sql, query.params,
            [&](dao::Recordset& rs) {
                const QString tag = QStringLiteral("T") + TreeFieldText(rs, QStringLiteral("ID"));
                nodes_.push_back(
                    {TreeFieldText(rs, QStringLiteral("SORTNAME")), tag, kTreeBlue, true});
                for (const QString& line : contactLines(rs))
                    nodes_.push_back(detail(line, tag));
            },
            false);
    }

private:
    static TreeNode detail(const QString& text, const QString& tag) {
        return {text, tag, kTreeBlack, false};
    }

    QString indexText(const dao::Recordset& rs) const {
        if (isTreeCategory("I")) {
            QString text = TreeFieldText(rs, QStringLiteral("ITEM"));
            for (const char* part : {"MAKE", "MODEL"}) {
                const QString value = TreeFieldText(rs, QLatin1String(part));
                if (isPresentInTree(value))
                    text += QStringLiteral(" - ") + value;
            }
            return text;
        }
        if (isTreeCategory("L"))
            return profileTreeName(rs);
        if (isTreeCategory("MV"))
            return InNameCase(TreeFieldText(rs, QStringLiteral("VehicleMake")) + QLatin1Char(' ') +
                              TreeFieldText(rs, QStringLiteral("VEHICLEMODEL")));
        return TreeFieldText(rs, field_);
    }

    static QStringList contactLines(const dao::Recordset& rs) {
        struct Line {
            const char* label;
            const char* field;
        };
        static const std::vector<Line> privateLines = {
            {" Home : .. ", "HomeTelephoneNumber"},
            {" Home : .. ", "Home2TelephoneNumber"},
            {" Cell     : .. ", "MobileTelephoneNumber"}};
        static const std::vector<Line> businessLines = {
            {" Bus : .. ", "BusinessTelephoneNumber"},
            {" Bus : .. ", "Business2TelephoneNumber"},
            {" Cell     : .. ", "MobileTelephoneNumber"}};
        static const std::vector<Line> emergencyLines = {
            {" Home : .. ", "HomeTelephoneNumber"},
            {" Home : .. ", "Home2TelephoneNumber"},
            {" Cell     : .. ", "MobileTelephoneNumber"},
            {" Bus     : .. ", "BusinessTelephoneNumber"},
            {" Bus     : .. ", "Business2TelephoneNumber"}};
        QStringList lines;
        if (isTreeCategory("C")) {
            const QString street = TreeFieldText(rs, QStringLiteral("MailingAddressStreet"));
            const QString city = TreeFieldText(rs, QStringLiteral("MailingAddressCity"));
            const QString country = TreeFieldText(rs, QStringLiteral("MailingAddressCountry"));
            if (isPresentInTree(street))
                lines << street;
            if (isPresentInTree(city))
                lines << city + QLatin1Char(' ') +
                             TreeFieldText(rs, QStringLiteral("MailingAddressPostalCode"));
            if (isPresentInTree(country))
                lines << country;
            return lines;
        }
        const std::vector<Line>& table = isTreeCategory("T")   ? privateLines
                                         : isTreeCategory("D") ? businessLines
                                                               : emergencyLines;
        for (const Line& line : table) {
            const QString value = TreeFieldText(rs, QLatin1String(line.field));
            if (isPresentInTree(value))
                lines << QLatin1String(line.label) + value;
        }
        return lines;
    }

    std::vector<TreeNode>& nodes_;
    QString table_;
    QString field_;
    QString kind_;
};

bool isContactList() {
    return isTreeCategory("T") || isTreeCategory("D") || isTreeCategory("C") || isTreeCategory("X");
}

} // namespace

RecordTreeFill BuildRecordTree(short mode, const QString& path, const QString& table,
                               const QString& field, const QString& kind) {
    RecordTreeFill fill;
    TreeBuilder builder(fill, table, field, kind);
    try {
        if (table.toUpper() == QLatin1String("PASSWORDS")) {
            // The protected file stays open in the shared handle; it is never closed here.
            if (QFileInfo(path).isFile())
                builder.passwordList(OpenProtectedFile(path));
            return fill;
        }
        if (isContactList())
            fill.fontSize = kContactListFontSize;
        dao::Database db = dao::DBEngine::OpenDatabase(path);
        if (isContactList())
            builder.contactList(db);
        else if (mode == 2)
            builder.categoryGroups(db);
        else if (mode == 3)
            builder.valueGroups(db);
        else
            builder.initialIndex(db);
        db.Close();
    } catch (const std::exception&) {
        // A file that cannot be opened, or one that fails on the way, keeps
        // the nodes built so far.
    }
    return fill;
}

int TagRecordID(const QString& tag) {
    return tag.mid(1).toInt();
}

std::vector<TreeNode> ContactsTreeNodes(const QString& path, short mode) {
    std::vector<TreeNode> nodes;
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(path);
        nodes = ContactTreeNodes(db, static_cast<ContactTreeMode>(mode), false,
                                 LetterlessContacts::LeftOut);
        db.Close();
    } catch (const std::exception&) {
        if (mode != static_cast<short>(ContactTreeMode::ByCategory))
            for (char letter = 'A'; letter <= 'Z'; ++letter)
                nodes.push_back(TreeHeading(QString(QLatin1Char(letter))));
    }
    std::vector<TreeNode> tree;
    tree.reserve(nodes.size());
    for (const TreeNode& node : nodes) {
        const bool heading = node.colour == TreeHeadingColour;
        const long colour = heading || node.colour == TreeImportColour ? node.colour : kTreeBlue;
        tree.push_back({node.text, node.tag.isEmpty() ? QString() : QStringLiteral("P") + node.tag,
                        colour, true});
    }
    return tree;
}
