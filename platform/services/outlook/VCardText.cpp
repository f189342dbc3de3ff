/*
 * Reads vCard bytes into property lines and writes such lines back. SplitVCards cuts a file into
 * cards, ReadVCardLines unfolds and decodes one card, and NormaliseVCardLines brings older
 * spellings to the 4.0 form that IsPlainVCard judges and WriteVCardLines folds again. Values stay
 * escaped inside a line; the escape, split and join functions convert between them and plain text.
 * Reading is all or nothing: damage gives a reason and no partial result.
 */
#include "platform/services/outlook/VCardText.h"

#include "platform/vb/Cp1252.h"

#include <QDate>
#include <QRegularExpression>
#include <QVarLengthArray>

#include <algorithm>

namespace {

constexpr qsizetype kVCardFoldOctets = 75;

bool isControlCharacter(QChar c) {
    // Tab is spared, but CR and LF count as control characters. Line breaks that matter must be
    // escaped before withoutControlCharacters sees them, or they become blanks.
    return (c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0x7F;
}

QString withoutControlCharacters(QString text) {
    // Looking first through const iterators leaves a shared string shared; the mutable ones would
    // copy it even with nothing to replace.
    if (std::any_of(text.cbegin(), text.cend(), isControlCharacter))
        std::replace_if(text.begin(), text.end(), isControlCharacter, QLatin1Char(' '));
    return text;
}

// QString's lower case, worked out by hand for ASCII (most texts here are):
// QString's own is far slower.
QString lowerCase(const QString& text) {
    // One character beyond ASCII sends the whole text to Qt, since the arithmetic below knows only
    // A to Z.
    if (std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x80; }))
        return text.toLower();
    const auto isUpper = [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); };
    if (std::none_of(text.begin(), text.end(), isUpper))
        return text;
    QString lower = text;
    for (QChar& c : lower) {
        if (isUpper(c))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return lower;
}

// A TYPE value as types() gives it.
QString typeName(const QString& value) {
    return lowerCase(value).trimmed();
}

QByteArrayView withoutLineEnd(QByteArrayView line) {
    // Takes off a whole run of line end bytes, so "TEL:1\r\r\n" leaves "TEL:1" and no stray CR
    // enters the value.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line;
}

// trimmedLine is a line without its line end and blanks.
bool isVCardMarker(QByteArrayView trimmedLine, QByteArrayView marker) {
    return trimmedLine.size() == marker.size() &&
           trimmedLine.compare(marker, Qt::CaseInsensitive) == 0;
}

// The physical line of bytes that starts at from, with its line end.
QByteArrayView physicalLineAt(QByteArrayView bytes, qsizetype from) {
    // Only LF ends a line; a CR on its own stays inside it. The last line may lack an LF and then
    // runs to the end. With from inside the bytes the result is never empty, which is what moves
    // the callers' loops forward.
    const qsizetype end = bytes.indexOf('\n', from);
    return bytes.sliced(from, (end < 0 ? bytes.size() : end + 1) - from);
}

QString cardNotClosed() {
    return QStringLiteral("the card is not closed (END:VCARD is missing)");
}

QString lineTooLong(int lineNumber) {
    return QStringLiteral("line %1 is longer than %2 bytes").arg(lineNumber).arg(kLongestVCardLine);
}

bool isAsciiDigit(char16_t c) {
    return c >= '0' && c <= '9';
}

// Whether count ASCII digits stand at from: the \d of vCard's date forms
// (and of QRegularExpression without its Unicode option).
bool digitsAt(QStringView text, qsizetype from, qsizetype count) {
    // The bounds test comes first, so callers may ask about a place beyond the end and simply get
    // false. A true answer also tells them that the text reaches that far, and their later slices
    // rest on it.
    return from + count <= text.size() &&
           std::all_of(text.begin() + from, text.begin() + from + count,
                       [](QChar c) { return isAsciiDigit(c.unicode()); });
}

// Neither bounds nor digits are tested here: digitsAt must have accepted the same range before.
int numberAt(QStringView text, qsizetype from, qsizetype count) {
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i)
        value = value * 10 + (text[i].unicode() - '0');
    return value;
}

// The end of the run of [0-9:] at from.
qsizetype timeDigitsEnd(QStringView text, qsizetype from) {
    while (from < text.size() &&
           (isAsciiDigit(text[from].unicode()) || text[from] == QLatin1Char(':')))
        ++from;
    return from;
}

// [A-Za-z0-9-]+: a name, a group, a plain type.
template <typename Text> bool isPlainType(const Text& value) {
    // An empty value is not plain, and letters beyond ASCII are not either. The template lets the
    // same rule serve raw bytes while reading and strings in the plain card test.
    return !value.isEmpty() && std::all_of(value.begin(), value.end(), [](auto c) {
        const char16_t u = QChar(c).unicode();
        return isAsciiDigit(u) || u == '-' || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
    });
}

using ByteSlices = QVarLengthArray<QByteArrayView, 16>;

// Splits text at the separator where it stands outside double quotes.
ByteSlices splitOutsideQuotes(QByteArrayView text, char separator) {
    // There is always at least one part, even for empty text, so callers may take the front
    // unasked. TEL;X="a;b";PREF=1 split at semicolons gives three parts, the quotes still in
    // place; after a quote that is never closed, the rest stays in one part.
    ByteSlices parts;
    qsizetype start = 0;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '"')
            quoted = !quoted;
        else if (text[i] == separator && !quoted) {
            parts.append(text.sliced(start, i - start));
            start = i + 1;
        }
    }
    parts.append(text.sliced(start));
    return parts;
}

