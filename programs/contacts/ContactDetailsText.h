#pragma once

// The contact at a glance as coloured text: the summary beside the card and
// the hover card beside the tree. Both are worked out as runs of text first,
// so the rules can be checked without a window, then written into a box.

#include <QString>

#include <functional>
#include <vector>

class QTextEdit;

// Colours of the details (&H00BBGGRR): the address, the labels, the values.
inline constexpr long DetailsAddressColour = 0xFF0000; // blue
inline constexpr long DetailsLabelColour = 0x0000FF;   // red
inline constexpr long DetailsValueColour = 0x000000;   // black

// A piece of text in one format; "\n" in the text breaks the line.
struct TextRun {
    QString text;
    long colour = DetailsValueColour;
    bool bold = false;
    double points = 8.25;
    bool operator==(const TextRun&) const = default;
};
using TextRuns = std::vector<TextRun>;

// What the summary and the card show of a contact, each value as text as
// it stands. The address and the fax are those of the contact's kind: home
// for a private contact, business otherwise.
struct ContactDetails {
    bool isPrivate = true;
    QString firstName;
    QString surname;
    QString fullName;
    QString street;
    QString city;
    QString state;
    QString postalCode;
    QString country;
    QString homePhone;
    QString mobilePhone;
    QString workPhone;
    QString workPhone2;
    QString fax;
    QString birthday;
    QString email1;
    QString email2;
    QString email3;
    QString webpage;
};

// Collects the details by the contact's field names ("HomeAddressStreet",
// "Email1Address" ...), whatever holds them: a row or the window's boxes.
ContactDetails CollectContactDetails(bool isPrivate,
                                     const std::function<QString(const QString&)>& fieldText);

// The summary: the name in bold, then each address part on a line of its own
// (no postal code for a business), then each number, the birthday of a
// private contact, the e-mail addresses and the web page that are set, each
// label on a line of its own above its value.
TextRuns ContactSummaryRuns(const ContactDetails& contact);

// The hover card's details: the address in two lines, then one line per
// labelled number, birthday, e-mail address and web page that is set, the
// two work numbers sharing one line.
TextRuns HoverCardRuns(const ContactDetails& contact);

// Empties the box and writes the runs into it.
void WriteTextRuns(QTextEdit* box, const TextRuns& runs);
