#pragma once

#include "platform/services/OutlookSession.h"
#include "platform/vb/VbError.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <optional>
#include <vector>

// What a calendar file of the store holds as Outlook items.
enum class CalendarItemKind {
    Appointment, // Calendar.ics: its VEVENTs
    Task,        // Tasks.ics: its VTODOs
};

// A calendar file of the store as an Outlook folder named folderName. The
// file is read, never written, when the folder's items are asked for. A
// missing file or one that cannot be read as a whole raises
// RaiseUnreadableStoreFile's error; an item that cannot be read stands in
// its place as UnreadableStoreItem. The suite takes calendar items and
// tasks in and never writes them.
std::shared_ptr<OutlookFolder>
OpenCalendarStoreFile(const QString& filePath, const QString& folderName, CalendarItemKind kind);

// An item of a calendar file as the store gives it: a map of its
// properties, their names in capitals: ENTRYID, MESSAGECLASS, SUBJECT,
// BODY, CATEGORIES, CREATIONTIME, LASTMODIFICATIONTIME and, for
// appointments, START, END, ALLDAYEVENT, DURATION (minutes), LOCATION,
// ISRECURRING; for tasks, STARTDATE, DUEDATE, IMPORTANCE, COMPLETE,
// DATECOMPLETED. Times are local; a time the item lacks is outlookNoDate().
// An item that cannot be read holds its ENTRYID alone and the error that
// names it.
struct CalendarFileItem {
    QVariantMap values;
    std::optional<VbError> damage;
};

// Reads the bytes of the calendar file at path (named in errors only): its
// items in the file's order, an item inside another one of its own. A
// recurring item is listed once, by its first occurrence; the changed
// occurrences it has are not items. Each line's text is UTF-8 where its
// bytes are, else Windows-1252. Raises RaiseUnreadableStoreFile's error,
// naming the line or the calendar and the reason, when the bytes are not an
// iCalendar file that libical reads whole.
std::vector<CalendarFileItem> ReadCalendarStoreBytes(const QByteArray& bytes, const QString& path,
                                                     CalendarItemKind kind);