// Where the value of a content line starts: the first colon outside quotes.
qsizetype valueColon(QByteArrayView line) {
    // In TEL;X="a:b":5 the colon between a and b is passed over and the value is 5.
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            return i;
    }
    return -1;
}

// Old cards write the encoding as a bare word without "ENCODING=", so these words have to be told
// from types such as HOME.
bool isEncodingWord(QByteArrayView word) {
    static const char* const encodings[] = {"QUOTED-PRINTABLE", "BASE64", "B", "7BIT", "8BIT"};
    return std::any_of(std::begin(encodings), std::end(encodings),
                       [&](const char* e) { return word.compare(e, Qt::CaseInsensitive) == 0; });
}

// A parameter value as written, its quotes removed before it is decoded.
QString paramValueText(QByteArrayView value) {
    const QString text = value.contains('"')
                             ? QString::fromUtf8(value.toByteArray().replace('"', QByteArray()))
                             : QString::fromUtf8(value);
    return withoutControlCharacters(text);
}

// A name of letters, digits and dashes in upper case; the common ones are
// shared, not made again for every line.
QString upperName(QByteArrayView name) {
    static const QString common[] = {
        QStringLiteral("BEGIN"),    QStringLiteral("VERSION"),    QStringLiteral("END"),
        QStringLiteral("FN"),       QStringLiteral("N"),          QStringLiteral("ORG"),
        QStringLiteral("TITLE"),    QStringLiteral("TEL"),        QStringLiteral("EMAIL"),
        QStringLiteral("ADR"),      QStringLiteral("URL"),        QStringLiteral("UID"),
        QStringLiteral("REV"),      QStringLiteral("BDAY"),       QStringLiteral("NOTE"),
        QStringLiteral("NICKNAME"), QStringLiteral("CATEGORIES"), QStringLiteral("TYPE"),
        QStringLiteral("PREF"),     QStringLiteral("VALUE"),      QStringLiteral("ENCODING"),
        QStringLiteral("CHARSET")};
    QVarLengthArray<char, 16> upper(name.size());
    std::transform(name.begin(), name.end(), upper.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
    // front() below needs at least one letter: both callers test the name with isPlainType first,
    // which refuses an empty one.
    const QLatin1StringView upperText(upper.data(), upper.size());
    for (const QString& known : common) {
        // The first letter rules out most before the whole is compared.
        if (known.front() == QLatin1Char(upperText.front()) && known == upperText)
            return known;
    }
    return QString(upperText);
}

// "TYPE=home,work" gives TYPE with two values, a bare "HOME" gives TYPE with HOME, and a bare
// "BASE64" gives ENCODING. Later steps therefore handle one shape whichever way the card was
// written. At least one value is stored, even if it is empty.
VCardParam readParam(QByteArrayView text) {
    const qsizetype equals = text.indexOf('=');
    VCardParam param;
    QByteArrayView values;
    if (equals < 0) { // 2.1: a bare type or encoding
        values = text.trimmed();
        param.name = isEncodingWord(values) ? QStringLiteral("ENCODING") : QStringLiteral("TYPE");
    } else {
        const QByteArrayView name = text.first(equals).trimmed();
        param.name = isPlainType(name) ? upperName(name) : QString::fromUtf8(name).toUpper();
        values = text.sliced(equals + 1);
    }
    const ByteSlices written = splitOutsideQuotes(values, ',');
    param.values.reserve(written.size());
    for (QByteArrayView value : written)
        param.values << paramValueText(value);
    return param;
}

// Yields bytes, not characters: "=C3=BC" becomes the two bytes C3 BC, which are one letter only
// after decodeCharset has read them.
QByteArray decodeQuotedPrintable(QByteArrayView text) {
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '=') {
            bytes += text[i];
            continue;
        }
        if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n')) {
            // a soft line break
            ++i;
            // CR LF is skipped as a pair, while a lone CR or LF is also taken as the soft break's
            // end.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            continue;
        }
        bool ok = false;
        // Two characters must follow the '='. When they are missing or are no hex number, ok stays
        // false, the '=' is kept as text and the next characters are read as usual.
        const int code = i + 2 < text.size() ? text.sliced(i + 1, 2).toInt(&ok, 16) : 0;
        if (ok) {
            bytes += static_cast<char>(code);
            i += 2;
        } else {
            bytes += '=';
        }
    }
    return bytes;
}

QString decodeCharset(QByteArrayView bytes, const QString& charset) {
    // ASCII reads the same in every character set the reader knows.
    if (!bytes.isEmpty() &&
        std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; }))
        return QString::fromLatin1(bytes);
    if (charset.isEmpty())
        return fromUtf8OrCp1252(QByteArray::fromRawData(bytes.data(), bytes.size()));
    // Dashes and underscores are dropped before comparing, so ISO-8859-1 and iso_8859_1 are the
    // same name. Any name not listed is treated like no name at all: UTF-8 or Windows-1252, as the
    // bytes suggest.
    const QString name = charset.toUpper().remove(QLatin1Char('-')).remove(QLatin1Char('_'));
    if (name == QLatin1String("ISO88591") || name == QLatin1String("LATIN1"))
        return QString::fromLatin1(bytes);
    if (name == QLatin1String("WINDOWS1252") || name == QLatin1String("CP1252"))
        return fromCp1252(bytes);
    return fromUtf8OrCp1252(QByteArray::fromRawData(bytes.data(), bytes.size()));
}

