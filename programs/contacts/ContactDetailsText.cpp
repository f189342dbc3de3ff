/*
 * Turns a contact's fields into coloured text for a summary or a hover card. CollectContactDetails
 * reads the fields by name into a plain struct, the two Runs functions lay that struct out through
 * a RunWriter, and WriteTextRuns puts the result into a text box. Blank fields leave no label or
 * empty line behind. The summary starts its lines with a line break, while the card ends them with
 * one.
 */
#include "programs/contacts/ContactDetailsText.h"

#include "platform/forms/Twips.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbDate.h"
#include "shared/contacts/AddressLine.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include <initializer_list>

namespace {

bool isBlank(const QString& text) {
    return vb::Trim(text).isEmpty();
}

// The texts that stand for no birthday: the empty date and Outlook's.
bool isEmptyBirthday(const QString& text) {
    // The match is on text, not on a date value, so each spelling has to be listed.
    const QString trimmed = vb::Trim(text);
    return trimmed == QLatin1String("01/01/1900") || trimmed == QLatin1String("01/01/4501") ||
           trimmed == QLatin1String("1/1/4501");
}

QString addressLine(const QString& first, std::initializer_list<QString> further) {
    return AddressLine(first, further, QStringLiteral(", "));
}

// Appends runs in the format last set, as a rich-text box takes its
// insertion format.
class RunWriter {
public:
    // Affects later runs only, since append copies the format into each run. Leaving out bold and
    // points resets them, which is how the address returns to plain 8.25 after the bold 9-point
    // name.
    void format(long colour, bool bold = false, double points = 8.25) {
        colour_ = colour;
        bold_ = bold;
        points_ = points;
    }
    void append(const QString& text) {
        if (!text.isEmpty())
            runs_.push_back({text, colour_, bold_, points_});
    }
    // The colour stays set for the appends that follow, even when the text is empty and adds no
    // run.
    void append(long colour, const QString& text) {
        format(colour);
        append(text);
    }
    // Moves the runs out, so call it last.
    TextRuns take() { return std::move(runs_); }

private:
    TextRuns runs_;
    long colour_ = DetailsValueColour;
    bool bold_ = false;
    double points_ = 8.25;
};

// The summary's address: each part that is set on a line of its own.
void appendSummaryAddress(RunWriter& out, const ContactDetails& c) {
    out.format(DetailsAddressColour);
    const auto part = [&](const QString& text) {
        if (!isBlank(text))
            out.append(QStringLiteral("\n ") + text);
    };
    part(vb::Trim(c.street));
    part(vb::Trim(c.city));
    // A business shows the state alone: its postal code is not summarised.
    part(c.isPrivate ? addressLine(c.state, {c.postalCode}) : c.state);
    part(vb::Trim(c.country));
}

void appendSummaryEntries(RunWriter& out, const ContactDetails& c) {
    // Label and value take a line each: HOME with the value 123 gives "\n HOME: \n" and then "
    // 123". The result says whether anything was written, so that a second work number appears
    // only below a first.
    const auto entry = [&](const char* label, const QString& value) {
        if (isBlank(value))
            return false;
        out.append(DetailsLabelColour, QStringLiteral("\n") + QLatin1String(label) + u'\n');
        out.append(DetailsValueColour, u' ' + value);
        return true;
    };
    // An address without a label, in the colour last set.
    const auto unlabelled = [&](const QString& value) {
        if (!isBlank(value))
            out.append(QStringLiteral("\n ") + value);
    };
    entry(" HOME: ", c.homePhone);
    entry(" MOBILE: ", c.mobilePhone);
    if (entry(" WORK: ", c.workPhone) && !isBlank(c.workPhone2))
        out.append(DetailsValueColour, QStringLiteral("\n ") + c.workPhone2);
    entry(" FAX: ", c.fax);
    // The summary gives a birthday for private contacts only, and only when the text reads as a
    // date; the card below asks for neither.
    if (c.isPrivate && vb::IsDate(c.birthday) && !isEmptyBirthday(c.birthday))
        entry(" BIRTHDAY: ", c.birthday);
    entry(" EMAIL: ", c.email1);
    unlabelled(c.email2);
    unlabelled(c.email3);
    entry(" WEB: ", c.webpage);
}

// The card's address in two lines: street and city, then state, postal
// code and country.
void appendCardAddress(RunWriter& out, const ContactDetails& c) {
    out.format(DetailsAddressColour);
    for (const QString& line : {vb::Trim(addressLine(c.street, {c.city})),
                                addressLine(c.state, {c.postalCode, c.country})})
        if (!isBlank(line))
            out.append(line + u'\n');
}

void appendCardEntries(RunWriter& out, const ContactDetails& c) {
    // The ending is part of the value's run; passing "" keeps the line open for more text.
    const auto entry = [&](const char* label, const QString& value, const char* end = "\n") {
        if (isBlank(value))
            return;
        out.append(DetailsLabelColour, QLatin1String(label));
        out.append(DetailsValueColour, value + QLatin1String(end));
    };
    entry("HOME: ", c.homePhone);
    entry("MOBILE: ", c.mobilePhone);
    // The two work numbers share a line.
    entry("WORK: ", c.workPhone, "");
    // Closes the line left open above: numbers 1 and 2 give "WORK: 1 OR 2" and a line break,
    // number 1 alone gets just the break, and with neither nothing is added.
    if (!isBlank(c.workPhone2))
        entry(" OR ", c.workPhone2);
    else if (!isBlank(c.workPhone))
        out.append(QStringLiteral("\n"));
    entry("FAX: ", c.fax);
    if (!isEmptyBirthday(c.birthday))
        entry("BIRTHDAY: ", c.birthday);
    for (const QString* email : {&c.email1, &c.email2, &c.email3})
        entry("EMAIL: ", *email);
    entry("WEB: ", c.webpage);
}

} // namespace

