#pragma once

#include "platform/services/OutlookSession.h"

#include <QString>

#include <memory>

// What a calendar file of the store holds as Outlook items.
enum class CalendarItemKind {
    Appointment, // Calendar.ics: its VEVENTs
    Task,        // Tasks.ics: its VTODOs
};

// A calendar file of the store as an Outlook folder named folderName. The
// file is read when the folder's items are asked for; a file that cannot be
// read raises RaiseUnreadableStoreFile's error.
std::shared_ptr<OutlookFolder>
OpenCalendarStoreFile(const QString& filePath, const QString& folderName, CalendarItemKind kind);
