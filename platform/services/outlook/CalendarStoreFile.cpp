#include "platform/services/outlook/CalendarStoreFile.h"

std::shared_ptr<OutlookFolder> OpenCalendarStoreFile(const QString&, const QString&,
                                                     CalendarItemKind) {
    return nullptr; // the calendar files come with their reader
}