QString paramValue(const std::vector<VCardParam>& params, const char* name) {
    for (const VCardParam& p : params) {
        if (p.name == QLatin1String(name) && !p.values.isEmpty())
            return p.values.first();
    }
    return {};
}

// A logical line split into its parts; nothing when it is no content line.
std::optional<VCardLine> readContentLine(QByteArrayView line) {
    const qsizetype colon = valueColon(line);
    // Refuses both a line without a colon (-1) and one that begins with it (0), which has no name.
    if (colon <= 0)
        return std::nullopt;
    const ByteSlices head = splitOutsideQuotes(line.first(colon), ';');
    // [group.]name
    const QByteArrayView fullName = head.front().trimmed();
    const qsizetype dot = fullName.indexOf('.');
    const QByteArrayView group = dot < 0 ? QByteArrayView() : fullName.first(dot);
    // Without a dot the index is -1 and the slice starts at 0, taking the whole name. "item1.TEL"
    // gives group item1 and name TEL.
    const QByteArrayView name = fullName.sliced(dot + 1);
    if ((dot >= 0 && !isPlainType(group)) || !isPlainType(name))
        return std::nullopt;
    VCardLine result;
    result.group = QString::fromLatin1(group);
    result.name = upperName(name);
    for (qsizetype i = 1; i < head.size(); ++i) {
        // Empty pieces, as in "TEL;;HOME:1", are skipped and do not become nameless types.
        if (!head[i].trimmed().isEmpty())
            result.params.push_back(readParam(head[i]));
    }
    QByteArrayView value = line.sliced(colon + 1);
    const QString encoding = paramValue(result.params, "ENCODING");
    const bool quotedPrintable =
        !encoding.isEmpty() && encoding.toUpper() == QLatin1String("QUOTED-PRINTABLE");
    // Declared outside the if because value becomes a view into it and is still read by
    // decodeCharset afterwards.
    QByteArray decoded;
    if (quotedPrintable) {
        decoded = decodeQuotedPrintable(value);
        value = decoded;
    }
    // The character set is applied only after quoted-printable is undone, as it describes the
    // decoded bytes. Both parameters are then removed: the value is Unicode text from here on, and
    // writing them back would describe it wrongly.
    QString text = decodeCharset(value, paramValue(result.params, "CHARSET"));
    if (quotedPrintable) {
        // A decoded line break is an escaped one in 4.0.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"))
            .replace(QLatin1Char('\n'), QStringLiteral("\\n"))
            .replace(QLatin1Char('\r'), QStringLiteral("\\n"));
        result.removeParam(QStringLiteral("ENCODING"));
    }
    // Other control characters cannot stand in a vCard value: blanks, as written.
    result.value = withoutControlCharacters(text);
    result.removeParam(QStringLiteral("CHARSET"));
    return result;
}

bool isQuotedPrintableStart(QByteArrayView line) {
    const qsizetype colon = valueColon(line);
    // Searching the whole head finds both "ENCODING=QUOTED-PRINTABLE" and the bare word of old
    // cards. The value is left out, so a note that mentions the word does not count.
    return colon > 0 && line.first(colon).toByteArray().toUpper().contains("QUOTED-PRINTABLE");
}

// What may follow a date: nothing, or T, 2 to 8 of [0-9:], a fraction
// (.digits), and Z or an offset (+ or -, 2 to 5 of [0-9:]).
bool isVCardTimeOfDate(QStringView text) {
    if (text.isEmpty())
        return true;
    if (text[0] != QLatin1Char('T'))
        return false;
    qsizetype i = timeDigitsEnd(text, 1);
    // The index includes the T, so 3 to 9 stands for 2 to 8 characters: "T10:00:00Z" stops at 9
    // and passes. Only the shape is tested, not the hour's range.
    if (i < 3 || i > 9)
        return false;
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        const qsizetype fraction = ++i;
        while (i < text.size() && isAsciiDigit(text[i].unicode()))
            ++i;
        if (i == fraction)
            return false;
    }
    if (i < text.size() && text[i] == QLatin1Char('Z'))
        return i + 1 == text.size();
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        const qsizetype zoneEnd = timeDigitsEnd(text, i + 1);
        // The length leaves out the sign: "+01:00" has 5 and "-05" has 2. Text after the offset
        // makes the whole refused.
        return zoneEnd == text.size() && zoneEnd - i - 1 >= 2 && zoneEnd - i - 1 <= 5;
    }
    return i == text.size();
}

// ---- normalising ----

QString mediaTypeOf(const QStringList& types) {
    // The first type that names a known picture format decides; others such as "home" are passed
    // over.
    for (const QString& type : types) {
        const QString t = type.toLower();
        if (t == QLatin1String("jpeg") || t == QLatin1String("jpg"))
            return QStringLiteral("image/jpeg");
        if (t == QLatin1String("png") || t == QLatin1String("gif") || t == QLatin1String("bmp"))
            return QStringLiteral("image/") + t;
    }
    return QStringLiteral("application/octet-stream");
}

