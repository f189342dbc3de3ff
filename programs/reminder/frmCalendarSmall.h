#pragma once

// The small month calendar: a tool window whose month, year, day and today
// choices set the hub's view period and refill the main window's list; the
// days of the period that hold reminders of the current category are marked.

#include "platform/vb/VbDate.h"

#include <QDialog>

#include <array>
#include <functional>

class CalendarGrid;
class QLabel;
class QPushButton;
class QScrollBar;

class frmCalendarSmall : public QDialog {
    Q_OBJECT
public:
    // fillList refills the main window's list; showSelectedDate shows a
    // date text in its selected-date label.
    frmCalendarSmall(std::function<void()> fillList,
                     std::function<void(const QString&)> showSelectedDate,
                     QWidget* parent = nullptr);

    void DefaultDate(QString& dateText);
    void UpdateTitle();
    void DisplayMonth();
    void MarkReminderDays();
    void ShowSelectedDay();

    void HScroll1_Change();
    void HScroll2_Change();
    void LBL_Date_Click(int index);
    void Today_Click();
    void cmdMonth_Click();

    short ShownYear = 0;
    short ShownMonth = 0;
    short ShownDay = 0;
    VbDate ShownDate;
    int FirstCellOffset = 0;
    bool Loading = false;

    CalendarGrid* grid = nullptr; // the month's days
    std::array<QLabel*, 7> LBL_Day{};
    std::array<QLabel*, 42> LBL_Date{};
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* HScroll2 = nullptr;
    QPushButton* cmdMonth = nullptr;
    QPushButton* Today = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool onBackground(const QMouseEvent* event) const;
    void takeDate(VbDate date);
    void showMonthOfBars();

    std::function<void()> fillList_;
    std::function<void(const QString&)> showSelectedDate_;
    bool pressedOnBackground_ = false;
};
