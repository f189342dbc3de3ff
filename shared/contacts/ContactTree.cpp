#include "shared/contacts/ContactTree.h"

#include "platform/vb/Strings.h"
#include "shared/template/LetterTree.h"

#include <QHash>

#include <iterator>
#include <utility>

namespace {

// What a tree shows of one visible contact.
struct ContactRow {
    QString id;
    QString name;     // the name it files and shows under
    QString company;  // the company whose contact persons it lists
    QString ownName;  // in business mode: the person the company's row is
    QString category; // in category mode
    bool categoryNull = false;
    bool isPrivate = false;
    bool imported = false;
};

// Each arrangement reads only the columns it shows or needs, in its order.
QString contactQuery(ContactTreeMode mode) {
    const QString select = QStringLiteral("SELECT [ID],[PRIVATE],[NEWIMPORT],");
    const QString visible = QStringLiteral(" FROM [Contacts] WHERE [INVISIBLE]=False ");
    switch (mode) {
    case ContactTreeMode::AllByLetter:
        return select + QStringLiteral("[SORTNAME],[COMPANYNAME]") + visible +
               QStringLiteral("ORDER BY [SORTNAME],[ID];");
    case ContactTreeMode::BusinessByLetter:
        return select + QStringLiteral("[COMPANYNAME],[FIRSTNAME],[LASTNAME]") + visible +
               QStringLiteral("AND [PRIVATE]=False ORDER BY [COMPANYNAME],[ID];");
    case ContactTreeMode::PrivateByLetter:
        return select + QStringLiteral("[SORTNAME]") + visible +
               QStringLiteral("ORDER BY [SORTNAME],[ID];");
    case ContactTreeMode::ByCategory:
        break;
    }
    return select + QStringLiteral("[SORTNAME],[CATEGORY]") + visible +
           QStringLiteral("ORDER BY [CATEGORY],[SORTNAME],[ID];");
}

ContactRow readContact(const dao::Recordset& rs, ContactTreeMode mode) {
    ContactRow row;
    row.id = rs[0].toString();
    row.isPrivate = !rs[1].isNull() && rs[1].toBool();
    row.imported = !rs[2].isNull() && rs[2].toLong() != 0;
    row.name = rs[3].toString();
    if (mode == ContactTreeMode::AllByLetter) {
        row.company = rs[4].toString();
    } else if (mode == ContactTreeMode::BusinessByLetter) {
        row.company = row.name;
        row.ownName = vb::Trim(rs[4].toString() + u' ' + rs[5].toString());
    } else if (mode == ContactTreeMode::ByCategory) {
        const dao::Value category = rs[4];
        row.category = category.toString();
        row.categoryNull = category.isNull();
    }
    return row;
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

TreeNode contactNode(const QString& text, const ContactRow& row, int picture) {
    return {text, row.id, row.imported ? TreeImportColour : TreeRecordColour, false, picture};
}

int kindPicture(const ContactRow& row) {
    return row.isPrivate ? PrivateContactPicture : BusinessContactPicture;
}

// In the letter modes: the group after "A" to "Z", of the contacts whose
// name files under no letter.
constexpr std::size_t kOtherGroup = 26;

// The nodes under one heading, gathered as the rows come in.
struct Group {
    QString heading;
    std::vector<TreeNode> nodes;
    QString lastKey; // by letter: the name listed last, for the repeat check
};

class TreeBuilder {
public:
    TreeBuilder(const dao::Database& db, ContactTreeMode mode, bool pictures,
                LetterlessContacts letterless)
        : db_(db), mode_(mode), pictures_(pictures), letterless_(letterless) {}

    std::vector<TreeNode> build() {
        if (mode_ == ContactTreeMode::AllByLetter || mode_ == ContactTreeMode::BusinessByLetter)
            persons_ = personsByCompany(db_);
        if (mode_ != ContactTreeMode::ByCategory) {
            for (char letter = 'A'; letter <= 'Z'; ++letter)
                groups_.push_back({QString(QLatin1Char(letter)), {}, {}});
            groups_.push_back({OtherInitialsHeading(), {}, {}});
        }
        dao::Recordset rs = db_.OpenRecordset(contactQuery(mode_), dao::dbOpenSnapshot);
        for (; !rs.isEOF(); rs.MoveNext()) {
            const ContactRow row = readContact(rs, mode_);
            if (mode_ == ContactTreeMode::ByCategory)
                addToCategory(row);
            else
                addToLetter(row);
        }
        rs.Close();
        return joined();
    }

private:
    int picture(int which) const { return pictures_ ? which : 0; }

    void addToLetter(const ContactRow& row) {
        if (mode_ == ContactTreeMode::PrivateByLetter && !row.isPrivate)
            return;
        // Private contacts file under their sort name as stored, the others
        // under the trimmed name.
        const QString text = vb::Trim(row.name);
        const QChar initial =
            TreeInitial(mode_ == ContactTreeMode::PrivateByLetter ? row.name : text);
        if (initial.isNull() && letterless_ == LetterlessContacts::LeftOut)
            return;
        Group& letter =
            groups_[initial.isNull() ? kOtherGroup : std::size_t(initial.unicode() - u'A')];
        QString key = nameKey(text);
        if (key == letter.lastKey)
            return;
        letter.lastKey = std::move(key);
        addContact(letter.nodes, text, row);
    }

    void addContact(std::vector<TreeNode>& nodes, const QString& text, const ContactRow& row) {
        const int contactPicture =
            mode_ == ContactTreeMode::AllByLetter ? picture(kindPicture(row)) : 0;
        nodes.push_back(contactNode(text, row, contactPicture));
        if (mode_ == ContactTreeMode::PrivateByLetter ||
            (mode_ == ContactTreeMode::AllByLetter && row.isPrivate))
            return;
        const std::vector<Person>& persons = personsOf(row.company);
        const std::size_t companyNode = nodes.size() - 1;
        const bool business = mode_ == ContactTreeMode::BusinessByLetter;
        const QString ownKey = business && !persons.empty() ? nameKey(row.ownName) : QString();
        bool listed = false;
        for (const Person& person : persons) {
            if (business && nameKey(person.contact) == ownKey)
                continue;
            nodes.push_back(
                {QStringLiteral("-   ") + person.contact, person.id, TreePersonColour, false, 0});
            listed = true;
        }
        // In mode 1 any person found takes the tag away; in mode 2 only a
        // person actually listed, so a company whose one person is its own
        // row still opens.
        if (business ? listed : !persons.empty())
            nodes[companyNode].tag.clear();
    }

    const std::vector<Person>& personsOf(const QString& company) const {
        static const std::vector<Person> none;
        const auto found = persons_.constFind(nameKey(company));
        return found == persons_.constEnd() ? none : *found;
    }

    // Categories in the database's order, each once whatever its case; a
    // contact is listed under the category its stored text equals.
    void addToCategory(const ContactRow& row) {
        if (row.categoryNull) {
            nullCategory_ = true;
            return;
        }
        const QString key = nameKey(row.category);
        auto found = categoryGroups_.constFind(key);
        if (found == categoryGroups_.constEnd()) {
            found = categoryGroups_.insert(key, groups_.size());
            groups_.push_back({row.category, {}, {}});
        }
        groups_[*found].nodes.push_back(
            contactNode(QStringLiteral("  ") + row.name, row, picture(kindPicture(row))));
    }

    int headingPicture() const {
        switch (mode_) {
        case ContactTreeMode::BusinessByLetter:
            return picture(BusinessContactPicture);
        case ContactTreeMode::PrivateByLetter:
            return picture(PrivateContactPicture);
        default:
            return 0;
        }
    }

    std::vector<TreeNode> joined() {
        std::size_t count = groups_.size() + (nullCategory_ ? 1 : 0);
        for (const Group& group : groups_)
            count += group.nodes.size();
        std::vector<TreeNode> nodes;
        nodes.reserve(count);
        if (nullCategory_)
            nodes.push_back(TreeHeading(QString()));
        for (std::size_t i = 0; i < groups_.size(); ++i) {
            Group& group = groups_[i];
            // The heading of the contacts under no letter only when there are some.
            if (mode_ != ContactTreeMode::ByCategory && i == kOtherGroup && group.nodes.empty())
                continue;
            nodes.push_back(TreeHeading(group.heading, headingPicture()));
            std::move(group.nodes.begin(), group.nodes.end(), std::back_inserter(nodes));
        }
        return nodes;
    }

    const dao::Database& db_;
    ContactTreeMode mode_;
    bool pictures_;
    LetterlessContacts letterless_;
    QHash<QString, std::vector<Person>> persons_;
    std::vector<Group> groups_; // the 26 letters and "#", or the categories in order
    QHash<QString, std::size_t> categoryGroups_;
    bool nullCategory_ = false; // a contact without a category: an empty heading first
};

} // namespace

std::vector<TreeNode> ContactTreeNodes(const dao::Database& contacts, ContactTreeMode mode,
                                       bool pictures, LetterlessContacts letterless) {
    return TreeBuilder(contacts, mode, pictures, letterless).build();
}
