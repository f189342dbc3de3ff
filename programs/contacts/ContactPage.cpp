/*
 * Builds a contact's page as a list of HTML fragments in reading order, then hands the list to the
 * shared page writer. Values are fetched by field name through the request's callback, wrapped in
 * ContactValues, whose helpers leave out blank lines and escape what they print. The kind of
 * contact, private or not, chooses the sections and labels. Fragments leave tags open for the ones
 * after them, so moving a section can change how its neighbours look. The callback must be set, as
 * calling an empty std::function throws.
 */
#include "programs/contacts/ContactPage.h"

#include "platform/vb/Strings.h"
#include "platform/vb/VbDate.h"
#include "shared/library/HtmlPage.h"

namespace {

// A value of spaces alone counts as blank, so it prints no line and opens no section.
bool isBlankValue(const QString& text) {
    return vb::Trim(text).isEmpty();
}

// The page's view of the contact: its values by field name.
class ContactValues {
public:
    explicit ContactValues(const ContactPageRequest& request) : request_(request) {}

    QString operator()(const QString& field) const { return request_.value(field); }
    // Decides whether a section gets its heading at all, and stops asking at the first field that
    // holds something.
    bool anyFilled(std::initializer_list<const char*> fields) const {
        for (const char* field : fields) {
            if (!isBlankValue(request_.value(QLatin1String(field))))
                return true;
        }
        return false;
    }
    // The label and the value on one line, when the value is not blank.
    void appendLabelled(QStringList& page,
                        std::initializer_list<std::pair<const char*, const char*>> lines) const {
        // Lines come out in the order of the list. The label goes in unescaped, so it must be
        // fixed text that is valid HTML, while the value is escaped. An empty label prints the
        // value alone, as the e-mail section uses it.
        for (const auto& [label, field] : lines) {
            const QString text = request_.value(QLatin1String(field));
            if (!isBlankValue(text))
                page << QLatin1String(label) + htmlText(text) + QStringLiteral("<address>");
        }
    }
    // The label, then the street, the city line and the country of the address.
    void appendAddress(QStringList& page, const QString& label, const QString& kind) const {
        // Field names are put together from the kind and the part: "HomeAddress" and "Street" ask
        // for "HomeAddressStreet". Both address blocks therefore rely on the same five endings.
        const auto part = [&](const char* name) { return request_.value(kind + name); };
        appendHtmlLabel(page, label);
        page << htmlValueLine(part("Street"));
        // The spaces between city, state and postal code are added even when a part is empty, and
        // the address lines are written even when blank, so the block keeps its shape.
        page << QStringLiteral("<address>")
             << htmlValueLine(part("City") + u' ' + part("State") + u' ' + part("PostalCode"));
        page << QStringLiteral("<address>") << htmlValueLine(part("Country"));
        // The bold tag is left open for whatever the caller appends next.
        page << QStringLiteral("</address>") << QStringLiteral("<b>");
    }

private:
    // Held by reference, so the request must outlive this object; ContactPageLines keeps both
    // within one call.
    const ContactPageRequest& request_;
};

// The six dated lines of birthdays or anniversaries, when one date is valid.
void appendDatedLines(QStringList& page, const ContactValues& values, const char* heading,
                      const std::array<QString, 6> (&fields)[3]) {
    // The three arrays hold the first name field, the second name or reason field, and the date
    // field, matched by index. Names without a valid date do not bring up the section.
    bool anyDate = false;
    for (const QString& date : fields[2])
        anyDate = anyDate || vb::IsDate(values(date));
    // Returning before the heading is written avoids a title with nothing under it.
    if (!anyDate)
        return;
    appendHtmlHeadingBlock(page, QLatin1String(heading));
    // Once one date is valid all six lines are printed, blank ones included, and a date that is
    // not valid is printed as typed.
    for (int i = 0; i < 6; ++i) {
        page << htmlText(values(fields[0][i]) + u' ' + values(fields[1][i]) + u' ' +
                         values(fields[2][i]))
             << QStringLiteral("<address>");
    }
}

// The fields of the six lines: the stem numbered 1 to 6, or the first line's
// without its number.
std::array<QString, 6> numberedFields(const char* stem, bool firstHasNumber) {
    // "DOBSURNAME" with false gives DOBSURNAME, DOBSURNAME2 up to DOBSURNAME6; "ANNIVERSARYNAME"
    // with true starts at ANNIVERSARYNAME1.
    std::array<QString, 6> names;
    for (int i = 0; i < 6; ++i)
        names[i] =
            QLatin1String(stem) + (i == 0 && !firstHasNumber ? QString() : QString::number(i + 1));
    return names;
}

} // namespace

