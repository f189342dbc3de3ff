// The reading of the store's calendar files: any bytes read without
// crashing or hanging, as appointments and as tasks. Every item read, also
// one that cannot be read, has an entry id of its own, and a second reading
// of the same bytes gives the same items and ids.
#include "platform/services/outlook/CalendarStoreFile.h"
#include "platform/vb/VbError.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QSet>

namespace {

std::optional<std::vector<CalendarFileItem>> read(const QByteArray& input, CalendarItemKind kind) {
    try {
        return ReadCalendarStoreBytes(input, QStringLiteral("Calendar.ics"), kind);
    } catch (const VbError& error) {
        if (!error.description().startsWith(
                QLatin1String("The file Calendar.ics cannot be read (")))
            fuzzFailure("a refusal names the file, the line or item and the reason");
        return std::nullopt; // named as unreadable: nothing more is promised
    }
}

void checkCalendar(const QByteArray& input, CalendarItemKind kind) {
    const auto first = read(input, kind);
    if (!first)
        return;
    QSet<QString> ids;
    for (const CalendarFileItem& item : *first) {
        const QString id = item.values.value(QStringLiteral("ENTRYID")).toString();
        if (id.isEmpty())
            fuzzFailure("every item read has an entry id");
        ids.insert(id.toUpper());
        if (item.damage && !item.damage->description().startsWith(
                               QLatin1String("The file Calendar.ics cannot be read (item ")))
            fuzzFailure("an item that cannot be read is named");
    }
    if (ids.size() != static_cast<qsizetype>(first->size()))
        fuzzFailure("no two items share an entry id");
    const auto again = read(input, kind);
    if (!again || again->size() != first->size())
        fuzzFailure("the same bytes read again");
    for (std::size_t i = 0; i < first->size(); ++i) {
        if ((*again)[i].values != (*first)[i].values)
            fuzzFailure("the same bytes read as the same items with the same ids");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    startFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input = fuzzBytes(data, size);
    checkCalendar(input, CalendarItemKind::Appointment);
    checkCalendar(input, CalendarItemKind::Task);
    return 0;
}