// Names whose semicolons separate parts. For these an escaped semicolon has to stay escaped, or
// one part would become two.
bool isStructured(const QString& name) {
    return name == QLatin1String("N") || name == QLatin1String("ADR") ||
           name == QLatin1String("ORG") || name == QLatin1String("GENDER") ||
           name == QLatin1String("CLIENTPIDMAP");
}

// The parts of a structured value at its unescaped semicolons, escapes kept.
QVarLengthArray<QStringView, 8> rawComponents(QStringView value) {
    // The character after a backslash is skipped unread, so "a\;b;c" gives two parts, "a\;b" and
    // "c". The parts are views and live only as long as the value does; an empty value gives one
    // empty part.
    QVarLengthArray<QStringView, 8> parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == QLatin1Char('\\')) {
            ++i;
        } else if (value[i] == QLatin1Char(';')) {
            parts.append(value.sliced(start, i - start));
            start = i + 1;
        }
    }
    parts.append(value.sliced(start));
    return parts;
}

// 3.0 escapes semicolons in every text, 4.0 in structured values only.
QString withoutEscapedSemicolons(const QString& value) {
    if (!value.contains(QLatin1Char('\\')))
        return value;
    // Removing backslashes only shortens the text, so a buffer of the old length is enough and is
    // cut at the end.
    QString text(value.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == QLatin1Char('\\') && i + 1 < value.size()) {
            // Escapes are taken as pairs. "a\;b" becomes "a;b", but in "a\\;b" the two backslashes
            // are one pair and stay, and the semicolon after them was never escaped.
            if (value[i + 1] != QLatin1Char(';'))
                *out++ = value[i];
            *out++ = value[++i];
        } else {
            *out++ = value[i];
        }
    }
    text.truncate(out - text.constData());
    return text;
}

QString padComponents(const QString& value, int count) {
    // Adds empty parts and never cuts any: "Doe;Ann" asked for 5 has 2, so three semicolons are
    // added and it becomes "Doe;Ann;;;".
    const qsizetype missing = count - rawComponents(value).size();
    return missing > 0 ? value + QString(missing, QLatin1Char(';')) : value;
}

// A date ParseVCardDate reads, in 4.0's basic form when it is written
// 1980-01-02, 1980-01-02T10:00:00Z and the like (what follows the seconds
// and a Z is dropped); any other as it is.
QString basicDateTime(const QString& value) {
    const QStringView text = QStringView(value).trimmed();
    if (!digitsAt(text, 0, 4) || !text.sliced(4).startsWith(QLatin1Char('-')) ||
        !digitsAt(text, 5, 2) || !text.sliced(7).startsWith(QLatin1Char('-')) ||
        !digitsAt(text, 8, 2))
        return value;
    const QString date = text.first(4) + text.sliced(5, 2) + text.sliced(8, 2);
    // With ten characters the text is a date alone, 1980-01-02 giving 19800102. Returning here
    // also makes sure that text[10] exists below.
    if (text.size() == 10)
        return date;
    if (text[10] != QLatin1Char('T'))
        return value;
    // Thh[:]mm[:]ss[Z]
    qsizetype i = 11;
    QString time;
    // Hours, minutes and seconds must all be there, the colons between them are optional.
    // "T10:20:30Z" gives 102030, while "T10:20" fails in the third round and the value is returned
    // untouched.
    for (int part = 0; part < 3; ++part) {
        if (!digitsAt(text, i, 2))
            return value;
        time += text.sliced(i, 2);
        i += 2;
        if (part < 2 && i < text.size() && text[i] == QLatin1Char(':'))
            ++i;
    }
    const bool utc = i < text.size() && text[i] == QLatin1Char('Z');
    return date + QLatin1Char('T') + time + (utc ? QStringLiteral("Z") : QString());
}

// Gathers all types into one TYPE parameter without repeats and turns the old "pref" type into
// 4.0's PREF: TYPE=HOME,pref;TYPE=home becomes TYPE=home;PREF=1. The other parameters keep their
// order, and the merged TYPE goes after them.
void normaliseTypes(VCardLine& line) {
    const auto isType = [](const VCardParam& p) { return p.name == QLatin1String("TYPE"); };
    if (std::none_of(line.params.begin(), line.params.end(), isType))
        return;
    QStringList types;
    bool preferred = false;
    for (const VCardParam& param : line.params) {
        if (!isType(param))
            continue;
        for (const QString& value : param.values) {
            const QString type = typeName(value);
            if (type == QLatin1String("pref"))
                preferred = true;
            else if (!type.isEmpty() && !types.contains(type))
                types << type;
        }
    }
    line.params.erase(std::remove_if(line.params.begin(), line.params.end(), isType),
                      line.params.end());
    if (!types.isEmpty())
        line.params.push_back({QStringLiteral("TYPE"), types});
    // A PREF the card already gives keeps its own rank.
    if (preferred && line.param(QStringLiteral("PREF")).isEmpty())
        line.setParam(QStringLiteral("PREF"), {QStringLiteral("1")});
}