// isPrivate chooses the address and fax fields, such as HomeAddressCity or BusinessAddressCity;
// the phone, email and birthday fields are the same for both kinds. fieldText must hold a
// function, as calling an empty std::function throws.
ContactDetails CollectContactDetails(bool isPrivate,
                                     const std::function<QString(const QString&)>& fieldText) {
    const QString kind = isPrivate ? QStringLiteral("Home") : QStringLiteral("Business");
    const auto address = [&](const char* part) {
        return fieldText(kind + QStringLiteral("Address") + QLatin1String(part));
    };
    ContactDetails c;
    c.isPrivate = isPrivate;
    c.firstName = fieldText(QStringLiteral("FirstName"));
    c.surname = fieldText(QStringLiteral("LastName"));
    c.fullName = fieldText(QStringLiteral("Fullname"));
    c.street = address("Street");
    c.city = address("City");
    c.state = address("State");
    c.postalCode = address("PostalCode");
    c.country = address("Country");
    c.homePhone = fieldText(QStringLiteral("HomeTelephoneNumber"));
    c.mobilePhone = fieldText(QStringLiteral("MobileTelephoneNumber"));
    c.workPhone = fieldText(QStringLiteral("BusinessTelephoneNumber"));
    c.workPhone2 = fieldText(QStringLiteral("Business2TelephoneNumber"));
    c.fax = fieldText(isPrivate ? QStringLiteral("HomeFaxNumber")
                                : QStringLiteral("BusinessFaxNumber"));
    c.birthday = fieldText(QStringLiteral("Birthday"));
    c.email1 = fieldText(QStringLiteral("Email1Address"));
    c.email2 = fieldText(QStringLiteral("Email2Address"));
    c.email3 = fieldText(QStringLiteral("Email3Address"));
    c.webpage = fieldText(QStringLiteral("Webpage"));
    return c;
}

TextRuns ContactSummaryRuns(const ContactDetails& contact) {
    RunWriter out;
    out.format(DetailsValueColour, true, 9);
    QString name = contact.firstName + u' ' + contact.surname;
    // With both names empty the text is a single space, which counts as blank, so the full name
    // steps in. With only the surname Lee, the trim below removes the leading space.
    if (isBlank(name))
        name = contact.fullName;
    out.append(vb::Trim(name));
    appendSummaryAddress(out, contact);
    appendSummaryEntries(out, contact);
    return out.take();
}

// The card carries no name and begins with the address.
TextRuns HoverCardRuns(const ContactDetails& contact) {
    RunWriter out;
    appendCardAddress(out, contact);
    appendCardEntries(out, contact);
    return out.take();
}

void WriteTextRuns(QTextEdit* box, const TextRuns& runs) {
    box->clear();
    // Made after the clear, the cursor starts in an empty document and moves on past each
    // insertion, so the runs keep their order. insertText turns each \n into a new paragraph.
    QTextCursor cursor(box->document());
    for (const TextRun& run : runs) {
        // A new format for each run, so nothing carries over from the one before.
        QTextCharFormat format;
        format.setForeground(colorFromVb(run.colour));
        format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
        format.setFontPointSize(run.points);
        cursor.insertText(run.text, format);
    }
}
