#include "programs/reminder/cards/ModuleCards.h"

#include "platform/dao/DBEngine.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbDate.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/OpenProtectedFile.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/SmallRoutines.h"

#include <map>

namespace {

const QString kModuleLineEnd = QStringLiteral("\r\n");

// A field as text: a Null reads as the empty text, a Yes/No as True or False.
class CardRow {
public:
    explicit CardRow(dao::Recordset& rs) : rs_(rs) {}
    QString operator[](const char* field) const { return rs_[field].toString(); }
    bool flag(const char* field) const {
        const dao::Value value = rs_[field];
        return !value.isNull() && value.toBool();
    }

private:
    dao::Recordset& rs_;
};

// Present: not blank after trimming.
bool presentOnCard(const QString& value) {
    return !value.trimmed().isEmpty();
}

// The detail lines of a card, each ended by CR LF.
class CardLines {
public:
    void add(const QString& line) { text_ += line + kModuleLineEnd; }
    void addIf(bool condition, const QString& line) {
        if (condition)
            add(line);
    }
    // The label and the value when the value is not blank.
    void addPresent(const char* label, const QString& value) {
        addIf(presentOnCard(value), QLatin1String(label) + value);
    }
    const QString& text() const { return text_; }

private:
    QString text_;
};

// One of the suite's two empty dates, in any spelling of them.
bool isEmptyBirthday(const QString& birthday) {
    if (!vb::IsDate(birthday))
        return false;
    const QString date = vb::Format(vb::CDate(birthday), QStringLiteral("dd/mm/yyyy"));
    return date == QLatin1String("01/01/1900") || date == QLatin1String("01/01/4501");
}

// The address's two lines: the street, then a blank and the city; the
// state, then a blank and the postal code, a blank and the country. Each
// part that is not the empty text joins (blanks count), and a line that is
// blank after trimming is left out.
void addAddress(CardLines& lines, const CardRow& row, const QString& prefix) {
    auto joined = [&](std::initializer_list<const char*> names) {
        QString line;
        bool first = true;
        for (const char* name : names) {
            const QString value = row[(prefix + QLatin1String(name)).toLatin1().constData()];
            if (!value.isEmpty())
                line += (first ? QString() : QStringLiteral(" ")) + value;
            first = false;
        }
        return line;
    };
    const QString street = joined({"AddressStreet", "AddressCity"});
    const QString region = joined({"AddressState", "AddressPostalCode", "AddressCountry"});
    lines.addIf(presentOnCard(street), street);
    lines.addIf(presentOnCard(region), region);
}

using CardRoom = std::function<bool()>;

ModuleCard contactCard(const CardRow& row, const CardRoom& hasRoom) {
    ModuleCard card;
    card.picture = row["FILENAME"];
    card.name = row["FirstName"] + QLatin1Char(' ') + row["LastName"];
    if (!presentOnCard(card.name))
        card.name = row["Fullname"];
    card.viewPicture = true;
    const bool isPrivate = row.flag("Private");
    CardLines lines;
    addAddress(lines, row, isPrivate ? QStringLiteral("Home") : QStringLiteral("Business"));
    const QString home = row["HomeTelephoneNumber"];
    lines.addPresent("Home: ", home);
    if (presentOnCard(home))
        lines.addPresent("or ", row["Home2TelephoneNumber"]);
    lines.addPresent("Cell/Mobile: ", row["MobileTelephoneNumber"]);
    const QString business = row["BusinessTelephoneNumber"];
    const QString business2 = row["Business2TelephoneNumber"];
    lines.addIf(presentOnCard(business),
                QStringLiteral("Business: ") + business +
                    (presentOnCard(business2) ? QStringLiteral(" or ") + business2 : QString()));
    lines.addPresent("Company Name: ", row["CompanyName"]);
    lines.addPresent("Profession: ", row["Profession"]);
    if (isPrivate)
        lines.addPresent("Home Fax: ", row["HomeFaxNumber"]);
    else
        lines.addPresent("Business Fax: ", row["BusinessFaxNumber"]);
    const QString birthday = row["Birthday"];
    if (!isEmptyBirthday(birthday))
        lines.addPresent("Birthday: ", birthday);
    lines.addPresent("Email: ", row["Email1Address"]);
    if (hasRoom())
        lines.addPresent("Email: ", row["Email2Address"]);
    lines.addPresent("Email: ", row["Email3Address"]);
    lines.addPresent("Email: ", row["Email4Address"]);
    if (hasRoom())
        lines.addPresent("Web: ", row["Webpage"]);
    if (hasRoom() && !isPrivate)
        lines.addPresent("Contact: ", row["Contact"]);
    lines.addPresent("Nickname: ", row["NickName"]);
    lines.addPresent("Spouse: ", row["Spouse"]);
    const QString children = row["Children"];
    lines.addPresent("Children: ", QString(children).replace(kModuleLineEnd, QStringLiteral(", ")));
    const QString language = row["Language"];
    lines.addPresent("Language: ", QString(language).replace(kModuleLineEnd, QStringLiteral(", ")));
    lines.addPresent("Hobby: ", row["Hobby"]);
    card.text = lines.text();
    return card;
}

ModuleCard howToCard(const CardRow& row, const CardRoom&) {
    return {row["HOWTO"], row["SOLUTION"], std::nullopt, std::nullopt, false};
}

// Only the organisation, the web site and the note: the user name and the
// password never reach the card.
ModuleCard passwordCard(const CardRow& row, const CardRoom&) {
    QString text =
        QStringLiteral("ORGANIZATION: ") + kModuleLineEnd + row["ORGANISATION"] + kModuleLineEnd;
    const QString other = row["OTHER"];
    if (presentOnCard(other))
        text += QStringLiteral("OTHER: ") + kModuleLineEnd + other;
    return {row["WEBSITE"], text, std::nullopt, std::nullopt, false};
}

// Every line on its own condition; the dates only while the vehicle is kept.
ModuleCard vehicleCard(const CardRow& row, const CardRoom&) {
    ModuleCard card;
    card.picture = row["FILENAME"];
    const QString make = row["VEHICLEMAKE"];
    const QString model = row["VEHICLEMODEL"];
    card.name = make + QLatin1Char(' ') + model;
    const bool kept = !vb::IsDate(row["DATEDISPOSED"]);
    const bool dayFirst = ShortDateFormat.left(1).toUpper() == QLatin1String("D");
    CardLines lines;
    lines.add(QStringLiteral("MAKE: ") + make);
    lines.add(QStringLiteral("MODEL: ") + model);
    const QString year = row["YEAR"];
    lines.addIf(!year.isEmpty(), QStringLiteral("YEAR: ") + year);
    const QString colour = row["COLOUR"];
    lines.addIf(!colour.isEmpty(),
                (dayFirst ? QStringLiteral("COLOUR: ") : QStringLiteral("COLOR: ")) + colour);
    lines.addPresent("SERIAL #: ", row["SERIALNUMBER"]);
    lines.addPresent("LICENCE #: ", row["LICENCENO"]);
    if (kept) {
        lines.addPresent("INSURANCE COMPANY: ", row["INSURANCECOMPANY"].trimmed());
        lines.addPresent("INSURANCE POLICY #: ", row["INSURANCEPOLICYNO"]);
        lines.addPresent("INSURANCE EXPIRY DATE: ", row["INSURANCEEXPIRYDATE"]);
        lines.addPresent("REGISTRATION EXPIRY DATE: ", row["REGISTRATIONEXPIRYDATE"]);
        lines.addPresent("LEASE EXPIRY DATE: ", row["LEASEEXPIRYDATE"]);
        lines.addPresent("NEXT SERVICE DUE: ", row["NEXTSERVICEDATE"]);
    }
    card.text = lines.text();
    return card;
}

ModuleCard golferCard(const CardRow& row, const CardRoom&) {
    return {row["USERNAME"], row["NOTES"], row["FILENAME"], std::nullopt, true};
}

ModuleCard healthCard(const CardRow& row, const CardRoom&) {
    return {row["USERNAME"], row["NOTES"], row["FILENAME"], std::nullopt, false};
}

ModuleCard gardenCard(const CardRow& row, const CardRoom&) {
    return {row["PlantName"] + kModuleLineEnd,
            QStringLiteral("CATEGORY: ") + row["Category"] + kModuleLineEnd, row["FILENAME"],
            std::nullopt, false};
}

ModuleCard bookCard(const CardRow& row, const CardRoom&) {
    CardLines lines;
    lines.add(QStringLiteral("TITLE: ") + row["TITLE"]);
    lines.add(QStringLiteral("AUTHOR: ") + row["AUTHOR"]);
    lines.add(QStringLiteral("CATEGORY: ") + row["CATEGORY"]);
    if (row.flag("READ")) {
        lines.add(QStringLiteral("READ: ") + row["READ"]);
        lines.add(QStringLiteral("DATE READ: ") + row["DATEREAD"]);
    }
    lines.add(QStringLiteral("HAVE COPY: ") + row["HAVECOPY"]);
    lines.addPresent("LOANED TO: ", row["ONLOAN"]);
    lines.add(QStringLiteral("PREVIEW: "));
    lines.add(row["COMMENTS"]);
    return {row["TITLE"], lines.text(), row["FILENAME"], std::nullopt, false};
}

ModuleCard musicCard(const CardRow& row, const CardRoom&) {
    CardLines lines;
    lines.add(QStringLiteral("TITLE: ") + row["TITLE"]);
    lines.add(QStringLiteral("ARTIST: ") + row["ARTIST"]);
    return {row["TITLE"], lines.text(), row["FILENAME"], std::nullopt, false};
}

// The stars on one line: each line break character becomes a blank.
ModuleCard movieCard(const CardRow& row, const CardRoom&) {
    CardLines lines;
    lines.add(QStringLiteral("TITLE: ") + row["TITLE"]);
    const QString stars = row["STARS"];
    if (presentOnCard(stars)) {
        lines.add(QStringLiteral("STARS"));
        lines.add(ReplaceChars(stars, kModuleLineEnd, QStringLiteral(" ")));
    }
    for (const auto& [label, field] :
         {std::pair{"DIRECTOR/S", "DIRECTOR"}, {"PRODUCER/S", "PRODUCER"}}) {
        const QString value = row[field];
        if (presentOnCard(value)) {
            lines.add(QLatin1String(label));
            lines.add(value);
        }
    }
    lines.addPresent("CATEGORY: ", row["CATEGORY"]);
    lines.addPresent("COMMENTS: ", row["COMMENTS"]);
    return {row["TITLE"], lines.text(), row["FILENAME"], std::nullopt, false};
}

ModuleCard profileCard(const CardRow& row, const CardRoom&) {
    return {QLatin1Char(' ') + row["OtherNames"] + QLatin1Char(' ') + row["Surname"], row["NOTES"],
            row["FILENAME"], row["SOUNDFILE"], false};
}

ModuleCard inventoryCard(const CardRow& row, const CardRoom&) {
    const QString item = row["ITEM"];
    CardLines lines;
    lines.add(QStringLiteral("ITEM: ") + item);
    lines.add(QStringLiteral("MAKE: ") + row["MAKE"]);
    lines.add(QStringLiteral("MODEL: ") + row["MODEL"]);
    const QString serial = row["SERIALNUM"];
    lines.addIf(!serial.isEmpty(), QStringLiteral("SERIAL #: ") + serial);
    lines.addPresent("LOCATION: ", row["LOCATION"]);
    return {QLatin1Char(' ') + item, lines.text(), row["FILENAME"], std::nullopt, false};
}

struct CardSource {
    const QString* path; // the module's path setting
    const char* query;   // the row by its bound ID
    ModuleCard (*build)(const CardRow&, const CardRoom&);
};

const std::map<QString, CardSource>& cardSources() {
    static const CardSource contacts{&ContactsDBPath, "select * from [CONTACTS] WHERE [ID]=?",
                                     contactCard};
    static const std::map<QString, CardSource> sources = {
        {"P", contacts},
        {"T", contacts},
        {"C", contacts},
        {"D", contacts},
        {"X", contacts},
        {"Y",
         {&HowToDBPath, "select [SUBJECT],[HOWTO],[SOLUTION] from [HOWTO] WHERE [ID]=?",
          howToCard}},
        {"W",
         {nullptr,
          "select [ORGANISATION],[WEBSITE],[OTHER] from [PASSWORDS] WHERE [ID]=? AND [USERSNAME]=?",
          passwordCard}},
        {"MV", {&HowToDBPath, "select * from [MOTORVEHICLE] WHERE [ID]=?", vehicleCard}},
        {"Q",
         {&SportsDBPath, "select [USERNAME],[Filename],[NOTES] from [GENERAL] WHERE [ID]=?",
          golferCard}},
        {"O",
         {&HowToDBPath, "select [USERNAME],[Filename],[NOTES] from [HEALTH] WHERE [ID]=?",
          healthCard}},
        {"Z", {&GardenDBPath, "select * from [GARDEN] WHERE [ID]=?", gardenCard}},
        {"K", {&BooksDBPath, "select * from [BOOKS] WHERE [ID]=?", bookCard}},
        {"U",
         {&MusicDBPath, "select [Title],[ARTIST],[Filename] from [MUSIC] WHERE [ID]=?", musicCard}},
        {"V", {&MovieDBPath, "select * from [Movies] WHERE [ID]=?", movieCard}},
        {"L",
         {&ProfileDBPath,
          "select [Surname],[OtherNames],[Filename],[NOTES],[SOUNDFILE] from [PROFILE] WHERE "
          "[ID]=?",
          profileCard}},
        {"I", {&AssetsDBPath, "select * from [Inventory] WHERE [ID]=?", inventoryCard}},
    };
    return sources;
}

} // namespace

bool HasModuleCard(const QString& code) {
    return cardSources().contains(code);
}

ModuleCard ReadModuleCard(const QString& code, int id, const std::function<bool()>& hasRoom) {
    const CardSource& source = cardSources().at(code);
    dao::Params params{dao::Value(id)};
    dao::Database db;
    if (source.path) {
        db = dao::DBEngine::OpenDatabase(*source.path);
    } else {
        // The password store through its one shared handle, which stays open;
        // only the user's own entries.
        db = OpenProtectedFile(SuitePaths[SuiteFile::Passwords]);
        params.push_back(dao::Value(CurrentUserName));
    }
    dao::Recordset rs = db.OpenRecordset(QLatin1String(source.query), dao::dbOpenSnapshot, params);
    ModuleCard card;
    if (!rs.isEOF()) {
        const CardRow row(rs);
        card = source.build(row, hasRoom);
    }
    rs.Close();
    if (source.path)
        db.Close();
    return card;
}