// Old cards keep pictures as bare base64 with the format in TYPE; 4.0 takes a data URI.
// ENCODING=b;TYPE=PNG with value AAAA becomes data:image/png;base64,AAAA. Both parameters go
// afterwards, as the URI now says what they said.
void normaliseBinary(VCardLine& line) {
    const QStringList encodings = line.param(QStringLiteral("ENCODING"));
    if (encodings.isEmpty())
        return;
    const QString encoding = encodings.first().toUpper();
    if (encoding != QLatin1String("B") && encoding != QLatin1String("BASE64"))
        return;
    line.value =
        QStringLiteral("data:%1;base64,%2")
            .arg(mediaTypeOf(line.types()), line.value.simplified().remove(QLatin1Char(' ')));
    // Must follow the line above: mediaTypeOf still needs the TYPE values that are removed here.
    line.removeParam(QStringLiteral("ENCODING"));
    line.removeParam(QStringLiteral("TYPE"));
}

QString fullNameFromLines(const std::vector<VCardLine>& lines) {
    for (const VCardLine& line : lines) {
        if (line.name == QLatin1String("N")) {
            const QStringList parts = SplitVCardComponents(line.value);
            // N holds the family name first, so "Doe;Ann" gives "Ann Doe". The parts come
            // unescaped from the split and are escaped again as plain text, since FN leaves
            // semicolons bare. ORG is consulted only when there is no N line.
            return EscapeVCardText(
                QStringList{parts.value(1), parts.value(0)}.join(QLatin1Char(' ')).trimmed());
        }
    }
    for (const VCardLine& line : lines) {
        if (line.name == QLatin1String("ORG"))
            return EscapeVCardText(SplitVCardComponents(line.value).value(0));
    }
    return {};
}

QByteArray foldedLine(const QByteArray& line) {
    QByteArray folded;
    qsizetype start = 0;
    qsizetype room = kVCardFoldOctets;
    // Counts UTF-8 bytes without the line end. Later pieces have room for 74 because the leading
    // blank uses one of the 75: an ASCII line of 150 bytes is cut into 75, 74 and 1.
    while (line.size() - start > room) {
        qsizetype end = start + room;
        // Never between the bytes of one character.
        while (end > start + 1 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
            --end;
        folded += line.mid(start, end - start) + "\r\n ";
        start = end;
        room = kVCardFoldOctets - 1;
    }
    return folded + line.mid(start) + "\r\n";
}

// Without the quotes valueColon or splitOutsideQuotes would cut such a value when the card is read
// again. Quotes inside it are dropped, as they would end the quoted part early.
QString quotedParamValue(const QString& value) {
    static const QRegularExpression special(QStringLiteral("[,;:]"));
    return value.contains(special)
               ? QLatin1Char('"') + QString(value).remove(QLatin1Char('"')) + QLatin1Char('"')
               : value;
}

QString escaped(const QString& text, bool component) {
    QString normalised = text;
    // CR LF and a lone CR first become LF, so each break is written as one "\n" escape whatever
    // system the text came from.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QString result;
    result.reserve(normalised.size());
    for (const QChar c : normalised) {
        if (c == QLatin1Char('\\'))
            result += QStringLiteral("\\\\");
        else if (c == QLatin1Char(','))
            result += QStringLiteral("\\,");
        else if (c == QLatin1Char(';') && component)
            result += QStringLiteral("\\;");
        else if (c == QLatin1Char('\n'))
            result += QStringLiteral("\\n");
        else
            result += c;
    }
    return withoutControlCharacters(result);
}

// ---- plain cards ----

// How a value of a property may look for this reader to vouch for it.
struct PlainValue {
    QLatin1StringView name;
    bool commas;            // a list of values (N and ADR parts are lists too)
    bool escapedSemicolons; // structured values only
    int semicolons;         // unescaped: the parts of a structured value - 1; -1 for any
};

// Properties missing from this list, apart from the dates and X- names, keep a card from being
// plain. The 4 and 6 semicolons of N and ADR match the 5 and 7 parts that NormaliseVCardLines pads
// to, so these numbers must change together.
constexpr PlainValue kPlainValues[] = {
    {QLatin1StringView("FN"), false, false, -1},
    {QLatin1StringView("TITLE"), false, false, -1},
    {QLatin1StringView("ROLE"), false, false, -1},
    {QLatin1StringView("NOTE"), false, false, -1},
    {QLatin1StringView("EMAIL"), false, false, -1},
    {QLatin1StringView("TEL"), false, false, -1},
    {QLatin1StringView("UID"), false, false, -1},
    {QLatin1StringView("NICKNAME"), true, false, -1},
    {QLatin1StringView("CATEGORIES"), true, false, -1},
    {QLatin1StringView("ORG"), false, true, -1},
    {QLatin1StringView("N"), true, true, 4},
    {QLatin1StringView("ADR"), true, true, 6},
};

// Escapes: \\ \, \n \N, and \; where allowed; a comma only in a list.
bool isPlainValue(const QString& value, const PlainValue& form) {
    int semicolons = 0;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == QLatin1Char('\\')) {
            // A backslash at the very end gives a null character, which is in neither allowed set,
            // so the value is refused.
            const QChar next = ++i < value.size() ? value[i] : QChar();
            if (!QLatin1String("\\,nN").contains(next) &&
                !(form.escapedSemicolons && next == QLatin1Char(';')))
                return false;
        } else if (c == QLatin1Char(',') && !form.commas) {
            return false;
        } else if (c == QLatin1Char(';')) {
            ++semicolons;
        }
    }
    // Only unescaped semicolons were counted, as escaped ones were passed over with their
    // backslash. An empty value is never plain.
    return !value.isEmpty() && (form.semicolons < 0 || semicolons == form.semicolons);
}

