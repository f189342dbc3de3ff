/*
 * Shows a day as a two-column table of time slots and turns typing in it into schedule entries.
 * The entries are the real data: rebuild derives the rows and cells from them, and rows_ maps a
 * table row back to its slot and entry. An edit travels from onItemChanged through a zero-delay
 * timer to typeInSlot or editEntry, which change the entries, rebuild the table and emit
 * entryEdited. Entries loaded through addEntry emit nothing.
 */
#include "programs/reminder/DaySchedule.h"

#include <QHeaderView>
#include <QTimer>

int SlotMinutes(int interval) {
    switch (interval) {
    case 3:
        return 30;
    case 4:
        return 60;
    // Setting 2 and any unknown setting fall here.
    default:
        return 15;
    }
}

QTime SlotStart(QTime time, int interval) {
    if (!time.isValid())
        return QTime(0, 0);
    const int length = SlotMinutes(interval);
    const int minutes = time.hour() * 60 + time.minute();
    // Rounds down to the slot: at 15 minutes 9:20 is minute 560, 560 % 15 is 5, and minute 555 is
    // 9:15.
    return QTime(0, 0).addSecs(60 * (minutes - minutes % length));
}

QTime SlotEnd(QTime start, int interval) {
    const int length = SlotMinutes(interval);
    const QTime next = start.addSecs(60 * length);
    // At 15 minutes a slot from 9:15 ends at 9:29. QTime wraps at midnight, so the 60-minute slot
    // from 23:00 ends at 0:00.
    return length == 60 ? next : next.addSecs(-60);
}

QString ScheduleTimeText(QTime time, int interval) {
    // Hours 0 and 12 are both written as 12, and 13 becomes 1.
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    const QString suffix = time.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm");
    const bool withZeros = (time == QTime(0, 0) && interval != 4) ||
                           (time == QTime(12, 0) && interval == 2) ||
                           (time == QTime(1, 0) && interval == 3);
    QString text = QString::number(hour12);
    if (time.minute() != 0 || withZeros)
        text += QStringLiteral(":%1").arg(time.minute(), 2, 10, QLatin1Char('0'));
    return text + suffix;
}

QTime ReadAppointmentTime(const QString& text) {
    const QString trimmed = text.trimmed().toUpper();
    // The text was upper-cased to fit the AM/PM marker. The first format that matches wins, and
    // the 24-hour forms come last.
    for (const char* format : {"hh:mm AP", "h:mm AP", "hh:mmAP", "h:mmAP", "hh:mm", "h:mm"}) {
        const QTime time = QTime::fromString(trimmed, QLatin1String(format));
        if (time.isValid())
            return time;
    }
    return {};
}

DaySchedule::DaySchedule(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("SSDay1"));
    setColumnCount(2);
    setHorizontalHeaderLabels({QStringLiteral("Time"), QStringLiteral("Appointment")});
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTableWidget::itemChanged, this, &DaySchedule::onItemChanged);
    // Fills the grid at once, so an empty day already shows its slots.
    rebuild();
}

void DaySchedule::clearEntries() {
    entries_.clear();
    rebuild();
}

int DaySchedule::addEntry(QTime start, const QString& text, const QString& tag) {
    const QTime slot = SlotStart(start, interval_);
    entries_.push_back({slot, SlotEnd(slot, interval_), text, tag, false});
    rebuild();
    // Entries are only appended, so this number stays valid until clearEntries.
    return count() - 1;
}

void DaySchedule::typeInSlot(QTime slotStart, const QString& text) {
    if (text.isEmpty())
        return;
    const int index = addEntry(slotStart, text, QString());
    // addEntry creates entries as unchanged, so the flag is set afterwards, and before the signal
    // so that its receivers see it.
    entries_[index].changed = true;
    Q_EMIT entryEdited();
}

void DaySchedule::editEntry(int index, const QString& text) {
    ScheduleEntry& changed = entries_.at(index);
    // Leaving a cell without altering its text neither marks the entry nor emits the signal.
    if (changed.text == text)
        return;
    changed.text = text;
    changed.changed = true;
    rebuild();
    Q_EMIT entryEdited();
}

void DaySchedule::setInterval(int interval) {
    if (interval < 2 || interval > 4)
        return;
    interval_ = interval;
    rebuild();
}

// One row per entry in its slot, one empty row for a slot without entries;
// entries stay in the order they were added.
void DaySchedule::rebuild() {
    // Filling the cells below raises itemChanged; this flag keeps onItemChanged from taking that
    // for typing.
    rebuilding_ = true;
    const int length = SlotMinutes(interval_);
    // Gives 96, 48 or 24 slots.
    const int slots = 24 * 60 / length;
    rows_.clear();
    for (int slot = 0; slot < slots; ++slot) {
        const QTime start = QTime(0, 0).addSecs(60 * slot * length);
        bool any = false;
        // Two entries at 9:00 give two rows with the same slot number. The match is exact, which
        // is why addEntry rounds its start time.
        for (int i = 0; i < count(); ++i)
            if (entries_[i].start == start) {
                rows_.push_back({slot, i});
                any = true;
            }
        if (!any)
            rows_.push_back({slot, -1});
    }
    clearContents();
    setRowCount(static_cast<int>(rows_.size()));
    // No slot is -1, so the first row gets its time; further rows of the same slot leave it blank.
    int previousSlot = -1;
    for (int row = 0; row < rowCount(); ++row) {
        const RowRef ref = rows_[row];
        const QTime start = QTime(0, 0).addSecs(60 * ref.slot * length);
        auto* time = new QTableWidgetItem(
            ref.slot == previousSlot ? QString() : ScheduleTimeText(start, interval_));
        // Enabled without the editable flag, so the time column cannot be typed into.
        time->setFlags(Qt::ItemIsEnabled);
        setItem(row, 0, time);
        auto* text = new QTableWidgetItem(ref.entry < 0 ? QString() : entries_[ref.entry].text);
        if (ref.entry >= 0) {
            text->setIcon(picture_);
            text->setToolTip(ScheduleTimeText(entries_[ref.entry].start, interval_) +
                             QStringLiteral(" - ") +
                             ScheduleTimeText(entries_[ref.entry].end, interval_));
        }
        setItem(row, 1, text);
        previousSlot = ref.slot;
    }
    rebuilding_ = false;
}

void DaySchedule::onItemChanged(QTableWidgetItem* item) {
    if (rebuilding_ || item->column() != 1)
        return;
    // Copied, because rebuild replaces rows_ before the delayed call may run.
    const RowRef ref = rows_.at(item->row());
    const QString text = item->text();
    const QTime slotStart = QTime(0, 0).addSecs(60 * ref.slot * SlotMinutes(interval_));
    // The table is rebuilt once its editor has closed.
    QTimer::singleShot(0, this, [this, ref, text, slotStart] {
        // The entries may have been cleared in the meantime, so the number is checked against the
        // count before use.
        if (ref.entry < 0)
            typeInSlot(slotStart, text);
        else if (ref.entry < count())
            editEntry(ref.entry, text);
    });
}
