#pragma once

// The month panel's calendar: a month whose days show a small picture for
// each kind of reminder they hold.

#include "programs/reminder/CalendarQueries.h"

#include <QCalendarWidget>
#include <QImage>

#include <map>

// The picture of one kind of reminder ('1' to '4'), 24 x 18 pixels.
QImage KindPicture(QChar kind);
// The picture of a day's mark: the pictures of its kinds side by side, so
// every combination of kinds shows; a null image for an empty mark.
QImage DayPicture(const DayMark& mark);

// The first day of the week from WeekStartDay (0 Sunday ... 6 Saturday).
Qt::DayOfWeek FirstDayOfWeek(short weekStartDay);

class MonthCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    explicit MonthCalendar(QWidget* parent = nullptr);

    // The marks of the shown month by day of the month.
    void setMarks(std::map<int, DayMark> marks);
    DayMark mark(int day) const;

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;

private:
    std::map<int, DayMark> marks_;
};