// yyyymmdd or yyyymmddThhmmss[Z]; REV needs the time.
bool isPlainDate(const VCardLine& line) {
    const QString& value = line.value;
    // 15 is eight date digits, the T and six time digits; a Z makes it 16. The length is settled
    // before position 8 is read.
    const bool time = value.size() == 15 || (value.size() == 16 && value[15] == QLatin1Char('Z'));
    const bool dateForm =
        value.size() == 8 || (time && value[8] == QLatin1Char('T') && digitsAt(value, 9, 6));
    if (!dateForm || !digitsAt(value, 0, 8))
        return false;
    if (line.name == QLatin1String("REV"))
        return time;
    return line.name == QLatin1String("BDAY") || line.name == QLatin1String("ANNIVERSARY");
}

// 1 to 99
bool isPlainPref(const QString& value) {
    return (value.size() == 1 || (value.size() == 2 && isAsciiDigit(value[1].unicode()))) &&
           isAsciiDigit(value[0].unicode()) && value[0] != QLatin1Char('0');
}

// Only TYPE and PREF are vouched for; VALUE, LANGUAGE or any other parameter may change how the
// value is to be read.
bool hasPlainParams(const VCardLine& line) {
    for (const VCardParam& param : line.params) {
        const bool isType = param.name == QLatin1String("TYPE");
        if (!isType && param.name != QLatin1String("PREF"))
            return false;
        for (const QString& value : param.values) {
            if (!(isType ? isPlainType(value) : isPlainPref(value)))
                return false;
        }
    }
    return true;
}

bool isPlainLine(const VCardLine& line) {
    if (!line.group.isEmpty() || !hasPlainParams(line))
        return false;
    // Extension names need something after the "X-". Their values may hold commas and bare
    // semicolons but no escaped ones.
    if (line.name.startsWith(QLatin1String("X-")) && line.name.size() > 2)
        return isPlainValue(line.value, {QLatin1StringView("X-"), true, false, -1});
    for (const PlainValue& form : kPlainValues) {
        if (line.name == form.name)
            return isPlainValue(line.value, form);
    }
    // Names that are not in the table end here, where all but REV, BDAY and ANNIVERSARY are
    // refused.
    return isPlainDate(line);
}

// Compares exactly, letter case included: a "begin:vcard" whose value was read in lower case does
// not pass.
bool isLine(const VCardLine& line, const char* name, const char* value) {
    return line.group.isEmpty() && line.params.empty() && line.name == QLatin1String(name) &&
           line.value == QLatin1String(value);
}

} // namespace

// Values of a repeated parameter are joined in order. Names are compared exactly, and the reader
// stores them in upper case, so ask for "TYPE" and not "type".
QStringList VCardLine::param(const QString& paramName) const {
    QStringList values;
    for (const VCardParam& p : params) {
        if (p.name == paramName)
            values << p.values;
    }
    return values;
}

// Keeps repeats and "pref", unlike the list that normaliseTypes builds; both share typeName, so
// they compare alike.
QStringList VCardLine::types() const {
    QStringList types;
    for (const VCardParam& p : params) {
        if (p.name == QLatin1String("TYPE")) {
            for (const QString& value : p.values)
                types << typeName(value);
        }
    }
    return types;
}

// Replaces every parameter of this name by a single one, which moves to the end of the list.
void VCardLine::setParam(const QString& paramName, const QStringList& values) {
    removeParam(paramName);
    params.push_back({paramName, values});
}

void VCardLine::removeParam(const QString& paramName) {
    params.erase(std::remove_if(params.begin(), params.end(),
                                [&](const VCardParam& p) { return p.name == paramName; }),
                 params.end());
}

// Walks the file line by line with one state, whether a card is open. Any damage empties the
// result, so a caller never takes the cards before it for the whole file. An empty file gives no
// cards and no damage, and blank lines between cards are allowed.
std::vector<VCardBlock> SplitVCards(const QByteArray& bytes, std::optional<VCardDamage>& damage) {
    std::vector<VCardBlock> cards;
    damage.reset();
    // The byte order mark is skipped, or the first line would not equal BEGIN:VCARD. Offsets still
    // count from the start of the bytes.
    const qsizetype bom = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    qsizetype offset = bom;
    std::optional<qsizetype> open; // where the open card starts
    int lineNumber = 0;
    for (QByteArrayView line; offset < bytes.size(); offset += line.size()) {
        line = physicalLineAt(bytes, offset);
        ++lineNumber;
        // The number, from 1, of the card that is open or comes next. Text outside any card is
        // reported with 0 instead, below.
        const int card = static_cast<int>(cards.size()) + 1;
        if (line.size() > kLongestVCardLine) {
            damage = VCardDamage{card, lineTooLong(lineNumber)};
            return {};
        }
        const QByteArrayView text = line.trimmed(); // the line end too
        if (open) {
            // A second BEGIN means that the first card lost its END. Going on would merge two
            // people's properties into one card.
            if (isVCardMarker(text, "BEGIN:VCARD")) {
                damage = VCardDamage{card, cardNotClosed()};
                return {};
            }
            if (isVCardMarker(text, "END:VCARD")) {
                // The block takes in the END line with its line end, so the bytes of a card can be
                // copied or replaced as a whole.
                const qsizetype end = offset + line.size();
                cards.push_back({*open, bytes.sliced(*open, end - *open)});
                open.reset();
            }
        } else if (isVCardMarker(text, "BEGIN:VCARD")) {
            open = offset;
        } else if (!text.isEmpty()) {
            damage = VCardDamage{
                0, QStringLiteral("line %1 is not part of a card (BEGIN:VCARD ... END:VCARD)")
                       .arg(lineNumber)};
            return {};
        }
    }
    // The file ended inside a card, as it does after a copy that was cut short.
    if (open) {
        damage = VCardDamage{static_cast<int>(cards.size()) + 1, cardNotClosed()};
        return {};
    }
    return cards;
}

