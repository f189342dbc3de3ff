#pragma once

// The calendar window's two printable pages, written in the program folder
// and opened in the web browser: the blank month page CALENDAR.HTML and the
// list page CALENDARLIST.HTML with the month's reminders.

#include <QString>

// What the pages show: the month on view, its picture and the size at which
// the window fitted that picture, and the list page's choices.
struct CalendarPageRequest {
    int year = 0;
    int month = 0;
    QString pictureFile;
    double fittedWidth = 0;
    double fittedHeight = 0;
    bool appointments = true;
    bool events = true;
    bool bills = true;
    bool toDo = true;
    bool wholeYear = true;
    QString category = QStringLiteral("ALL");
};

// Each writes its page whole, replacing the previous one, and returns its
// path; VbError 75 when the file cannot be written. PeriodStart and PeriodEnd
// are left naming the shown month (December after the year tables).
QString WriteBlankCalendarPage(const CalendarPageRequest& request);
QString WriteCalendarListPage(const CalendarPageRequest& request);

// Width in pixels of the month picture on each page (height 110 and 220).
int BlankPagePictureWidth(double fittedWidth, double fittedHeight);
int ListPagePictureWidth(double fittedWidth, double fittedHeight);

// The page's footer line, shared by both pages.
QString CalendarFooterLine();
