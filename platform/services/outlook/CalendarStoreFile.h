#pragma once

#include "platform/services/OutlookSession.h"

#include <QByteArray>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <vector>

// What a calendar file of the store holds as Outlook items.
enum class CalendarItemKind {
    Appointment, // Calendar.ics: its VEVENTs
    Task,        // Tasks.ics: its VTODOs
};

// A calendar file of the store as an Outlook folder named folderName. The
// file is read when the folder's items are asked for; a file that cannot be
// read raises RaiseUnreadableStoreFile's error. A missing file is an empty
// folder. Its items are read only: the suite takes calendar items and tasks
// in and never writes them.
std::shared_ptr<OutlookFolder>
OpenCalendarStoreFile(const QString& filePath, const QString& folderName, CalendarItemKind kind);

// The items of a calendar file as the store gives them.
struct CalendarFileContents {
    // The file's bytes with a UID line inserted into each item that lacked
    // one; every other byte as read.
    QByteArray bytes;
    bool gainedUids = false;
    // One map per item in the file's order, its property names in capitals:
    // ENTRYID, MESSAGECLASS, SUBJECT, BODY, CATEGORIES, CREATIONTIME,
    // LASTMODIFICATIONTIME and, for appointments, START, END, ALLDAYEVENT,
    // DURATION (minutes), LOCATION, ISRECURRING; for tasks, STARTDATE,
    // DUEDATE, IMPORTANCE, COMPLETE, DATECOMPLETED. Times are local; a time
    // the item lacks is outlookNoDate(). A recurring item is listed once, by
    // its first occurrence; the changed occurrences it has are not items.
    std::vector<QVariantMap> items;
};

// Reads the bytes of the calendar file at path (named in errors only).
// Raises RaiseUnreadableStoreFile's error, naming the item and the reason,
// when the bytes are not an iCalendar file that libical reads whole.
CalendarFileContents ReadCalendarStoreBytes(const QByteArray& bytes, const QString& path,
                                            CalendarItemKind kind);