std::optional<std::vector<VCardLine>> ReadVCardLines(const QByteArray& card, QString& reason) {
    // A line that is not folded stays in the card's bytes, not copied.
    QVarLengthArray<QByteArray, 32> logical;
    bool softBreak = false;
    qsizetype at = 0;
    for (QByteArrayView physical; at < card.size(); at += physical.size()) {
        physical = physicalLineAt(card, at);
        const QByteArrayView line = withoutLineEnd(physical);
        // Tested before the fold rule: after a soft break the next line belongs to the value
        // whole, even a leading blank. The line end is put back so that decodeQuotedPrintable
        // recognises the break and removes it together with the '='.
        if (softBreak && !logical.empty()) {
            logical.back().append("\r\n").append(line);
        } else if ((line.startsWith(' ') || line.startsWith('\t')) && !logical.empty()) {
            // Only the one blank that marks the fold is removed; further blanks belong to the
            // value.
            logical.back().append(line.sliced(1));
        } else if (!line.trimmed().isEmpty()) {
            // Points into card without copying, which holds as long as card is unchanged in this
            // function. Appending to it later makes a copy first, so the card's bytes are not
            // written to.
            logical.push_back(QByteArray::fromRawData(line.data(), line.size()));
        }
        // Tested again after joining, since many short folded lines can add up to one very long
        // property. The number reported counts properties, not lines of the file.
        if (!logical.empty() && logical.back().size() > kLongestVCardLine) {
            reason = lineTooLong(static_cast<int>(logical.size()));
            return std::nullopt;
        }
        // Both conditions are needed: base64 data also ends in '=' as padding, and without the
        // second test its next line would be swallowed.
        softBreak = !logical.empty() && logical.back().endsWith('=') &&
                    isQuotedPrintableStart(logical.back());
    }
    std::vector<VCardLine> lines;
    lines.reserve(logical.size());
    for (qsizetype i = 0; i < logical.size(); ++i) {
        auto line = readContentLine(logical[i]);
        if (!line) {
            reason = QStringLiteral("line %1 is not a property (NAME:value)").arg(i + 1);
            return std::nullopt;
        }
        // As every reader of the suite's files refuses them: never kept as
        // invisible control characters.
        if (QString undefined = firstUndefinedInCp1252(line->value); !undefined.isEmpty()) {
            reason = QStringLiteral("line %1: %2").arg(i + 1).arg(undefined);
            return std::nullopt;
        }
        // Only the first line begins the card and only the last ends it.
        const bool boundary = i == 0 || i + 1 == logical.size();
        if (!boundary &&
            (line->name == QLatin1String("BEGIN") || line->name == QLatin1String("END"))) {
            reason =
                QStringLiteral("line %1 is a %2 line inside the card").arg(i + 1).arg(line->name);
            return std::nullopt;
        }
        lines.push_back(std::move(*line));
    }
    return lines;
}

// Works on each line by itself and then adds the FN that 4.0 demands if none was met. The order
// inside the loop matters, as later steps go by the name and parameters that earlier ones leave.
std::vector<VCardLine> NormaliseVCardLines(std::vector<VCardLine> lines) {
    static const QStringList retired = {QStringLiteral("LABEL"), QStringLiteral("MAILER"),
                                        QStringLiteral("CLASS"), QStringLiteral("SORT-STRING"),
                                        QStringLiteral("NAME"),  QStringLiteral("PROFILE"),
                                        QStringLiteral("AGENT")};
    bool hasFullName = false;
    for (VCardLine& line : lines) {
        if (line.name == QLatin1String("VERSION"))
            line.value = QStringLiteral("4.0");
        // Properties dropped from 4.0 live on as extensions, LABEL as X-LABEL. Renaming comes
        // before the semicolon step, so that their values keep their escapes like those of any
        // other X- name.
        if (retired.contains(line.name))
            line.name = QStringLiteral("X-") + line.name;
        normaliseBinary(line);
        normaliseTypes(line);
        if (!isStructured(line.name) && !line.name.startsWith(QLatin1String("X-")))
            line.value = withoutEscapedSemicolons(line.value);
        if (line.name == QLatin1String("N"))
            line.value = padComponents(line.value, 5);
        else if (line.name == QLatin1String("ADR"))
            line.value = padComponents(line.value, 7);
        else if ((line.name == QLatin1String("BDAY") || line.name == QLatin1String("ANNIVERSARY") ||
                  line.name == QLatin1String("REV")) &&
                 line.param(QStringLiteral("VALUE")).value(0).toLower() != QLatin1String("text") &&
                 ParseVCardDate(line.value)) // one that is none is named as the file holds it
            line.value = basicDateTime(line.value);
        hasFullName = hasFullName || line.name == QLatin1String("FN");
    }
    if (!hasFullName) {
        const auto version = std::find_if(lines.begin(), lines.end(), [](const VCardLine& l) {
            return l.name == QLatin1String("VERSION");
        });
        // Worked out before the insertion, while the lines stand still. Without N and ORG its
        // value is empty, and the card is then not plain.
        VCardLine fn{{}, QStringLiteral("FN"), {}, fullNameFromLines(lines)};
        // FN goes right after VERSION, or after the first line when there is no VERSION; the
        // minimum keeps the position valid for an empty list.
        lines.insert(version == lines.end() ? lines.begin() + std::min<std::size_t>(1, lines.size())
                                            : version + 1,
                     fn);
    }
    return lines;
}

