#include "programs/reminder/cards/RecordTree.h"

#include "platform/dao/DBEngine.h"
#include "programs/reminder/CategorySwitch.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/OpenProtectedFile.h"
#include "shared/contacts/ContactTree.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/NameCase.h"
#include "shared/library/ProgramSettings.h"

#include <QFileInfo>

#include <exception>
#include <functional>

namespace {

using TreeRows = std::function<void(dao::Recordset&)>;

bool isTreeCategory(const char* code) {
    return CurrentCategory == QLatin1String(code);
}

bool isPresentInTree(const QString& value) {
    return !value.trimmed().isEmpty();
}

QString treeFieldText(const dao::Recordset& rs, const QString& name) {
    try {
        return rs[name].toString();
    } catch (const std::exception&) {
        return {}; // a field that cannot be read gives an empty text
    }
}

QString recordTag(const QString& kind, const dao::Recordset& rs) {
    return kind + treeFieldText(rs, QStringLiteral("ID"));
}

// Runs the query and hands each row to the visitor; a query that fails adds nothing.
void forEachTreeRow(const dao::Database& db, const QString& sql, const dao::Params& params,
                    const TreeRows& visit, bool refresh = true) {
    dao::Recordset rs;
    try {
        rs = db.OpenRecordset(sql, dao::dbOpenSnapshot, dao::dbReadOnly, params);
        if (refresh)
            RefreshDbCache();
    } catch (const std::exception&) {
        return;
    }
    for (; !rs.isEOF(); rs.MoveNext())
        visit(rs);
}

QString profileTreeName(const dao::Recordset& rs) {
    return treeFieldText(rs, QStringLiteral("Surname")) + QLatin1Char(' ') +
           treeFieldText(rs, QStringLiteral("OtherNames"));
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
        forEachTreeRow(db, groups, {}, [&](dao::Recordset& header) {
            const QString value = treeFieldText(header, group);
            nodes_.push_back({value, {}, kTreeRed, true});
            forEachTreeRow(
                db, records, {value},
                [&](dao::Recordset& rs) {
                    QString text;
                    if (isTreeCategory("Y"))
                        text = treeFieldText(rs, field_);
                    else
                        text = InNameCase(isTreeCategory("L") ? profileTreeName(rs)
                                                              : treeFieldText(rs, field_));
                    nodes_.push_back({text, recordTag(kind_, rs), kTreeBlue, true});
                },
                false);
        });
    }

