#include "programs/reminder/ReminderMaintenance.h"

#include "platform/dao/DBEngine.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/VbError.h"
#include "programs/reminder/HubState.h"
#include "shared/library/ProgramSettings.h"

#include <QApplication>
#include <QHash>

#include <utility>

namespace {

// The hourglass while a procedure works, the default pointer after it on
// every path.
class HourglassPointer {
public:
    HourglassPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~HourglassPointer() { QApplication::restoreOverrideCursor(); }
    HourglassPointer(const HourglassPointer&) = delete;
    HourglassPointer& operator=(const HourglassPointer&) = delete;
};

// The rows a start may move: only a positive period moves a row. Said this
// way (not as a period other than 0) the rows are found through the period
// indexes instead of by reading the whole table.
constexpr QLatin1String kMovable("[PeriodMonth]>0 or [PeriodDays]>0");

// The dates the texts of a table's recurring rows already hold, counted per
// text (compared ignoring case, as the table compares them) and date, read in
// one pass: a row moves only to a date no row of its text holds.
class TakenDates {
public:
    TakenDates(const QString& table, const QString& textField) {
        dao::Recordset rows = SharedDatabase.OpenRecordset(
            QStringLiteral("select [%2], [DATE] from [%1] where [%2] in (select [%2] from [%1] "
                           "where %3)")
                .arg(table, textField, kMovable),
            dao::dbOpenSnapshot);
        for (; !rows.isEOF(); rows.MoveNext())
            if (const dao::Value date = rows[1]; date.kind() == dao::Value::Kind::Date)
                ++counts_[key(rows[0].toString(), date.toDate())];
    }

    bool isTaken(const QString& text, VbDate date) const {
        return counts_.value(key(text, date)) > 0;
    }

    void move(const QString& text, VbDate from, VbDate to) {
        --counts_[key(text, from)];
        ++counts_[key(text, to)];
    }

private:
    static std::pair<QString, double> key(const QString& text, VbDate date) {
        return {text.toCaseFolded(), date.serial()};
    }
    QHash<std::pair<QString, double>, int> counts_;
};

// Moves the current row to target unless a row of the same text has it.
void moveWhenFree(dao::Recordset& rows, TakenDates& taken, const QString& textField,
                  VbDate target) {
    const QString text = rows[textField].toString();
    if (taken.isTaken(text, target.datePart()))
        return;
    const VbDate from = rows[QStringLiteral("DATE")].toDate();
    rows.Edit();
    rows.setValue(QStringLiteral("DATE"), target.datePart());
    rows.Update();
    taken.move(text, from, target.datePart());
}

// The rows move in the order of their IDs: of two rows of one text aiming at
// one date, the older row takes it.
void rollTable(const QString& table, const QString& textField, VbDate today) {
    TakenDates taken(table, textField);
    dao::Recordset rows = SharedDatabase.OpenRecordset(
        QStringLiteral("select * from [%1] where [ID] in (select [ID] from [%1] where %2) "
                       "order by [ID]")
            .arg(table, kMovable));
    for (; !rows.isEOF(); rows.MoveNext()) {
        try {
            if (vb::DateDiff(QStringLiteral("d"), rows[QStringLiteral("DATE")].toDate(), today) <=
                0)
                continue;
            const auto months = static_cast<double>(rows[QStringLiteral("PeriodMonth")].toLong());
            if (months > 0)
                moveWhenFree(rows, taken, textField,
                             vb::DateAdd(QStringLiteral("m"), months,
                                         rows[QStringLiteral("DATE")].toDate()));
            const auto days = static_cast<double>(rows[QStringLiteral("PeriodDays")].toLong());
            if (days > 0)
                moveWhenFree(
                    rows, taken, textField,
                    vb::DateAdd(QStringLiteral("d"), days, rows[QStringLiteral("DATE")].toDate()));
        } catch (const VbError&) {
            // A row without a readable date stays as it is; the next rows move.
            if (rows.EditMode() != dao::Editing::None)
                rows.CancelUpdate();
        }
    }
}

short setupValue(const dao::Recordset& setup, const QString& field) {
    return setup.isEOF() ? short(0) : static_cast<short>(vb::Val(setup[field].toString()));
}

} // namespace

void RollRecurringForward() {
    HourglassPointer hourglass;
    const VbDate today = vb::Date();
    SharedDatabase = dao::DBEngine::OpenDatabase(DataPath);
    rollTable(QStringLiteral("Appointments"), QStringLiteral("APPOINTMENT"), today);
    rollTable(QStringLiteral("Bills"), QStringLiteral("BILL"), today);
}

void PurgeDeletedReminders() {
    HourglassPointer hourglass;
    const VbDate today = vb::Date();
    dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
    for (const char* table : {"Appointments", "Bills", "Events"}) {
        dao::Recordset rows = db.OpenRecordset(
            QStringLiteral("select * from [%1] WHERE [Delete]=True;").arg(QLatin1String(table)));
        for (; !rows.isEOF(); rows.MoveNext())
            if (vb::DateDiff(QStringLiteral("d"), rows[QStringLiteral("DATE")].toDate(), today) >
                DeleteAfterDays)
                rows.Delete();
    }
    db.Close();
}

void RebuildSubjects() {
    dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
    db.Execute(QStringLiteral("DELETE * FROM [Subjects] WHERE [Subject]='' OR ISNULL([SUBJECT])"));
    dao::Recordset used = db.OpenRecordset(
        QStringLiteral("select Distinct(SUBJECT) from [Events] WHERE [SUBJECT]<>'' ;"),
        dao::dbOpenSnapshot);
    for (; !used.isEOF(); used.MoveNext()) {
        const QString subject = used[0].toString();
        dao::Recordset known = db.OpenRecordset(
            QStringLiteral("select * from [Subjects] where UCASE([SUBJECT])=UCASE(?)"),
            dao::dbOpenDynaset, {subject});
        if (!known.isEOF())
            continue;
        known.AddNew();
        known.setValue(QStringLiteral("SUBJECT"), subject);
        known.Update();
    }
    db.Close();
}

void LoadSetupRow() {
    const dao::Recordset setup =
        SharedDatabase.OpenRecordset(QStringLiteral("SELECT * FROM [Setup];"), dao::dbOpenSnapshot);
    DeleteAfterDays = setupValue(setup, QStringLiteral("DeleteAfterDays"));
    BackupAfterDays = setupValue(setup, QStringLiteral("BackupAfterDays"));
    if (BackupAfterDays == 0)
        BackupAfterDays = 14;
}
