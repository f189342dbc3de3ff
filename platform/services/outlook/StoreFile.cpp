/*
 * Gives a store's items stable ids, turns times into text and back, and raises the errors that the
 * files share. An item's own UID is used where it can be; otherwise a name-based UUID is worked
 * out from the item's text, so that the same file read twice gives the same ids. Failures leave as
 * VbError, and the number of an unreadable file is kept when its error is wrapped for a single
 * item, so callers can still recognise it.
 */
#include "platform/services/outlook/StoreFile.h"

#include "platform/services/OutlookSession.h"
#include "platform/vb/VbError.h"
#include "platform/vb/WholeFile.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTimeZone>
#include <QUuid>

#include <map>

namespace {
// T and Z are quoted because they are literal letters here. Writing and the slower way of reading
// share this format; storeFormTime has the same layout built in and must change with it.
constexpr auto storeTimeFormat = "yyyyMMdd'T'HHmmss'Z'";
constexpr int unreadableStoreFileNumber = 440;

// The name space of the ids derived from an item's text.
const QUuid derivedIdSpace(QStringLiteral("{6f1d3c52-8a0e-4b7b-9c35-2f64d1a7e0b9}"));

// A time in the store's own form read digit by digit; an invalid time for
// any other text, which Qt's parser then judges.
QDateTime storeFormTime(QStringView text) {
    // In "20240102T030405Z" the T stands at 8 and the Z at 15. The length test comes first, so
    // both positions can be read.
    if (text.size() != 16 || text[8] != QLatin1Char('T') || text[15] != QLatin1Char('Z'))
        return {};
    // Checks nothing itself: it is called only after the loop below has found digits at all the
    // places it reads.
    const auto number = [&](qsizetype from, qsizetype count) {
        int value = 0;
        for (qsizetype i = from; i < from + count; ++i)
            value = value * 10 + (text[i].unicode() - '0');
        return value;
    };
    for (qsizetype i = 0; i < 15; ++i) {
        if (i != 8 && (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9')))
            return {};
    }
    const QDate date(number(0, 4), number(4, 2), number(6, 2));
    const QTime time(number(9, 2), number(11, 2), number(13, 2));
    // Digits alone do not make a time: month 13 or hour 25 ends here as invalid.
    if (!date.isValid() || !time.isValid())
        return {};
    static const QTimeZone utc = QTimeZone::utc(); // far cheaper kept than made
    return QDateTime(date, time, utc);
}

// Line ends do not count in an item's text: a file whose line ends another
// program changed keeps its ids.
QByteArray withoutCarriageReturns(QByteArray text) {
    text.removeIf([](char c) { return c == '\r'; });
    return text;
}

// A version 5 UUID depends only on its name space and its bytes. The number after '#' keeps equal
// texts apart; changing the name space, the '#' or the counting would give derived items new ids.
QString derivedId(const QByteArray& text, int occurrence) {
    return QUuid::createUuidV5(derivedIdSpace, text + '#' + QByteArray::number(occurrence))
        .toString(QUuid::WithoutBraces);
}

// Holds the error by value and throws a copy at each access except entryId, so a listing can still
// identify the item.
class UnreadableItem final : public OutlookItem {
public:
    UnreadableItem(QString entryId, VbError error)
        : entryId_(std::move(entryId)), error_(std::move(error)) {}

    QString entryId() const override { return entryId_; }
    QVariant value(const QString&) const override { throw error_; }
    void setValue(const QString&, const QVariant&) override { throw error_; }
    void save() override { throw error_; }
    void display() override { throw error_; }

private:
    QString entryId_;
    VbError error_;
};
} // namespace

QString NewStoreUid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

std::vector<QString> StoreEntryIds(const std::vector<StoreItemText>& items) {
    std::vector<QString> ids;
    ids.reserve(items.size());
    QSet<QString> held;
    held.reserve(static_cast<qsizetype>(items.size()));
    // How often each text stood among the items counted so far: they are
    // counted only as far as an item whose id is derived.
    std::map<QByteArray, int> sameText;
    std::size_t counted = 0;
    const auto occurrenceOf = [&](std::size_t item) {
        int occurrence = 0;
        // Counting resumes where the last call stopped, so calls must come with rising positions.
        // Items that kept their UID are counted too: if the second of two equal texts repeats the
        // first's UID, its id is derived with occurrence 2.
        for (; counted <= item; ++counted)
            occurrence = ++sameText[withoutCarriageReturns(items[counted].text)];
        return occurrence;
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        const StoreItemText& item = items[i];
        const QString upperUid = item.uid.toUpper();
        // A UID of blanks alone counts as none. Comparing in upper case makes "ab-1" and "AB-1"
        // the same id, while the id given out keeps its spelling.
        const bool ownUid = !item.uid.trimmed().isEmpty() && !held.contains(upperUid);
        ids.push_back(ownUid ? item.uid
                             : derivedId(withoutCarriageReturns(item.text), occurrenceOf(i)));
        // Derived ids are held as well, so a later item whose UID equals one of them gets a
        // derived id instead of a duplicate.
        held.insert(ownUid ? upperUid : ids.back().toUpper());
    }
    return ids;
}

QString StoreTimestamp(const QDateTime& time) {
    // Converted before formatting, as the Z is only a literal: 12:00 at two hours ahead of UTC is
    // written as T100000Z.
    return time.toUTC().toString(QLatin1String(storeTimeFormat));
}

QDateTime ParseStoreTimestamp(const QString& text) {
    const QString trimmed = text.trimmed();
    if (const QDateTime time = storeFormTime(trimmed); time.isValid())
        return time;
    QDateTime time = QDateTime::fromString(trimmed, QLatin1String(storeTimeFormat));
    // The quoted Z tells the parser nothing about the zone, so the result is in local time.
    // setTimeZone keeps the clock reading and declares it UTC; a conversion would shift it.
    if (time.isValid())
        time.setTimeZone(QTimeZone::utc());
    return time;
}

void WriteStoreFile(const QString& path, const QByteArray& bytes) {
    if (const auto failure = WriteWholeFile(path, bytes))
        throw VbError(vberr::PermissionDenied, failure->message(), QStringLiteral("Outlook"));
}

void RaiseUnreadableStoreFile(const QString& path, const QString& item, const QString& reason) {
    throw VbError(unreadableStoreFileNumber,
                  QStringLiteral("The file %1 cannot be read (%2): %3")
                      .arg(QFileInfo(path).fileName(), item, reason),
                  QStringLiteral("Outlook"));
}

QString RestrictedMessageClass(const QString& filter) {
    // The whole filter must match, with blanks and letter case free:
    // "[messageclass]='IPM.Contact'" gives IPM.Contact. The class may be empty but cannot contain
    // a quote.
    static const QRegularExpression form(
        QStringLiteral(R"(^\s*\[MessageClass\]\s*=\s*'([^']*)'\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(filter);
    if (!match.hasMatch())
        throw VbError(vberr::InvalidProcedureCall,
                      QStringLiteral("Cannot parse condition: %1").arg(filter),
                      QStringLiteral("Outlook"));
    return match.captured(1);
}

std::shared_ptr<OutlookItem> UnreadableStoreItem(const QString& entryId, const VbError& error) {
    // Number and source are carried over unchanged, so IsUnreadableStoreFile still recognises the
    // error; only the description grows.
    return std::make_shared<UnreadableItem>(
        entryId, VbError(error.number(),
                         error.description() + QStringLiteral(". The file's other items are read."),
                         error.source()));
}

bool IsUnreadableStoreFile(const VbError& error) {
    return error.number() == unreadableStoreFileNumber;
}
