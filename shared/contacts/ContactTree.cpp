#include "shared/contacts/ContactTree.h"

#include "platform/vb/Strings.h"
#include "shared/template/LetterTree.h"

#include <QHash>

#include <utility>

namespace {

// The columns of one read, in the order of contactColumns.
struct ContactRow {
    QString id;
    QString sortName;
    QString companyName;
    QString contact;
    QString firstName;
    QString lastName;
    QString category;
    bool categoryNull = false;
    bool isPrivate = false;
    bool imported = false;
};

const QString contactColumns = QStringLiteral(
    "SELECT [ID],[SORTNAME],[COMPANYNAME],[CONTACT],[FIRSTNAME],[LASTNAME],[CATEGORY],"
    "[PRIVATE],[NEWIMPORT] FROM [Contacts] WHERE [INVISIBLE]=False ");

std::vector<ContactRow> readContacts(const dao::Database& db, const QString& order) {
    std::vector<ContactRow> rows;
    dao::Recordset rs = db.OpenRecordset(contactColumns + order, dao::dbOpenSnapshot);
    for (; !rs.isEOF(); rs.MoveNext()) {
        const dao::Value category = rs[6];
        rows.push_back({rs[0].toString(), rs[1].toString(), rs[2].toString(), rs[3].toString(),
                        rs[4].toString(), rs[5].toString(), category.toString(), category.isNull(),
                        !rs[7].isNull() && rs[7].toBool(), !rs[8].isNull() && rs[8].toLong() != 0});
    }
    rs.Close();
    return rows;
}

// The case-blind key the database compares names by. An ASCII name's is
// its letters lowered, made without the general folding's look-ups.
QString nameKey(const QString& text) {
    QString key = text;
    for (QChar& c : key) {
        if (c.unicode() >= 0x80)
            return text.toCaseFolded();
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + 32);
    }
    return key;
}

struct Person {
    QString id;
    QString contact;
};

// The contact persons of every company: rows with a contact name, by the
// company name as the database compares it, each list in contact order.
QHash<QString, std::vector<Person>> personsByCompany(const dao::Database& db) {
    QHash<QString, std::vector<Person>> persons;
    dao::Recordset rs = db.OpenRecordset(
        QStringLiteral("SELECT [COMPANYNAME],[ID],[CONTACT] FROM [Contacts] WHERE [CONTACT]<>'' "
                       "AND [COMPANYNAME] IS NOT NULL AND [INVISIBLE]=False ORDER BY [CONTACT];"),
        dao::dbOpenSnapshot);
    for (; !rs.isEOF(); rs.MoveNext())
        persons[nameKey(rs[0].toString())].push_back({rs[1].toString(), rs[2].toString()});
    rs.Close();
    return persons;
}

RecordTreeNode contactNode(const QString& text, const ContactRow& row, int picture) {
    return {text, row.id, row.imported ? TreeImportColour : TreeRecordColour, false, picture};
}

int kindPicture(const ContactRow& row) {
    return row.isPrivate ? PrivateContactPicture : BusinessContactPicture;
}

class TreeBuilder {
public:
    TreeBuilder(const dao::Database& db, bool pictures) : db_(db), pictures_(pictures) {}

    std::vector<RecordTreeNode> build(ContactTreeMode mode) {
        if (mode == ContactTreeMode::ByCategory)
            byCategory();
        else
            byLetter(mode);
        return std::move(nodes_);
    }

private:
    int picture(int which) const { return pictures_ ? which : 0; }

