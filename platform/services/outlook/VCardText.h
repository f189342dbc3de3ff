#pragma once

// The text layer of the store's contact files: cards cut out of a file with
// their bytes, content lines, the normalising of vCard 2.1 and 3.0 shapes
// into 4.0, and the escaping and folding of what the store writes.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The longest logical line a card may hold: more than any photo a desktop
// address book keeps, far less than what would stall the reader.
constexpr qsizetype kLongestVCardLine = 1024 * 1024;

struct VCardParam {
    QString name;       // upper case; "TYPE" for 2.1's bare WORK, HOME ...
    QStringList values; // as written, quotes removed
};

// One logical line: [group.]NAME[;params]:value. The value keeps its
// escapes; names are upper case.
struct VCardLine {
    QString group;
    QString name;
    std::vector<VCardParam> params;
    QString value;

    // The values of the parameter, empty when the line has none.
    QStringList param(const QString& name) const;
    // TYPE values in lower case, however they were written.
    QStringList types() const;
    void setParam(const QString& name, const QStringList& values);
    void removeParam(const QString& name);
};

// A card as the file holds it: its bytes and where they start.
struct VCardBlock {
    qsizetype offset = 0;
    QByteArray bytes;
};

// Why a file or card cannot be read: the card (its position, 1-based, or 0
// for the file as a whole) and the reason.
struct VCardDamage {
    int card = 0;
    QString reason;
};

// The file's cards in order. Blank lines between cards are allowed; any
// other text outside a card, a card left open or a line longer than
// kLongestVCardLine is damage.
std::vector<VCardBlock> SplitVCards(const QByteArray& bytes, std::optional<VCardDamage>& damage);

// The logical lines of a card: folding undone, lines split into name,
// parameters and value, 2.1's quoted-printable values (soft line breaks
// included) and character sets decoded. Nothing on failure, with the reason.
std::optional<std::vector<VCardLine>> ReadVCardLines(const QByteArray& card, QString& reason);

// The card's lines in the shape of vCard 4.0: binary values as data URIs,
// TYPE forms merged into one lower-case list, dates
// in basic form, N and ADR given all their parts, properties 4.0 no longer
// knows renamed "X-" + name, a missing FN made from N. Lines are otherwise
// kept in order.
std::vector<VCardLine> NormaliseVCardLines(std::vector<VCardLine> lines);

// Whether every line of a normalised card is one this reader can vouch for
// as valid 4.0: BEGIN, VERSION 4.0 and END in their places, known text,
// structured and date properties with plain values, no group, and no
// parameter but TYPE and PREF. Any other card is for the vCard library to
// judge.
bool IsPlainVCard(const std::vector<VCardLine>& lines);

// The card as vCard 4.0 text, lines folded at 75 octets, CR LF endings.
QByteArray WriteVCardLines(const std::vector<VCardLine>& lines);
QByteArray WriteVCardLine(const VCardLine& line);

// A text value and the parts of a structured one (N, ADR, ORG), escaped as
// 4.0 wants them and read back.
QString EscapeVCardText(const QString& text);
QString EscapeVCardComponent(const QString& text);
QString UnescapeVCardText(const QString& value);
QStringList SplitVCardComponents(const QString& value);
QString JoinVCardComponents(const QStringList& parts);

// A vCard date (19800102, 1980-01-02, with or without a time); nothing for
// text that is none. A date without a year is none.
std::optional<QDate> ParseVCardDate(const QString& value);
