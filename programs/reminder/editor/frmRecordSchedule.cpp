// The record editor's schedule frame: the repeat options, the preview of the
// next due date, Apply and Cancel, and the check of a typed date.

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/MessageBox.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/editor/RepeatRules.h"
#include "programs/reminder/editor/frmRecord.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

void frmRecord::cmdSchedule_Click() {
    SetScheduler(!fraBill->isVisible());
}

void frmRecord::showNextDate(double days, double months) {
    if (txtDate->isEmpty() || !txtDate->isValidEntry())
        return;
    VbDate next = *txtDate->date();
    if (months != 0)
        next = vb::DateAdd(QStringLiteral("m"), months, next);
    next = vb::DateAdd(QStringLiteral("d"), days, next);
    lblNextDate->setText(vb::Format(next, DateDisplayFormat));
}

void frmRecord::optPeriod_Click(int index) {
    switch (index) {
    case 0:
        return showNextDate(0, 1);
    case 1:
        return showNextDate(0, 3);
    case 2:
        return showNextDate(0, 12);
    case 4:
        return showNextDate(vb::Val(cboDays->currentText()), 0);
    default:
        return; // the weekday rule shows no single next date
    }
}

void frmRecord::cboDays_Change() {
    const double days = vb::Val(cboDays->currentText());
    if (days != 0)
        showNextDate(days, 0);
}

void frmRecord::cmdApply_Click() {
    int chosen = 0;
    for (int i = 0; i < 5; ++i)
        if (optPeriod[i]->isChecked()) {
            chosen = i;
            break;
        }
    txtPeriodMonth->setText(QStringLiteral("0"));
    txtPeriodDays->setText(QStringLiteral("0"));
    if (chosen <= 2)
        txtPeriodMonth->setText(chosen == 0   ? QStringLiteral("1")
                                : chosen == 1 ? QStringLiteral("3")
                                              : QStringLiteral("12"));
    else if (chosen == 4)
        txtPeriodDays->setText(
            QString::number(static_cast<long long>(vb::Val(cboDays->currentText()))));
    if (vb::IsDate(lblNextDate->text()) &&
        MsgBox(QStringLiteral("Do you want to Commence on ") + txtDate->text() +
                   QStringLiteral("?"),
               vbYesNo | vbCritical, QStringLiteral("Question?")) == vbYes &&
        txtDate->isValidEntry() && !txtDate->isEmpty())
        lblDay->setText(WeekDayAbbreviation(*txtDate->date()));
}

void frmRecord::cmdCancel_Click() {
    txtDate->setText(lblInitialDate->text());
    if (txtDate->isValidEntry() && !txtDate->isEmpty())
        lblDay->setText(WeekDayAbbreviation(*txtDate->date()));
}

void frmRecord::txtDate_LostFocus() {
    if (vb::Val(lblID2->text()) == 0)
        return;
    if (txtDate->isEmpty() || !txtDate->isValidEntry()) {
        MsgBox(QStringLiteral("Invalid Date ... defaulting to todays date"), vbOKOnly,
               ProgramTitle);
        txtDate->setDate(vb::Date());
    }
    lblDay->setText(WeekDayAbbreviation(*txtDate->date()));
}
