#pragma once

// The day view's schedule: the day cut into slots of 15, 30 or 60 minutes,
// each slot listing its entries. Typing into an empty slot adds an entry;
// entries keep whether the user changed them, so only those are saved.

#include <QIcon>
#include <QTableWidget>
#include <QTime>

#include <vector>

// The slot length of an interval setting: 2 15 minutes, 3 30, 4 60.
int SlotMinutes(int interval);
// The start of the slot that holds the time.
QTime SlotStart(QTime time, int interval);
// The end of that slot: one minute before the next slot at 15 and 30
// minutes, the next full hour at 60 (midnight closing the last slot).
QTime SlotEnd(QTime start, int interval);
// A time as the schedule writes it: "9am", "9:15am", "12:30pm". Midnight in
// the 15- and 30-minute grids, noon in the 15-minute grid and one in the
// morning in the 30-minute grid are written with ":00".
QString ScheduleTimeText(QTime time, int interval);
// A stored appointment time ("09:20 AM") as a time of day; an invalid time
// for an empty text or one that is no time, such as "All Day".
QTime ReadAppointmentTime(const QString& text);

struct ScheduleEntry {
    QTime start;
    QTime end;
    QString text;
    QString tag;          // the appointment's ID; empty for an entry typed here
    bool changed = false; // typed or edited since the last load or save
};

class DaySchedule : public QTableWidget {
    Q_OBJECT
public:
    explicit DaySchedule(QWidget* parent = nullptr);

    void clearEntries();
    // Appends an entry in the slot of `start`; returns its number.
    int addEntry(QTime start, const QString& text, const QString& tag);
    int count() const { return static_cast<int>(entries_.size()); }
    const ScheduleEntry& entry(int index) const { return entries_.at(index); }
    ScheduleEntry& entry(int index) { return entries_.at(index); }
    // The user's typing, as the table's editor would hand it over.
    void typeInSlot(QTime slotStart, const QString& text);
    void editEntry(int index, const QString& text);

    int interval() const { return interval_; }
    void setInterval(int interval);
    void setPicture(const QIcon& icon) { picture_ = icon; }

Q_SIGNALS:
    // The user finished typing into a slot (left it or pressed Enter).
    void entryEdited();

private:
    struct RowRef {
        int slot;
        int entry; // -1: the empty row of a slot without entries
    };
    void rebuild();
    void onItemChanged(QTableWidgetItem* item);

    std::vector<ScheduleEntry> entries_;
    std::vector<RowRef> rows_;
    int interval_ = 2;
    QIcon picture_;
    bool rebuilding_ = false;
};
