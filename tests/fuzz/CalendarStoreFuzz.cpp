// The reading of the store's calendar files: any bytes read without
// crashing or hanging, as appointments and as tasks. What is read has an
// entry id for every item, and the bytes with the UIDs it inserted read
// again as the same items, needing no more.
#include "platform/services/outlook/CalendarStoreFile.h"
#include "platform/vb/VbError.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

void checkCalendar(const QByteArray& input, CalendarItemKind kind) {
    CalendarFileContents first;
    try {
        first = ReadCalendarStoreBytes(input, QStringLiteral("Calendar.ics"), kind);
    } catch (const VbError&) {
        return; // named as unreadable: nothing more is promised
    }
    for (const QVariantMap& item : first.items) {
        if (item.value(QStringLiteral("ENTRYID")).toString().isEmpty())
            fuzzFailure("every item read has an entry id");
    }
    if (first.gainedUids == (first.bytes == input))
        fuzzFailure("the bytes change exactly when UIDs are inserted");
    CalendarFileContents again;
    try {
        again = ReadCalendarStoreBytes(first.bytes, QStringLiteral("Calendar.ics"), kind);
    } catch (const VbError&) {
        fuzzFailure("the file with its new UIDs reads again");
    }
    if (again.gainedUids || again.items != first.items)
        fuzzFailure("the file with its new UIDs reads as the same items");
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
