// The store's calendar files as the Outlook calendar and tasks previews read
// them: 5,000 appointments in a zone the file defines, half of them without
// a UID, and 5,000 tasks.

#include "platform/services/outlook/CalendarStoreFile.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int benchCalendarItems = 5000;

// Builds the whole file in memory, with the line ends of the iCalendar format. The zone comes
// before the items and carries both a standard and a daylight rule, so a start in summer and one
// in winter have different offsets. The kind decides whether events or tasks follow.
QByteArray benchCalendar(CalendarItemKind kind) {
    QByteArray bytes = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"
                       "BEGIN:VTIMEZONE\r\nTZID:Bench Zone\r\n"
                       "BEGIN:STANDARD\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\n"
                       "DTSTART:19701025T030000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\n"
                       "END:STANDARD\r\n"
                       "BEGIN:DAYLIGHT\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\n"
                       "DTSTART:19700329T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\n"
                       "END:DAYLIGHT\r\nEND:VTIMEZONE\r\n";
    for (int i = 0; i < benchCalendarItems; ++i) {
        // The remainder of 28 keeps the date valid and the hour runs from 10 to 19: item 45 gives
        // 20200101 + 17 and T1, 5, 0000, so 20200118T150000.
        const QByteArray day =
            QByteArray::number(20200101 + (i % 28)) + "T1" + QByteArray::number(i % 10) + "0000";
        // Odd appointments get a UID and even ones none: item 7 has item-7, item 8 has no such
        // line. Each start names the zone defined above. Tasks all have a UID, a priority from 0
        // to 9 and a due date without a time, which is the first eight characters of day.
        if (kind == CalendarItemKind::Appointment)
            bytes += "BEGIN:VEVENT\r\n" +
                     (i % 2 ? "UID:item-" + QByteArray::number(i) + "\r\n" : QByteArray()) +
                     "DTSTAMP:20200101T000000Z\r\nDTSTART;TZID=Bench Zone:" + day +
                     "\r\nDURATION:PT1H\r\nSUMMARY:Appointment " + QByteArray::number(i) +
                     "\r\nLOCATION:Room " + QByteArray::number(i % 7) + "\r\nEND:VEVENT\r\n";
        else
            bytes += "BEGIN:VTODO\r\nUID:task-" + QByteArray::number(i) +
                     "\r\nDTSTAMP:20200101T000000Z\r\nSUMMARY:Task " + QByteArray::number(i) +
                     "\r\nPRIORITY:" + QByteArray::number(i % 10) +
                     "\r\nDUE;VALUE=DATE:" + day.left(8) + "\r\nEND:VTODO\r\n";
    }
    return bytes + "END:VCALENDAR\r\n";
}

// The bytes are made before the loop, so the time is that of reading them and not of building them
// or of a disk. DoNotOptimize keeps the compiler from dropping a result nobody uses.
void BM_ReadStoreCalendar(benchmark::State& state) {
    const QByteArray bytes = benchCalendar(CalendarItemKind::Appointment);
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadCalendarStoreBytes(bytes, QStringLiteral("Calendar.ics"),
                                                        CalendarItemKind::Appointment));
}
BENCHMARK(BM_ReadStoreCalendar)->Unit(benchmark::kMillisecond)->Iterations(5);

// Same measure over tasks, which name no zone although the file still defines one.
void BM_ReadStoreTasks(benchmark::State& state) {
    const QByteArray bytes = benchCalendar(CalendarItemKind::Task);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ReadCalendarStoreBytes(bytes, QStringLiteral("Tasks.ics"), CalendarItemKind::Task));
}
BENCHMARK(BM_ReadStoreTasks)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
