// The four due dates of a vehicle as bills and appointments of the main
// database, where the hub and the calendars list them. A row is found again
// only by its table, its date and its text in capitals.

#include "programs/vehicle/frmVehicle.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/Transaction.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/MessageBox.h"
#include "platform/vb/VbError.h"
#include "programs/vehicle/VehicleState.h"
#include "shared/library/DateTexts.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Sounds.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>

namespace {

struct ReminderTable {
    QString table;
    QString textField;
    QString dateField;
};

// Insurance and registration are bills; the next service and the lease's
// end are appointments.
ReminderTable tableOf(const QString& kind) {
    const QString upper = kind.toUpper();
    if (upper == QLatin1String("INSURANCE DUE") || upper == QLatin1String("REGISTRATION DUE") ||
        upper == QLatin1String("PLATES DUE"))
        return {QStringLiteral("BILLS"), QStringLiteral("BILL"), QStringLiteral("DATE")};
    return {QStringLiteral("APPOINTMENTS"), QStringLiteral("APPOINTMENT"), QStringLiteral("Date")};
}

QString lookupStatement(const ReminderTable& t) {
    return QStringLiteral("SELECT * FROM [%1] WHERE [%2]=? AND UCASE([%3])=?")
        .arg(t.table, t.dateField, t.textField);
}

// The box's date, none when it holds no valid date.
std::optional<VbDate> validDate(const DateBox* box) {
    try {
        return box->date();
    } catch (const VbError&) {
        return std::nullopt;
    }
}

void tellReminderFailure(const VbError& error) {
    MsgBox(QDir::toNativeSeparators(DataPath) + QStringLiteral("\n\n") + error.description(),
           vbExclamation, QLatin1String(VehicleTitle));
}

} // namespace

QString frmVehicle::RegistrationKind() {
    return ShortDateFormat.left(1).toUpper() == QLatin1String("D")
               ? QStringLiteral("REGISTRATION DUE")
               : QStringLiteral("PLATES DUE");
}

std::array<frmVehicle::DueDateBox, 4> frmVehicle::dueDateBoxes() const {
    return {{{chkInsuranceExpiryDate, txtInsuranceExpiryDate, QStringLiteral("INSURANCE DUE")},
             {chkRegistrationExpiryDate, txtRegoExpiryDate, RegistrationKind()},
             {chkNextServiceDate, txtNextServiceDate, QStringLiteral("NEXT SERVICE DUE")},
             {chkLeaseExpiryDate, txtLeaseExpiryDate, QStringLiteral("LEASE EXPIRY")}}};
}

DateBox* frmVehicle::dueDateBoxOf(const QString& kind) const {
    const QString upper = kind.toUpper();
    if (upper == QLatin1String("PLATES DUE") || upper == QLatin1String("REGISTRATION DUE"))
        return txtRegoExpiryDate;
    for (const DueDateBox& due : dueDateBoxes())
        if (due.kind == upper)
            return due.date;
    return nullptr;
}

QString frmVehicle::reminderText(const QString& kind) const {
    return kind + QStringLiteral(" - ") + txtMake->text() + QLatin1Char(' ') + txtModel->text();
}

void frmVehicle::wireDueDates() {
    // clicked comes of a mouse release and of the space bar alike.
    for (const DueDateBox& due : dueDateBoxes())
        connect(due.box, &QCheckBox::clicked, this,
                [this, box = due.box] { chkDueDate_MouseUp(box); });
}

void frmVehicle::chkDueDate_MouseUp(QCheckBox* box) {
    for (const DueDateBox& due : dueDateBoxes()) {
        if (due.box != box)
            continue;
        if (!validDate(due.date)) {
            box->setChecked(false);
            return;
        }
        if (box->isChecked())
            AddDueDateReminder(due.kind);
        else
            DeleteDueDateReminder(due.kind, due.date->text());
        RefreshDueDateChecks();
        return;
    }
}

void frmVehicle::AddDueDateReminder(const QString& kind) {
    const DateBox* dateBox = dueDateBoxOf(kind);
    const std::optional<VbDate> date = dateBox ? validDate(dateBox) : std::nullopt;
    if (!date)
        return;
    const ReminderTable t = tableOf(kind);
    const QString text = reminderText(kind);
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
        dao::InOneTransaction([&] {
            dao::Recordset rs = db.OpenRecordset(lookupStatement(t), dao::dbOpenDynaset,
                                                 {dao::Value(*date), dao::Value(text.toUpper())});
            if (!rs.isEOF())
                return;
            rs.AddNew();
            rs.setValue(t.dateField, *date);
            rs.setValue(t.textField, text);
            rs.Update();
        });
    } catch (const VbError& error) {
        tellReminderFailure(error);
    }
    // The woosh follows every reminder asked for, one found already or refused too.
    if (SoundsEnabled)
        PlayAlertSound(2);
}

void frmVehicle::DeleteDueDateReminder(const QString& kind, const QString& dateText) {
    const std::optional<VbDate> date = vb::ParseDate(dateText.trimmed());
    if (!date)
        return;
    const ReminderTable t = tableOf(kind);
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
        db.Execute(QStringLiteral("DELETE FROM [%1] WHERE UCASE([%2])=? AND [%3]=?")
                       .arg(t.table, t.textField, t.dateField),
                   {dao::Value(reminderText(kind).toUpper()), dao::Value(date->datePart())});
    } catch (const VbError& error) {
        tellReminderFailure(error);
    }
}

void frmVehicle::RefreshDueDateChecks() {
    const std::array<DueDateBox, 4> boxes = dueDateBoxes();
    for (const DueDateBox& due : boxes)
        due.box->setChecked(false);
    // A main database that cannot be read leaves the boxes unticked.
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(DataPath, false, true);
        for (const DueDateBox& due : boxes) {
            const std::optional<VbDate> date = validDate(due.date);
            if (!date)
                continue;
            const dao::Recordset rs = db.OpenRecordset(
                lookupStatement(tableOf(due.kind)), dao::dbOpenSnapshot, dao::dbReadOnly,
                {dao::Value(*date), dao::Value(reminderText(due.kind).toUpper())});
            due.box->setChecked(!rs.isEOF());
        }
    } catch (const VbError&) {
    }
}
