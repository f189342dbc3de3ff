#pragma once

// The month grid of the small calendars: a row of weekday heads over 42 day
// labels, six weeks of seven days with Sunday in the first column. The
// windows around it choose the month and what a day click means.

#include "shared/dialogs/CalendarMonth.h"

#include <QWidget>

#include <array>

class QLabel;

class CalendarGrid final : public QWidget {
    Q_OBJECT
public:
    // firstRowTop: the top of the first week below the heads, in twips.
    CalendarGrid(int firstRowTop, QWidget* parent);

    // Shows the month's day numbers on plain labels; returns its layout.
    CalendarMonthDays showMonth(int year, int month);
    void paintCell(int index, long back, long fore);
    void paintAllPlain();
    // The day click: a label without a number does nothing and gives 0;
    // otherwise every label turns plain, the clicked one dark red with text
    // in the button-face colour, and its day number is returned.
    int selectDay(int index);
    // The label of a day of the month on view.
    QLabel* dayLabel(int day) const;

    std::array<QLabel*, 7> LBL_Day{};
    std::array<QLabel*, 42> LBL_Date{};

Q_SIGNALS:
    void dayClicked(int index);
    void dayEntered(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int lead_ = 0;
};

// The colours of the grid's labels (VB colour values).
inline constexpr long kCalendarPlainBack = 0x80FFFF;    // light yellow
inline constexpr long kCalendarSelectedBack = 0x000080; // dark red
