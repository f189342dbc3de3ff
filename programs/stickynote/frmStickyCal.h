#pragma once

// The note's month calendar: a grid of the month's days, year and month
// bars and Today; resting the mouse on "?" lists the month's appointments,
// bills and events of the hub's main database below it.

#include "platform/vb/VbDate.h"

#include <QDialog>
#include <QTimer>

class CalendarGrid;
class QLabel;
class QPushButton;
class QScrollBar;
class QTextDocument;
class frmSticky;

class frmStickyCal final : public QDialog {
    Q_OBJECT
public:
    explicit frmStickyCal(frmSticky& note);

    void DefaultDate(QString& sDate);
    void UpdateTitle();
    void DisplayMonth();
    void FillMonthReminders();

    void HScroll1_Change();
    void HScroll2_Change();
    void Today_Click();
    void LBL_Date_Click(int index);
    void lblInfo_MouseMove();
    void KeepOnScreen();
    // A calendar at or beyond the screen's top or left edge stands 1000
    // twips in; one too low for the note's top moves up onto the screen.
    void Form_Resize();

    VbDate SelectedDate;
    short SelectedYear = 0;
    short SelectedMonth = 0;
    short SelectedDay = 0;
    int DaysInMonth = 0;
    bool UpdatingScrollBars = false;
    bool HubPresent = false;
    QString MainDatabasePath;

    CalendarGrid* Pic;
    QScrollBar* HScroll1;
    QScrollBar* HScroll2;
    QPushButton* Today;
    QLabel* lblInfo;
    QLabel* Image1;
    QTimer Timer1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showFirstOfMonth();

    frmSticky& note_;
};

// The month's reminders as the calendar lists them, written into the
// document: a title, then the appointments, the bills, and the events with
// every earlier anniversary, birthday and yearly event that falls in it.
void WriteMonthReminders(const QString& databasePath, int year, int month, QTextDocument& list);