bool IsPlainVCard(const std::vector<VCardLine>& lines) {
    // Three lines at least make the second and the last distinct lines that can be read.
    if (lines.size() < 3 || !isLine(lines.front(), "BEGIN", "VCARD") ||
        !isLine(lines[1], "VERSION", "4.0") || !isLine(lines.back(), "END", "VCARD"))
        return false;
    // The first two lines and the last are already checked exactly. A card with nothing between
    // them passes, as there is no line to refuse.
    return std::all_of(lines.begin() + 2, lines.end() - 1, isPlainLine);
}

// The value must already be escaped: nothing is escaped here. A raw line break left in it becomes
// a blank and so cannot start a new property.
QByteArray WriteVCardLine(const VCardLine& line) {
    QString text = line.group.isEmpty() ? line.name : line.group + QLatin1Char('.') + line.name;
    for (const VCardParam& param : line.params) {
        QStringList values;
        for (const QString& value : param.values)
            values << quotedParamValue(withoutControlCharacters(value));
        text += QLatin1Char(';') + param.name + QLatin1Char('=') + values.join(QLatin1Char(','));
    }
    text += QLatin1Char(':') + withoutControlCharacters(line.value);
    // Converted to UTF-8 before folding because the limit counts bytes, not characters.
    return foldedLine(text.toUtf8());
}

QByteArray WriteVCardLines(const std::vector<VCardLine>& lines) {
    QByteArray card;
    for (const VCardLine& line : lines)
        card += WriteVCardLine(line);
    return card;
}

QString EscapeVCardText(const QString& text) {
    return escaped(text, false);
}

QString EscapeVCardComponent(const QString& text) {
    return escaped(text, true);
}

QString UnescapeVCardText(const QString& value) {
    if (!value.contains(QLatin1Char('\\')))
        return value;
    QString text(value.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (value[i] != QLatin1Char('\\') || i + 1 == value.size()) {
            *out++ = value[i];
            continue;
        }
        // Only n and N change meaning; before any other character the backslash simply goes, so
        // "\," gives a comma and "\:" a colon. Taking both characters at once keeps "\\n" a
        // backslash and an n, not a line break.
        const QChar next = value[++i];
        *out++ =
            next == QLatin1Char('n') || next == QLatin1Char('N') ? QChar(QLatin1Char('\n')) : next;
    }
    text.truncate(out - text.constData());
    return text;
}

QStringList SplitVCardComponents(const QString& value) {
    // Split first and unescape afterwards: "a\;b;c" gives "a;b" and "c". The other way round, the
    // escaped semicolon would also cut.
    const auto raw = rawComponents(value);
    QStringList parts;
    parts.reserve(raw.size());
    for (const QStringView part : raw)
        parts << UnescapeVCardText(part.toString());
    return parts;
}

QString JoinVCardComponents(const QStringList& parts) {
    QStringList escapedParts;
    // Each part is escaped before joining, so the only bare semicolons are the separators and
    // SplitVCardComponents gives the same number of parts back.
    for (const QString& part : parts)
        escapedParts << EscapeVCardComponent(part);
    return escapedParts.join(QLatin1Char(';'));
}

std::optional<QDate> ParseVCardDate(const QString& value) {
    const QStringView text = QStringView(value).trimmed();
    // yyyy[-]mm[-]dd
    qsizetype i = 0;
    int parts[3] = {};
    for (int part = 0; part < 3; ++part) {
        const qsizetype digits = part == 0 ? 4 : 2;
        if (!digitsAt(text, i, digits))
            return std::nullopt;
        parts[part] = numberAt(text, i, digits);
        i += digits;
        // Each dash is optional by itself, and none is accepted after the day. "1980-01-02" and
        // "19800102" give the same three numbers.
        if (part < 2 && i < text.size() && text[i] == QLatin1Char('-'))
            ++i;
    }
    // What follows the day must be a well-formed time or nothing. The time is then ignored: the
    // date is the one written, with no shift for Z or an offset.
    if (!isVCardTimeOfDate(text.sliced(i)))
        return std::nullopt;
    const QDate date(parts[0], parts[1], parts[2]);
    // Refuses days that are not in the calendar, so 19800230 gives no date although its digits fit
    // the form.
    if (!date.isValid())
        return std::nullopt;
    return date;
}
