#include "platform/services/outlook/CalendarStoreFile.h"

#include "platform/vb/VbError.h"
#include "tests/support/Doubles.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <libical/ical.h>

#include <gtest/gtest.h>

namespace {

QByteArray calendarFixture(const QString& name) {
    QFile file(qEnvironmentVariable("VELMO_SOURCE_DIR") +
               "/tests/platform/services/outlook/fixtures/" + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QDateTime local(int y, int m, int d, int hour = 0, int minute = 0) {
    return {QDate(y, m, d), QTime(hour, minute)};
}

QDateTime utcAsLocal(int y, int m, int d, int hour, int minute = 0) {
    return QDateTime(QDate(y, m, d), QTime(hour, minute), QTimeZone::utc()).toLocalTime();
}

QDateTime noDate() {
    return local(4501, 1, 1);
}

class CalendarStoreFileTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) const {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    QByteArray bytesOf(const QString& name) const {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    std::vector<std::shared_ptr<OutlookItem>> itemsOf(const QByteArray& bytes,
                                                      CalendarItemKind kind) const {
        const QString name = kind == CalendarItemKind::Task ? "Tasks.ics" : "Calendar.ics";
        return OpenCalendarStoreFile(write(name, bytes), "Calendar", kind)->items();
    }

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
        EXPECT_EQ(item.value("START").toDateTime(), expected[i].start) << i;
        EXPECT_EQ(item.value("end").toDateTime(), expected[i].end) << i;
        EXPECT_EQ(item.value("AllDayEvent").toBool(), expected[i].allDay) << i;
        EXPECT_EQ(item.value("Duration").toLongLong(), expected[i].minutes) << i;
        EXPECT_EQ(item.value("IsRecurring").toBool(), expected[i].recurring) << i;
        EXPECT_EQ(item.value("MessageClass").toString(), "IPM.Appointment");
    }
    const OutlookItem& dentist = *items[1];
    EXPECT_EQ(dentist.entryId(), "dentist@velmo.test");
    EXPECT_EQ(dentist.value("EntryID").toString(), "dentist@velmo.test");
    EXPECT_EQ(dentist.value("Location").toString(), "High Street 4, Springfield");
    EXPECT_EQ(dentist.value("Body").toString(),
              "Check-up and clean.\nBring the insurance card; ask about the bill from last year, "
              "which was too high.");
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
    EXPECT_EQ(values(items, "DueDate"), QVariantList({local(2026, 4, 1), noDate(), noDate(),
                                                      noDate(), local(2026, 4, 7), noDate()}));
    EXPECT_EQ(items[4]->value("StartDate").toDateTime(), local(2026, 4, 5));
    EXPECT_EQ(items[0]->value("StartDate").toDateTime(), noDate());
    EXPECT_EQ(items[2]->value("DateCompleted").toDateTime(), utcAsLocal(2026, 3, 1, 12));
    EXPECT_EQ(items[4]->value("Body").toString(), "The ones on the balcony");
    EXPECT_EQ(items[0]->value("MessageClass").toString(), "IPM.Task");
}

// A zone the file does not define is found by its IANA or Windows name, or
// by libical's prefixed form; a name nobody knows leaves the time floating.
// Lines of properties nobody knows are passed over, as calendar programs do.
TEST_F(CalendarStoreFileTest, FindsZonesByNameAndPassesOverUnknownLines) {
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

// An item without UID gains one as an inserted line; every other byte stays,
// libical reads the file as before, and the ids hold from then on.
TEST_F(CalendarStoreFileTest, AnItemWithoutUidGainsOneLineAndKeepsItFromThenOn) {
    for (const char* name : {"Calendar.ics", "Tasks.ics"}) {
        const CalendarItemKind kind =
            QString(name) == "Tasks.ics" ? CalendarItemKind::Task : CalendarItemKind::Appointment;
        const QByteArray original = calendarFixture(name);
        const auto first = itemsOf(original, kind);
        const QByteArray rewritten = bytesOf(name);
        const QByteArray eol = kind == CalendarItemKind::Task ? "\n" : "\r\n";
        ASSERT_EQ(rewritten.size(), original.size() + 40 + eol.size()) << name;
        qsizetype at = 0;
        while (rewritten[at] == original[at])
            ++at;
        const QByteArray inserted = rewritten.mid(at, rewritten.size() - original.size());
        EXPECT_TRUE(inserted.startsWith("UID:") && inserted.endsWith(eol)) << inserted.data();
        EXPECT_EQ(QByteArray(rewritten).remove(at, inserted.size()), original) << name;
        const QByteArray begin = kind == CalendarItemKind::Task ? "BEGIN:VTODO" : "BEGIN:VEVENT";
        EXPECT_TRUE(rewritten.left(at).endsWith(QByteArray(begin + eol)));

        const auto again = OpenCalendarStoreFile(dir.filePath(name), "x", kind)->items();
        EXPECT_EQ(bytesOf(name), rewritten) << name;
        ASSERT_EQ(again.size(), first.size());
        for (std::size_t i = 0; i < first.size(); ++i) {
            EXPECT_FALSE(first[i]->entryId().isEmpty());
            EXPECT_EQ(again[i]->entryId(), first[i]->entryId());
        }

        // libical itself reads our file: every item has its UID.
        icalcomponent* root = icalparser_parse_string(rewritten.constData());
        ASSERT_NE(root, nullptr);
        const icalcomponent_kind itemKind =
            kind == CalendarItemKind::Task ? ICAL_VTODO_COMPONENT : ICAL_VEVENT_COMPONENT;
        int items = 0;
        for (icalcomponent* c = icalcomponent_get_first_component(root, itemKind); c;
             c = icalcomponent_get_next_component(root, itemKind), ++items)
            EXPECT_NE(QString(icalcomponent_get_uid(c)), QString());
        EXPECT_EQ(items, kind == CalendarItemKind::Task ? 6 : 9);
        EXPECT_EQ(icalcomponent_count_errors(root), 0);
        icalcomponent_free(root);
    }
}

// A damaged file: one error naming the file, the item and the reason; no
// item listed; the file left as it was, even where an item lacks its UID.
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
        {head + "BEGIN:VEVENT\r\nSUMMARY:Dentist\r\nDTSTART:2026-13-45\r\nEND:VEVENT\r\n" + lunch +
             "END:VCALENDAR\r\n",
         "item 1 \"Dentist\"", "DTSTART \"20261345\" is not a date"},
        {head + lunch + "BEGIN:VEVENT\r\nSUMMARY:Gym\r\nDTSTART:soon\r\nEND:VEVENT\r\n" +
             "END:VCALENDAR\r\n",
         "item 2 \"Gym\"", "DTSTART"},
        {head +
             "BEGIN:VEVENT\r\nSUMMARY:Gym\r\nDTSTART:20260230\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
         "item 1 \"Gym\"", "is not a date"},
        {head + "BEGIN:VEVENT\r\nSUMMARY:Gym\r\nDTSTART:20260201\r\nDURATION:P99999999W\r\n"
                "END:VEVENT\r\nEND:VCALENDAR\r\n",
         "item 1 \"Gym\"", "ends beyond the calendar"},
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
            ADD_FAILURE() << "read: " << c.reason;
        } catch (const VbError& error) {
            EXPECT_EQ(error.number(), 440);
            EXPECT_TRUE(error.description().startsWith(
                QString("The file Calendar.ics cannot be read (%1): ").arg(c.item)))
                << error.description().left(200).toStdString();
            EXPECT_TRUE(error.description().contains(c.reason))
                << error.description().left(200).toStdString();
        }
        EXPECT_EQ(bytesOf("Calendar.ics"), c.bytes) << c.reason;
    }
}