    // One group per value of the field.
    void valueGroups(const dao::Database& db) {
        const QString groups =
            QStringLiteral("SELECT DISTINCT [%1] FROM [%2] WHERE [%1]<>'' ORDER BY [%1]")
                .arg(field_, table_);
        const QString records =
            QStringLiteral("SELECT * FROM [%1] WHERE [%2]=? ORDER BY [%2]").arg(table_, field_);
        const bool titled = isTreeCategory("K") || isTreeCategory("R") || isTreeCategory("U");
        forEachTreeRow(db, groups, {}, [&](dao::Recordset& header) {
            const QString value = treeFieldText(header, field_);
            nodes_.push_back({value, {}, kTreeBlue, true});
            forEachTreeRow(
                db, records, {value},
                [&](dao::Recordset& rs) {
                    const QString text =
                        treeFieldText(rs, titled ? QStringLiteral("TITLE") : field_);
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
        std::vector<std::vector<RecordTreeNode>> groups(36);
        const QString sql = QStringLiteral("SELECT * FROM [%1] ORDER BY [%2]").arg(table_, field_);
        forEachTreeRow(db, sql, {}, [&](dao::Recordset& rs) {
            const QString value = treeFieldText(rs, field_);
            if (value.isEmpty())
                return;
            const QChar initial = value.at(0).toUpper();
            int group = -1;
            if (initial >= QLatin1Char('0') && initial <= QLatin1Char('9') && !inventory)
                group = initial.unicode() - '0';
            else if (initial >= QLatin1Char('A') && initial <= QLatin1Char('Z'))
                group = 10 + initial.unicode() - 'A';
            if (group < 0)
                return;
            groups[group].push_back({indexText(rs), recordTag(kind_, rs),
                                     group < 10 ? kTreeBlack : kTreeBlue, group >= 10});
        });
        for (int group = 0; group < 36; ++group) {
            if (groups[group].empty())
                continue;
            const QChar initial = group < 10 ? QChar('0' + group) : QChar('A' + group - 10);
            nodes_.push_back({QString(initial), {}, kTreeRed, true});
            nodes_.insert(nodes_.end(), groups[group].begin(), groups[group].end());
        }
    }

    // The logged-in user's entries: organisation, user name and the masked password.
    void passwordList(const dao::Database& db) {
        const ListQuery query = ModuleListQuery(QStringLiteral("W"), CurrentUserName);
        forEachTreeRow(
            db, query.sql, query.params,
            [&](dao::Recordset& rs) {
                const QString tag = QStringLiteral("W") + treeFieldText(rs, QStringLiteral("ID"));
                nodes_.push_back(
                    {treeFieldText(rs, QStringLiteral("Organisation")), tag, kTreeBlue, true});
                nodes_.push_back(detail(QStringLiteral(" USERNAME =  ") +
                                            treeFieldText(rs, QStringLiteral("Username")),
                                        tag));
                nodes_.push_back(detail(QStringLiteral(" PASSWORD =  ") +
                                            treeFieldText(rs, QStringLiteral("Password")),
                                        tag));
            },
            false);
    }

    // A name node per contact and a line per number or address line present.
    void contactList(const dao::Database& db) {
        const ListQuery query = ModuleListQuery(CurrentCategory, {});
        forEachTreeRow(
            db, query.sql, query.params,
            [&](dao::Recordset& rs) {
                const QString tag = QStringLiteral("T") + treeFieldText(rs, QStringLiteral("ID"));
                nodes_.push_back(
                    {treeFieldText(rs, QStringLiteral("SORTNAME")), tag, kTreeBlue, true});
                for (const QString& line : contactLines(rs))
                    nodes_.push_back(detail(line, tag));
            },
            false);
    }

private:
    static RecordTreeNode detail(const QString& text, const QString& tag) {
        return {text, tag, kTreeBlack, false};
    }

    QString indexText(const dao::Recordset& rs) const {
        if (isTreeCategory("I")) {
            QString text = treeFieldText(rs, QStringLiteral("ITEM"));
            for (const char* part : {"MAKE", "MODEL"}) {
                const QString value = treeFieldText(rs, QLatin1String(part));
                if (isPresentInTree(value))
                    text += QStringLiteral(" - ") + value;
            }
            return text;
        }
        if (isTreeCategory("L"))
            return profileTreeName(rs);
        if (isTreeCategory("MV"))
            return InNameCase(treeFieldText(rs, QStringLiteral("VehicleMake")) + QLatin1Char(' ') +
                              treeFieldText(rs, QStringLiteral("VEHICLEMODEL")));
        return treeFieldText(rs, field_);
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
            const QString street = treeFieldText(rs, QStringLiteral("MailingAddressStreet"));
            const QString city = treeFieldText(rs, QStringLiteral("MailingAddressCity"));
            const QString country = treeFieldText(rs, QStringLiteral("MailingAddressCountry"));
            if (isPresentInTree(street))
                lines << street;
            if (isPresentInTree(city))
                lines << city + QLatin1Char(' ') +
                             treeFieldText(rs, QStringLiteral("MailingAddressPostalCode"));
            if (isPresentInTree(country))
                lines << country;
            return lines;
        }
        const std::vector<Line>& table = isTreeCategory("T")   ? privateLines
                                         : isTreeCategory("D") ? businessLines
                                                               : emergencyLines;
        for (const Line& line : table) {
            const QString value = treeFieldText(rs, QLatin1String(line.field));
            if (isPresentInTree(value))
                lines << QLatin1String(line.label) + value;
        }
        return lines;
    }

    std::vector<RecordTreeNode>& nodes_;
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

std::vector<RecordTreeNode> ContactsTreeNodes(const QString& path, short mode) {
    std::vector<RecordTreeNode> nodes;
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(path);
        nodes = ContactTreeNodes(db, static_cast<ContactTreeMode>(mode));
        db.Close();
    } catch (const std::exception&) {
        if (mode != static_cast<short>(ContactTreeMode::ByCategory))
            for (char letter = 'A'; letter <= 'Z'; ++letter)
                nodes.push_back({QString(QLatin1Char(letter)), {}, TreeHeadingColour, true, 0});
    }
    std::vector<RecordTreeNode> tree;
    tree.reserve(nodes.size());
    for (const RecordTreeNode& node : nodes) {
        const bool heading = node.colour == TreeHeadingColour;
        const long colour = heading || node.colour == TreeImportColour ? node.colour : kTreeBlue;
        tree.push_back({node.text, node.tag.isEmpty() ? QString() : QStringLiteral("P") + node.tag,
                        colour, true});
    }
    return tree;
}