    void byLetter(ContactTreeMode mode) {
        const bool business = mode == ContactTreeMode::BusinessByLetter;
        std::vector<ContactRow> rows = readContacts(
            db_, business ? QStringLiteral("AND [PRIVATE]=False ORDER BY [COMPANYNAME],[ID];")
                          : QStringLiteral("ORDER BY [SORTNAME],[ID];"));
        if (mode == ContactTreeMode::PrivateByLetter)
            std::erase_if(rows, [](const ContactRow& row) { return !row.isPrivate; });
        if (mode != ContactTreeMode::PrivateByLetter)
            persons_ = personsByCompany(db_);
        // The rows of each letter, in the order read.
        QHash<QChar, std::vector<const ContactRow*>> byInitial;
        for (const ContactRow& row : rows) {
            // Private contacts file under their sort name as stored, the
            // others under the trimmed name.
            const QString& name = business ? row.companyName : row.sortName;
            byInitial[TreeInitial(mode == ContactTreeMode::PrivateByLetter ? name : vb::Trim(name))]
                .push_back(&row);
        }
        const int headingPicture = business ? BusinessContactPicture
                                   : mode == ContactTreeMode::PrivateByLetter
                                       ? PrivateContactPicture
                                       : 0;
        QString previousKey = nameKey(QString());
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            nodes_.push_back(TreeHeading(QString(QLatin1Char(letter)), picture(headingPicture)));
            for (const ContactRow* row : byInitial.value(QLatin1Char(letter))) {
                const QString text = vb::Trim(business ? row->companyName : row->sortName);
                QString key = nameKey(text);
                const bool repeat = key == previousKey;
                previousKey = std::move(key);
                if (repeat)
                    continue;
                addContact(mode, text, *row);
            }
        }
    }

    void addContact(ContactTreeMode mode, const QString& text, const ContactRow& row) {
        const int contactPicture =
            mode == ContactTreeMode::AllByLetter ? picture(kindPicture(row)) : 0;
        nodes_.push_back(contactNode(text, row, contactPicture));
        if (mode == ContactTreeMode::PrivateByLetter ||
            (mode == ContactTreeMode::AllByLetter && row.isPrivate))
            return;
        const std::vector<Person>& persons = personsOf(row.companyName);
        const QString ownName = vb::Trim(row.firstName + u' ' + row.lastName);
        const std::size_t companyNode = nodes_.size() - 1;
        bool listed = false;
        for (const Person& person : persons) {
            if (mode == ContactTreeMode::BusinessByLetter &&
                nameKey(person.contact) == nameKey(ownName))
                continue;
            nodes_.push_back(
                {QStringLiteral("-   ") + person.contact, person.id, TreePersonColour, false, 0});
            listed = true;
        }
        // In mode 1 any person found takes the tag away; in mode 2 only a
        // person actually listed, so a company whose one person is its own
        // row still opens.
        if (mode == ContactTreeMode::AllByLetter ? !persons.empty() : listed)
            nodes_[companyNode].tag.clear();
    }

    const std::vector<Person>& personsOf(const QString& company) const {
        static const std::vector<Person> none;
        const auto found = persons_.constFind(nameKey(company));
        return found == persons_.constEnd() ? none : *found;
    }

    void byCategory() {
        const std::vector<ContactRow> rows =
            readContacts(db_, QStringLiteral("ORDER BY [CATEGORY],[SORTNAME],[ID];"));
        // Categories in the database's order, each once whatever its case;
        // a contact is listed under the category its stored text equals.
        QStringList categories;
        bool nullCategory = false;
        QHash<QString, std::vector<const ContactRow*>> members;
        for (const ContactRow& row : rows) {
            if (row.categoryNull) {
                nullCategory = true;
                continue;
            }
            const QString key = nameKey(row.category);
            if (!members.contains(key))
                categories.append(row.category);
            members[key].push_back(&row);
        }
        if (nullCategory)
            nodes_.push_back(TreeHeading(QString()));
        for (const QString& category : categories) {
            nodes_.push_back(TreeHeading(category));
            for (const ContactRow* row : members.value(nameKey(category)))
                nodes_.push_back(contactNode(QStringLiteral("  ") + row->sortName, *row,
                                             picture(kindPicture(*row))));
        }
    }

    const dao::Database& db_;
    bool pictures_;
    QHash<QString, std::vector<Person>> persons_;
    std::vector<RecordTreeNode> nodes_;
};

} // namespace

std::vector<RecordTreeNode> ContactTreeNodes(const dao::Database& contacts, ContactTreeMode mode,
                                             bool pictures) {
    return TreeBuilder(contacts, pictures).build(mode);
}