TEST_F(CalendarStoreFileTest, TheFolderAnswersAsOutlookDoes) {
    RecordingLauncher launcher;
    const QString path = write("Calendar.ics", calendarFixture("Calendar.ics"));
    const auto folder = OpenCalendarStoreFile(path, "Calendar", CalendarItemKind::Appointment);
    EXPECT_EQ(folder->name(), "Calendar");
    EXPECT_TRUE(folder->folders().empty());
    EXPECT_EQ(folder->restrictItems("[MessageClass] = 'IPM.Appointment'").size(), 8u);
    EXPECT_TRUE(folder->restrictItems("[MessageClass] = 'IPM.Contact'").empty());
    EXPECT_THROW(folder->restrictItems("[Subject] = 'x'"), VbError);

    const auto item = folder->items().front();
    EXPECT_THROW(item->value("Birthday"), VbError);
    EXPECT_THROW(item->setValue("Subject", "x"), VbError);
    EXPECT_THROW(item->save(), VbError);
    folder->display();
    item->display();
    ASSERT_EQ(launcher.opened.size(), 2u);
    EXPECT_EQ(launcher.opened[0].toLocalFile(), path);

    // A damaged calendar stands in the way of none but its own items.
    write("Calendar.ics", "BEGIN:VCALENDAR\r\n");
    EXPECT_TRUE(folder->restrictItems("[MessageClass] = 'IPM.Contact'").empty());
    EXPECT_THROW(folder->items(), VbError);

    // A file not there yet, or without items, is an empty folder.
    EXPECT_TRUE(OpenCalendarStoreFile(dir.filePath("none.ics"), "x", CalendarItemKind::Task)
                    ->items()
                    .empty());
    EXPECT_TRUE(itemsOf("", CalendarItemKind::Task).empty());
    EXPECT_TRUE(itemsOf("BEGIN:VCALENDAR\nEND:VCALENDAR\n", CalendarItemKind::Task).empty());
}

} // namespace