QStringList ContactPageLines(const ContactPageRequest& request) {
    const ContactValues values(request);
    QStringList page;
    // An empty result from the helper means there is no picture to show, and then no fragment is
    // added.
    if (const QString picture = htmlRecordPictureLine(request.pictureFile, request.mainPicWidth,
                                                      request.mainPicHeight, request.maximised);
        !picture.isEmpty())
        page << picture;
    appendHtmlRecordHead(page, QStringLiteral("CONTACT"), QStringLiteral("NAME"),
                         values(QStringLiteral("SORTNAME")));
    page << QStringLiteral("<p>") << QStringLiteral("<address>");
    values.appendAddress(page, QStringLiteral("ADDRESS"), QStringLiteral("HomeAddress"));
    appendHtmlCategoryOrSpace(page, values(QStringLiteral("Category")));
    page << QStringLiteral("<address>") << QStringLiteral("&nbsp;</address>")
         << QStringLiteral("<address><b>");
    values.appendAddress(page, QStringLiteral("POSTAL ADDRESS"), QStringLiteral("MailingAddress"));

    if (request.isPrivate) {
        const QString children = values(QStringLiteral("Children"));
        if (!isBlankValue(children)) {
            appendHtmlHeadingBlock(page, QStringLiteral("CHILDREN"));
            page << htmlText(children) << QStringLiteral("<address>");
        }
        // The date fields share no stem, the first being "Birthday" and the rest "DOB2" to "DOB6",
        // so they are spelled out instead of numbered.
        const std::array<QString, 6> birthdays[3] = {
            numberedFields("DOBSURNAME", false),
            numberedFields("DOBOTHERNAME", false),
            {QStringLiteral("Birthday"), QStringLiteral("DOB2"), QStringLiteral("DOB3"),
             QStringLiteral("DOB4"), QStringLiteral("DOB5"), QStringLiteral("DOB6")}};
        appendDatedLines(page, values, "DATE/S OF BIRTH", birthdays);
        const std::array<QString, 6> anniversaries[3] = {numberedFields("ANNIVERSARYNAME", true),
                                                         numberedFields("ANNIVERSARYREASON", true),
                                                         numberedFields("ANNIVERSARYDATE", true)};
        appendDatedLines(page, values, "ANNIVERSARIES", anniversaries);
    } else if (values.anyFilled({"Contact", "JobTitle", "GovernmentIDNumber"})) {
        appendHtmlHeadingBlock(page, QStringLiteral("BUSINESS DETAILS"));
        values.appendLabelled(page, {{"COMPANY NAME  :", "CompanyName"},
                                     {"BUSINESS #  :", "GovernmentIDNumber"},
                                     {"CONTACT   :", "Contact"},
                                     {"POSITION  :", "JobTitle"},
                                     {"MANAGER'S NAME:", "ManagerName"},
                                     {"ASSISTANT'S NAME :", "AssistantName"}});
    }

    if (values.anyFilled({"HomeTelephoneNumber", "BusinessTelephoneNumber", "MobileTelephoneNumber",
                          "HomeFaxNumber", "ISDNNumber", "OtherTelephoneNumber"})) {
        appendHtmlHeadingBlock(page, QStringLiteral("TELEPHONE"));
        // Only the first lines depend on the kind: BusinessTelephoneNumber is labelled WORK for a
        // private contact and BUSINESS otherwise. The numbers from MOBILE down are common to both.
        if (request.isPrivate)
            values.appendLabelled(page, {{"HOME   :", "HomeTelephoneNumber"},
                                         {"WORK   :", "BusinessTelephoneNumber"}});
        else
            values.appendLabelled(page, {{"BUSINESS   :", "BusinessTelephoneNumber"},
                                         {"ASSISTANT   :", "AssistantTelephoneNumber"},
                                         {"OTHER BUSINESS :", "Business2TelephoneNumber"}});
        values.appendLabelled(page, {{"MOBILE :", "MobileTelephoneNumber"},
                                     {"OTHER   :", "OtherTelephoneNumber"},
                                     {"FAX    :", "HomeFaxNumber"},
                                     {"CAR   :", "CarTelephoneNumber"},
                                     {"CALLBACK   :", "CallbackTelephoneNumber"},
                                     {"RADIO   :", "RadioTelephoneNumber"},
                                     {"PRIMARY   :", "PrimaryTelephoneNumber"},
                                     {"TELEX  :", "TelexNumber"}});
    }

    if (values.anyFilled({"Email1Address", "Email2Address", "Email3Address"})) {
        appendHtmlHeadingBlock(page, QStringLiteral("EMAIL"));
        values.appendLabelled(
            page, {{"", "Email1Address"}, {"", "Email2Address"}, {"", "Email3Address"}});
    }

    // This heading is written without a test, so it appears even when no line follows it.
    appendHtmlHeadingBlock(page, QStringLiteral("OTHER"));
    if (request.isPrivate)
        values.appendLabelled(page, {{"PROFESSION  :", "Profession"},
                                     {"JOB TITLE  :", "JobTitle"},
                                     {"DEPARTMENT :", "Department"},
                                     {"OFFICE LOCATION :", "OfficeLocation"},
                                     {"HOBBY  :", "Hobby"},
                                     {"HOME PAGE  :", "PersonalHomePage"}});
    else
        values.appendLabelled(page, {{"WEB PAGE  :", "Webpage"}});
    values.appendLabelled(page, {{"FTP  :", "FTPSite"}, {"ISDN  :", "ISDNNumber"}});
    page << QStringLiteral("<address>");

    const QString notes = values(QStringLiteral("NOTES"));
    if (!isBlankValue(notes)) {
        appendHtmlSection(page, QStringLiteral("NOTES"));
        appendHtmlTextLines(page, notes);
    }
    // Closes address tags left open above; browsers ignore an end tag that has nothing to close,
    // so a surplus does no harm.
    for (int i = 0; i < 4; ++i)
        page << QStringLiteral("</address>");
    appendHtmlAlbumHeading(page);
    // The album is drawn larger on a window of normal size.
    appendHtmlAlbum(page, request.album, request.maximised || request.minimised ? 0.1 : 0.2);
    page << QStringLiteral("<p>");
    return page;
}

// The lines are complete before the writer is called, so an exception while a value is being
// fetched leaves the earlier page as it was.
QString WriteContactPage(const ContactPageRequest& request) {
    return writeHtmlPage(QStringLiteral("CONTACT.HTML"), ContactPageLines(request));
}
