#pragma once

// The day view: one day's appointments on a schedule, saved back to the
// main database, and the current month's bills and events as grids.

#include "platform/vb/VbDate.h"

#include <QDialog>

#include <array>

class DaySchedule;
struct ScheduleEntry;
namespace dao {
class Recordset;
}
class QDateEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;

class frmDayView : public QDialog {
    Q_OBJECT
public:
    explicit frmDayView(QWidget* parent = nullptr);

    void LoadDaySchedule();
    bool SaveDayViewAppointments();
    void RefreshDayView();
    void ShowBillsMonth();
    void ShowEventsMonth();

    void cmdCat_Click(int index);
    void optIntervals_Click(int index);
    void cmdPrevious_Click();
    void cmdAfter_Click();
    void txtDate_Change();
    void cmdPrint_Click();

    short ViewKind = 0;      // 0 the schedule, 1 the bills month, 2 the events month
    bool MonthShown = false; // a month grid made this month the shared period
    VbDate ViewDay;

    QWidget* panInfo = nullptr;
    std::array<QPushButton*, 3> cmdCat{};
    std::array<QRadioButton*, 3> optIntervals{};
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdAfter = nullptr;
    QDateEdit* txtDate = nullptr;
    QPushButton* cmdPrint = nullptr;
    DaySchedule* SSDay1 = nullptr;
    QWidget* panMonth = nullptr;
    QTableWidget* VSFlexGrid1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

private:
    void setDateBox(VbDate day);
    void saveEntry(dao::Recordset& rs, ScheduleEntry& entry);
    void startMonthGrid(const QString& captionStart);

    bool loading_ = false;
};
