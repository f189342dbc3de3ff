/*
 * Reads iCalendar files as Outlook-like folders and checks the items, the errors and that the
 * files stay untouched. Most tests go through itemsOf(), which writes the bytes to a temporary
 * Calendar.ics or Tasks.ics, opens it with OpenCalendarStoreFile() and returns the items; values
 * are then asked for by property name. Damage has two levels: a broken file makes items() throw,
 * while a broken item is listed and throws only when its value is read. bytesOf() compares the
 * file on disk with what was written.
 */
#include "platform/services/outlook/CalendarStoreFile.h"

#include "platform/services/outlook/StoreFile.h"
#include "platform/vb/VbError.h"
#include "tests/support/Doubles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

// A fixture that cannot be opened gives no bytes. An empty file reads as an empty folder, so the
// mistake shows up as a wrong number of items.
QByteArray calendarFixture(const QString& name) {
    QFile file(qEnvironmentVariable("VELMO_SOURCE_DIR") +
               "/tests/platform/services/outlook/fixtures/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QDateTime local(int y, int m, int d, int hour = 0, int minute = 0) {
    return {QDate(y, m, d), QTime(hour, minute)};
}

// The expected time is given in UTC and turned into the machine's own zone, so the tests hold
// wherever they run.
QDateTime utcAsLocal(int y, int m, int d, int hour, int minute = 0) {
    return QDateTime(QDate(y, m, d), QTime(hour, minute), QTimeZone::utc()).toLocalTime();
}

// The first of January 4501 is the date that Outlook uses for "none", and the store gives it for
// dates a task does not have.
QDateTime noDate() {
    return local(4501, 1, 1);
}

class CalendarStoreFileTest : public ::testing::Test {
protected:
    // An existing file is replaced. The bytes are on disk when this returns, since the QFile
    // closes as it goes out of scope, and the result is the full path.
    QString write(const QString& name, const QByteArray& bytes) const {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // The marker for a missing file keeps it apart from an empty one, so a deleted file cannot
    // pass as unchanged.
    QByteArray bytesOf(const QString& name) const {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // The folder object is gone when this returns, so the items have to be usable without it.
    // Calling it again with the same kind overwrites the earlier file.
    std::vector<std::shared_ptr<OutlookItem>> itemsOf(const QByteArray& bytes,
                                                      CalendarItemKind kind) const {
        const QString name = kind == CalendarItemKind::Task ? "Tasks.ics" : "Calendar.ics";
        return OpenCalendarStoreFile(write(name, bytes), "Calendar", kind)->items();
    }

    // Reads one property from the items in their listed order, so a single comparison covers both
    // the values and the order.
    static QVariantList values(const std::vector<std::shared_ptr<OutlookItem>>& items,
                               const QString& name) {
        QVariantList result;
        for (const auto& item : items)
            result << item->value(name);
        return result;
    }

    QTemporaryDir dir;
};

TEST_F(CalendarStoreFileTest, ReadsAppointmentsInLocalTimeEachSeriesOnce) {
    const auto items = itemsOf(calendarFixture("Calendar.ics"), CalendarItemKind::Appointment);
    ASSERT_EQ(items.size(), 8u); // the moved lunch belongs to its series
    EXPECT_EQ(
        values(items, "Subject"),
        QVariantList({"Christmas Day", "Dentist", "Call New York", "Berlin concert", "Team lunch",
                      "Holiday at the lake", "Alex Brown's Birthday", "Conference"}));
    // The rows follow the order of the subjects above. The end of an all-day event is the day
    // after its last: 3 March to 6 March is three days, or 4320 minutes. The last row runs from
    // 12:30 to 14:30 on the next day, which is 26 hours, or 1560 minutes.
    const struct {
        QDateTime start, end;
        bool allDay;
        qint64 minutes;
        bool recurring;
    } expected[] = {
        {local(2026, 12, 25), local(2026, 12, 26), true, 1440, false},
        {local(2026, 6, 14, 9), local(2026, 6, 14, 9, 45), false, 45, false},           // DURATION
        {utcAsLocal(2026, 3, 1, 15), utcAsLocal(2026, 3, 1, 16, 30), false, 90, false}, // file zone
        {utcAsLocal(2026, 7, 1, 16), utcAsLocal(2026, 7, 1, 17), false, 60, false}, // named zone
        {utcAsLocal(2026, 3, 2, 12), utcAsLocal(2026, 3, 2, 13), false, 60, true},  // UTC, RRULE
        {local(2026, 3, 3), local(2026, 3, 6), true, 3 * 1440, false},
        {local(2026, 5, 1), local(2026, 5, 2), true, 1440, true},
        {utcAsLocal(2026, 3, 20, 12, 30), utcAsLocal(2026, 3, 21, 14, 30), false, 1560, false},
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        const OutlookItem& item = *items[i];
        // The names are asked for as "START" and "end" on purpose: the letter case of a property
        // name does not matter.
        EXPECT_EQ(item.value("START").toDateTime(), expected[i].start) << i;
        EXPECT_EQ(item.value("end").toDateTime(), expected[i].end) << i;
        EXPECT_EQ(item.value("AllDayEvent").toBool(), expected[i].allDay) << i;
        EXPECT_EQ(item.value("Duration").toLongLong(), expected[i].minutes) << i;
        EXPECT_EQ(item.value("IsRecurring").toBool(), expected[i].recurring) << i;
        EXPECT_EQ(item.value("MessageClass").toString(), "IPM.Appointment");
    }
    const OutlookItem& dentist = *items[1];
    // The UID of the file serves as the id unchanged, and the EntryID property gives the same
    // text.
    EXPECT_EQ(dentist.entryId(), "dentist@velmo.test");
    EXPECT_EQ(dentist.value("EntryID").toString(), "dentist@velmo.test");
    EXPECT_EQ(dentist.value("Location").toString(), "High Street 4, Springfield");
    EXPECT_EQ(dentist.value("Body").toString(),
              "Check-up and clean.\nBring the insurance card; ask about the bill from last year, "
              "which was too high.");
    // Several categories come back as one text, joined by a comma and a blank.
    EXPECT_EQ(dentist.value("Categories").toString(), "Health, Family");
    EXPECT_EQ(dentist.value("LastModificationTime").toDateTime(), utcAsLocal(2026, 2, 10, 10, 15));
    EXPECT_EQ(dentist.value("CreationTime").toDateTime(), utcAsLocal(2026, 1, 5, 9));
    // Without LAST-MODIFIED the item's stamp stands in.
    EXPECT_EQ(items[0]->value("LastModificationTime").toDateTime(), utcAsLocal(2026, 1, 1, 8));
}

TEST_F(CalendarStoreFileTest, ReadsTasksWithImportanceAndCompletion) {
    const auto items = itemsOf(calendarFixture("Tasks.ics"), CalendarItemKind::Task);
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(values(items, "Subject"),
              QVariantList({"Pay rates", "Call Sam", "Tidy shed", "Renew licence",
                            "Water the plants", "Dana's party"}));
    // PRIORITY 1 to 4 high, 5 or none normal, 6 to 9 low.
    EXPECT_EQ(values(items, "Importance"), QVariantList({1, 2, 2, 3, 1, 3}));
    // STATUS:COMPLETED or a COMPLETED date.
    EXPECT_EQ(values(items, "complete"), QVariantList({false, true, true, false, false, false}));
    // A task without a due date answers with noDate() and not with an invalid date, so callers can
    // compare dates without a special case.
    EXPECT_EQ(values(items, "DueDate"), QVariantList({local(2026, 4, 1), noDate(), noDate(),
                                                      noDate(), local(2026, 4, 7), noDate()}));
    EXPECT_EQ(items[4]->value("StartDate").toDateTime(), local(2026, 4, 5));
    EXPECT_EQ(items[0]->value("StartDate").toDateTime(), noDate());
    EXPECT_EQ(items[2]->value("DateCompleted").toDateTime(), utcAsLocal(2026, 3, 1, 12));
    EXPECT_EQ(items[4]->value("Body").toString(), "The ones on the balcony");
    EXPECT_EQ(items[0]->value("MessageClass").toString(), "IPM.Task");
}

// A property with an empty value, as desktop calendars write it, is an empty
// text, also with parameters or a colon in a quoted parameter; the item is
// read whole.
TEST_F(CalendarStoreFileTest, AnEmptyPropertyIsAnEmptyValue) {
    // The second item has a quoted colon before the one that ends the parameters, and an empty
    // RECURRENCE-ID, which must not make it pass for a moved occurrence and drop out of the list.
    const struct {
        CalendarItemKind kind;
        QByteArray item;
    } cases[] = {
        {CalendarItemKind::Appointment,
         "BEGIN:VEVENT\r\nUID:a\r\nDTSTART:20260301T120000\r\nSUMMARY:\r\nLOCATION:\r\n"
         "DESCRIPTION;LANGUAGE=en:\r\nCATEGORIES:\r\nEND:VEVENT\r\n"},
        {CalendarItemKind::Appointment,
         "BEGIN:VEVENT\r\nUID:b\r\nDTSTART:20260301T120000\r\nSUMMARY;ALTREP=\"cid:x\":\r\n"
         "LOCATION;X-NOTE=\"a:b\":\r\nDESCRIPTION:\r\nRECURRENCE-ID:\r\nEND:VEVENT\r\n"},
        {CalendarItemKind::Task,
         "BEGIN:VTODO\r\nUID:t\r\nSUMMARY:\r\nDESCRIPTION:\r\nCATEGORIES:\r\nEND:VTODO\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item.toStdString());
        const auto items =
            itemsOf("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + c.item + "END:VCALENDAR\r\n", c.kind);
        ASSERT_EQ(items.size(), 1u);
        // Reading a value may throw. Caught here, the error is reported with its description and
        // the remaining cases still run.
        try {
            EXPECT_EQ(items[0]->value("Subject").toString(), "");
            EXPECT_EQ(items[0]->value("Body").toString(), "");
            EXPECT_EQ(items[0]->value("Categories").toString(), "");
            if (c.kind == CalendarItemKind::Appointment) {
                EXPECT_EQ(items[0]->value("Location").toString(), "");
                EXPECT_EQ(items[0]->value("Start").toDateTime(), local(2026, 3, 1, 12));
            } else {
                // Without a PRIORITY line the importance is 2, the normal one.
                EXPECT_EQ(items[0]->value("Importance").toInt(), 2);
            }
        } catch (const VbError& error) {
            ADD_FAILURE() << error.description().toStdString();
        }
    }
}

// A zone the file does not define is found by its IANA or Windows name, or
// by libical's prefixed form; a name nobody knows leaves the time floating.
// Lines of properties nobody knows are passed over, as calendar programs do.
TEST_F(CalendarStoreFileTest, FindsZonesByNameAndPassesOverUnknownLines) {
    // Berlin is one hour ahead of UTC in January, so 10:00 there is 9:00 UTC in the first three
    // rows. The unknown name leaves 10:00 as local time on whatever machine reads it.
    const struct {
        const char* tzid;
        QDateTime start;
    } cases[] = {
        {"Europe/Berlin", utcAsLocal(2026, 1, 15, 9)},
        {"W. Europe Standard Time", utcAsLocal(2026, 1, 15, 9)},
        {"/freeassociation.sourceforge.net/Europe/Berlin", utcAsLocal(2026, 1, 15, 9)},
        {"Nowhere Special", local(2026, 1, 15, 10)},
    };
    for (const auto& c : cases) {
        // The item also carries a COLOR line and a FOO line with a parameter, and neither may keep
        // it from being read.
        const auto items = itemsOf(QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:1\r\n"
                                              "DTSTART;TZID=\"") +
                                       c.tzid +
                                       "\":20260115T100000\r\nCOLOR:red\r\nFOO;BAR=1:baz\r\n"
                                       "END:VEVENT\r\nEND:VCALENDAR\r\n",
                                   CalendarItemKind::Appointment);
        ASSERT_EQ(items.size(), 1u) << c.tzid;
        EXPECT_EQ(items[0]->value("Start").toDateTime(), c.start) << c.tzid;
    }
}

// Reading writes nothing: an item without UID has an id derived from its
// text and place, the same at every reading and when another program
// changed the file's line ends; no two items share one.
TEST_F(CalendarStoreFileTest, ReadingWritesNothingAndEveryItemHasAStableIdOfItsOwn) {
    for (const char* name : {"Calendar.ics", "Tasks.ics"}) {
        const CalendarItemKind kind =
            QString(name) == "Tasks.ics" ? CalendarItemKind::Task : CalendarItemKind::Appointment;
        const QByteArray original = calendarFixture(name);
        const auto first = itemsOf(original, kind);
        EXPECT_EQ(bytesOf(name), original) << name;
        // The same file is opened under another folder name, which shows that the ids do not
        // depend on that name.
        const auto again = OpenCalendarStoreFile(dir.filePath(name), "x", kind)->items();
        EXPECT_EQ(bytesOf(name), original) << name;
        // This comes after the comparisons of the bytes, because itemsOf() writes the changed text
        // over the same file.
        QByteArray otherLineEnds = original;
        otherLineEnds.replace("\r\n", "\n");
        const auto changed = itemsOf(otherLineEnds, kind);
        // The sizes have to agree before the loop uses one index for all three lists.
        ASSERT_EQ(again.size(), first.size());
        ASSERT_EQ(changed.size(), first.size());
        // A set drops duplicates, so its size equals the number of items only if no two ids are
        // the same.
        QSet<QString> ids;
        for (std::size_t i = 0; i < first.size(); ++i) {
            EXPECT_FALSE(first[i]->entryId().isEmpty());
            EXPECT_EQ(again[i]->entryId(), first[i]->entryId());
            EXPECT_EQ(changed[i]->entryId(), first[i]->entryId());
            ids.insert(first[i]->entryId());
        }
        EXPECT_EQ(ids.size(), qsizetype(first.size())) << name;
    }
    // The fixture's conference has no UID: its id has the form of one.
    const auto items = itemsOf(calendarFixture("Calendar.ics"), CalendarItemKind::Appointment);
    // QUuid gives a null id for a text that is not a UUID, so this tests the form without fixing
    // the value.
    EXPECT_FALSE(QUuid::fromString(items.back()->entryId()).isNull())
        << items.back()->entryId().toStdString();
}

// What a calendar from another program holds is listed whole: text in
// UTF-8 or in Windows-1252 (Latin-1 is part of it), line by line, never a
// replacement character; two items of one UID both, the second under an id
// of its own; an item inside another one as an item of its own.
TEST_F(CalendarStoreFileTest, ListsEveryItemWhateverItsTextsEncodingOrPlace) {
    const QByteArray head = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
    const QByteArray tail = "END:VCALENDAR\r\n";
    // An empty uid leaves the UID line out. The text in inside goes before END:VEVENT, so a whole
    // component can be nested there.
    const auto event = [](const QByteArray& uid, const QByteArray& summary,
                          const QByteArray& inside = {}) -> QByteArray {
        return "BEGIN:VEVENT\r\n" + (uid.isEmpty() ? QByteArray() : "UID:" + uid + "\r\n") +
               "DTSTART:20260301T120000\r\nSUMMARY:" + summary + "\r\n" + inside + "END:VEVENT\r\n";
    };
    // A line that is not valid UTF-8 is read as Windows-1252: the lone byte E9 is é, and so is the
    // pair C3 A9. In the folded row the pair is split by the line break and the blank, so the
    // lines have to be joined as bytes before they are decoded.
    const struct {
        const char* name;
        QByteArray bytes;
        CalendarItemKind kind;
        QStringList subjects;
        // "same" and "SAME" count as one UID, so the second item gets a derived id although the
        // letters differ.
        QStringList ids; // "*" for an id the store derives
    } cases[] = {
        {"Latin-1",
         head + event("a", "Caf\xE9 meeting") + tail,
         CalendarItemKind::Appointment,
         {"Café meeting"},
         {"a"}},
        {"UTF-8",
         head + event("a", "Caf\xC3\xA9 meeting") + tail,
         CalendarItemKind::Appointment,
         {"Café meeting"},
         {"a"}},
        {"Windows-1252",
         head + event("a", "\x93Lunch\x94 \x80 5") + tail,
         CalendarItemKind::Appointment,
         {"“Lunch” € 5"},
         {"a"}},
        {"one line of each",
         head + event("a", "M\xC3\xBCller") + event("b", "M\xFCller") + tail,
         CalendarItemKind::Appointment,
         {"Müller", "Müller"},
         {"a", "b"}},
        {"UTF-8 folded inside a character",
         head + event("a", "Caf\xC3\r\n \xA9") + tail,
         CalendarItemKind::Appointment,
         {"Café"},
         {"a"}},
        {"one UID twice",
         head + event("same", "First") + event("SAME", "Second") + tail,
         CalendarItemKind::Appointment,
         {"First", "Second"},
         {"same", "*"}},
        {"an event inside an event",
         head + event("outer", "Outer", event("inner", "Inner")) + event("", "After") + tail,
         CalendarItemKind::Appointment,
         {"Outer", "Inner", "After"},
         {"outer", "inner", "*"}},
        {"a task inside an event",
         head +
             event("outer", "Outer",
                   "BEGIN:VTODO\r\nUID:t\r\nSUMMARY:Inner task\r\nEND:VTODO\r\n") +
             tail,
         CalendarItemKind::Task,
         {"Inner task"},
         {"t"}},
    };
    for (const auto& c : cases) {
        const auto items = itemsOf(c.bytes, c.kind);
        // Compared before the size is asserted, so a wrong count also shows which items were
        // found.
        EXPECT_EQ(values(items, "Subject"), QVariantList(c.subjects.begin(), c.subjects.end()))
            << c.name;
        ASSERT_EQ(items.size(), std::size_t(c.ids.size())) << c.name;
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (c.ids[int(i)] == "*")
                EXPECT_FALSE(QUuid::fromString(items[i]->entryId()).isNull()) << c.name;
            else
                EXPECT_EQ(items[i]->entryId(), c.ids[int(i)]) << c.name;
        }
        // The same choice of name as in itemsOf(), so this is the file that was just read.
        const QString name = c.kind == CalendarItemKind::Task ? "Tasks.ics" : "Calendar.ics";
        EXPECT_EQ(bytesOf(name), c.bytes) << c.name;
    }
}

// A damaged file: one error naming the file, the line and the reason; no
// item listed; the file left as it was.
TEST_F(CalendarStoreFileTest, AFileThatCannotBeReadIsNamedAndLeftAlone) {
    const QByteArray head = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
    const QByteArray lunch = "BEGIN:VEVENT\r\nSUMMARY:Lunch\r\nDTSTART:20260301T120000\r\n"
                             "END:VEVENT\r\n";
    const struct {
        QByteArray bytes;
        const char* item;
        const char* reason;
    } cases[] = {
        {head + lunch, "line 6", "the file ends before END:VCALENDAR"},
        {"\x89PNG\r\n\x1a\njunk", "line 1", "the line is not an iCalendar property"},
        {"Dear Sam,\nsee you at lunch.\n", "line 1", "the line is not an iCalendar property"},
        {"BEGIN:VCARD\r\nFN:Sam\r\nEND:VCARD\r\n", "line 1",
         "the file does not begin with BEGIN:VCALENDAR"},
        {head + lunch + "END:VTODO\r\nEND:VCALENDAR\r\n", "line 7",
         "END:VTODO closes no BEGIN:VTODO"},
        {head + lunch + "END:VCALENDAR\r\nSUMMARY:stray\r\n", "line 8",
         "the line stands outside BEGIN:VCALENDAR"},
        {head + "BEGIN:VEVENT\r\nDESCRIPTION:" + QByteArray(10 << 20, 'x') + "\r\n" +
             "END:VEVENT\r\nEND:VCALENDAR\r\n",
         "line 4", "the line is longer than 1048576 bytes"},
        {head + QByteArray("BEGIN:X-DEEP\r\n").repeated(100000), "line 34",
         "components nest deeper than 32"},
        {head + lunch + QByteArray("DESCRIPTION:a\0b\r\n", 17) + "END:VCALENDAR\r\n", "line 7",
         "NUL byte"},
    };
    for (const auto& c : cases) {
        const QString path = write("Calendar.ics", c.bytes);
        try {
            OpenCalendarStoreFile(path, "Calendar", CalendarItemKind::Appointment)->items();
            // Reached only when nothing was thrown: a broken file must give an error and not a
            // shorter list.
            ADD_FAILURE() << "read: " << c.reason;
        } catch (const VbError& error) {
            EXPECT_EQ(error.number(), 440);
            // The file is named without its folder, followed by the line in brackets.
            EXPECT_TRUE(error.description().startsWith(
                QString("The file Calendar.ics cannot be read (%1): ").arg(c.item)))
                << error.description().left(200).toStdString();
            // The description is cut to 200 characters in the failure output, because one of the
            // files holds a line of 10 MiB.
            EXPECT_TRUE(error.description().contains(c.reason))
                << error.description().left(200).toStdString();
        }
        EXPECT_EQ(bytesOf("Calendar.ics"), c.bytes) << c.reason;
    }
}

// An item that cannot be read stands in its place: the items before and
// after it are read, and reading it names the file, the item and why.
TEST_F(CalendarStoreFileTest, ADamagedItemIsNamedAndTheItemsAroundItAreRead) {
    // The damaged item always stands between lunch and gym, so the messages call it item 2.
    const QByteArray head = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
    const QByteArray lunch = "BEGIN:VEVENT\r\nUID:lunch\r\nSUMMARY:Lunch\r\n"
                             "DTSTART:20260301T120000\r\nEND:VEVENT\r\n";
    const QByteArray gym = "BEGIN:VEVENT\r\nUID:gym\r\nSUMMARY:Gym\r\nDTSTART:20260302\r\n"
                           "END:VEVENT\r\n";
    // The hyphens are gone from the first date when it is reported, and 20261345 fails on month
    // 13. The last row has the bytes C2 9D, which are valid UTF-8 for a control character, and it
    // is refused like the undefined byte 9D itself.
    const struct {
        QByteArray damaged;
        const char* named;
    } cases[] = {
        {"BEGIN:VEVENT\r\nSUMMARY:Dentist\r\nDTSTART:2026-13-45\r\nEND:VEVENT\r\n",
         "(item 2 \"Dentist\"): DTSTART \"20261345\" is not a date"},
        {"BEGIN:VEVENT\r\nSUMMARY:Gym\r\nDTSTART:soon\r\nEND:VEVENT\r\n",
         "(item 2 \"Gym\"): Can't parse as DATE-TIME value in DTSTART"},
        {"BEGIN:VEVENT\r\nSUMMARY:Gym\r\nDTSTART:20260230\r\nEND:VEVENT\r\n",
         "(item 2 \"Gym\"): DTSTART \"20260230\" is not a date"},
        {"BEGIN:VEVENT\r\nSUMMARY:Gym\r\nDTSTART:20260201\r\nDURATION:P99999999W\r\n"
         "END:VEVENT\r\n",
         "(item 2 \"Gym\"): DURATION \"P99999999W\" ends beyond the calendar"},
        // Bytes Windows-1252 leaves undefined, as the transfer files refuse them.
        {"BEGIN:VEVENT\r\nSUMMARY:Gym\r\nDTSTART:20260201\r\nLOCATION:Hall \x8F 2\r\n"
         "END:VEVENT\r\n",
         "(item 2 \"Gym\"): byte 0x8F has no character in Windows-1252"},
        {"BEGIN:VEVENT\r\nSUMMARY:Gym\r\nDTSTART:20260201\r\nDESCRIPTION:a\xC2\x9D b\r\n"
         "END:VEVENT\r\n",
         "(item 2 \"Gym\"): byte 0x9D has no character in Windows-1252"},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = head + lunch + c.damaged + gym + "END:VCALENDAR\r\n";
        const auto items = itemsOf(bytes, CalendarItemKind::Appointment);
        ASSERT_EQ(items.size(), 3u) << c.named;
        EXPECT_EQ(items[0]->value("Subject").toString(), "Lunch");
        EXPECT_EQ(items[2]->value("Subject").toString(), "Gym");
        // The damaged item still has an id, so it can be told apart from the others although its
        // values cannot be read.
        EXPECT_FALSE(items[1]->entryId().isEmpty());
        try {
            // Listing the items did not throw; the error waits in the item until one of its values
            // is asked for.
            items[1]->value("Subject");
            ADD_FAILURE() << "read: " << c.named;
        } catch (const VbError& error) {
            // Callers use this to tell unreadable data from other errors of the same type, such as
            // a property name that does not exist.
            EXPECT_TRUE(IsUnreadableStoreFile(error));
            EXPECT_TRUE(error.description().startsWith("The file Calendar.ics cannot be read " +
                                                       QString(c.named)))
                << error.description().toStdString();
            // The closing sentence tells the user that the damage is limited to this item, unlike
            // an error of the whole file.
            EXPECT_TRUE(error.description().endsWith("The file's other items are read."));
        }
        EXPECT_EQ(bytesOf("Calendar.ics"), bytes) << c.named;
    }
}

TEST_F(CalendarStoreFileTest, TheFolderAnswersAsOutlookDoes) {
    // Created before display() is called, so the addresses are recorded here.
    RecordingLauncher launcher;
    const QString path = write("Calendar.ics", calendarFixture("Calendar.ics"));
    const auto folder = OpenCalendarStoreFile(path, "Calendar", CalendarItemKind::Appointment);
    EXPECT_EQ(folder->name(), "Calendar");
    EXPECT_TRUE(folder->folders().empty());
    // A restriction by message class returns the whole folder or nothing. Here it gives the same
    // eight items that the fixture test counts; a restriction on another property is refused with
    // an error and does not come back as an empty result.
    EXPECT_EQ(folder->restrictItems("[MessageClass] = 'IPM.Appointment'").size(), 8u);
    EXPECT_TRUE(folder->restrictItems("[MessageClass] = 'IPM.Contact'").empty());
    EXPECT_THROW(folder->restrictItems("[Subject] = 'x'"), VbError);

    const auto item = folder->items().front();
    // A property that an appointment does not have is an error and not an empty value. Setting a
    // value and saving throw as well, since the store only reads.
    EXPECT_THROW(item->value("Birthday"), VbError);
    EXPECT_THROW(item->setValue("Subject", "x"), VbError);
    EXPECT_THROW(item->save(), VbError);
    folder->display();
    item->display();
    // The folder and the item are each handed to the launcher once, the folder as the address of
    // its file.
    ASSERT_EQ(launcher.opened.size(), 2u);
    EXPECT_EQ(launcher.opened[0].toLocalFile(), path);

    // A damaged calendar stands in the way of none but its own items.
    write("Calendar.ics", "BEGIN:VCALENDAR\r\n");
    // The folder object was opened while the file was whole. A search for another class still
    // answers with nothing, while items() notices the new content and throws.
    EXPECT_TRUE(folder->restrictItems("[MessageClass] = 'IPM.Contact'").empty());
    EXPECT_THROW(folder->items(), VbError);

    // A file without items is an empty folder; a missing file is named
    // with its folder, and stays missing.
    try {
        OpenCalendarStoreFile(dir.filePath("Tasks.ics"), "Tasks", CalendarItemKind::Task)->items();
        ADD_FAILURE() << "a missing file read";
    } catch (const VbError& error) {
        EXPECT_EQ(error.description(),
                  QString("The file Tasks.ics cannot be read (the file): there is no such file "
                          "in %1")
                      .arg(QDir::toNativeSeparators(dir.path())));
    }
    // Asking for the items of a missing file must not create it.
    EXPECT_FALSE(QFile::exists(dir.filePath("Tasks.ics")));
    // A file of no bytes counts as an empty folder, although other content without BEGIN:VCALENDAR
    // is refused. The calendar below it has plain \n line ends and no VERSION line, and it is
    // accepted too.
    EXPECT_TRUE(itemsOf("", CalendarItemKind::Task).empty());
    EXPECT_TRUE(itemsOf("BEGIN:VCALENDAR\nEND:VCALENDAR\n", CalendarItemKind::Task).empty());
}

} // namespace
