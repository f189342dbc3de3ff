#include "programs/reminder/basAlarm.h"

#include "platform/dao/Recordset.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/basQueries.h"
#include "shared/library/DateTexts.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/Sounds.h"

double AlarmRecordID = 0;

namespace {

void fillPanel(AlarmPanel& panel, const dao::Recordset& row, const QString& instant,
               long long minutesLeft) {
    const QString appTime = row[QStringLiteral("APPTIME")].toString();
    const VbDate now = vb::Now();
    panel.caption = QStringLiteral(" Appointment Reminder ") + appTime + QLatin1Char(' ');
    panel.toolTip = QStringLiteral(" Appointment scheduled for ") + instant + QLatin1Char(' ');
    panel.message =
        QStringList{
            QStringLiteral(" Appointment scheduled for "),
            QLatin1Char('\t') + instant,
            QStringLiteral(" It is Now \t") + vb::Format(now, ShortDateFormat) + QLatin1Char(' ') +
                vb::Format(now, QStringLiteral("hh:mm am/pm")),
            QLatin1Char(' ') + QString::number(minutesLeft) + QStringLiteral(" minute/s remaining"),
            QString(85, QLatin1Char('-')),
            QLatin1Char(' ') + row[QStringLiteral("APPOINTMENT")].toString(),
        }
            .join(QStringLiteral("\r\n"));
    panel.recordId = row[QStringLiteral("ID")].toDouble();
    AlarmRecordID = panel.recordId;
}

} // namespace

QString TodaysAppointmentsSQL() {
    const VbDate today = vb::Date();
    const VbDate tomorrow = vb::DateAdd(QStringLiteral("d"), 1, today);
    // A stored time of day on the date still counts as today.
    return QStringLiteral("select * from APPOINTMENTS where [DATE]>=") + JetDate(today) +
           QStringLiteral(" and [DATE]<") + JetDate(tomorrow) +
           QStringLiteral(" ORDER BY [DATE],JETDATE([APPTIME]),[APPOINTMENT] DESC");
}

AlarmPanel FindAppointmentAlarm(const dao::Database& db, short warningBefore, short warningAfter) {
    AlarmRecordID = 0;
    AlarmPanel panel;
    const QString today = vb::Format(vb::Date(), ShortDateFormat);
    dao::Recordset rows =
        db.OpenRecordset(TodaysAppointmentsSQL(), dao::dbOpenSnapshot, dao::dbReadOnly);
    for (; !rows.isEOF(); rows.MoveNext()) {
        const QString appTime = rows[QStringLiteral("APPTIME")].toString();
        if (appTime.trimmed().isEmpty() || rows[QStringLiteral("MET")].toBool())
            continue;
        const dao::Value date = rows[QStringLiteral("DATE")];
        if (date.isNull())
            continue;
        const QString day = vb::Format(date.toDate(), ShortDateFormat);
        if (day != today)
            continue;
        // "All Day" and any other text that is no time never alarm.
        const QString instant = day + QLatin1Char(' ') + appTime;
        const std::optional<VbDate> at = vb::ParseDate(instant);
        if (!at)
            continue;
        const long long minutesLeft = vb::DateDiff(QStringLiteral("n"), vb::Now(), *at);
        if (minutesLeft >= 1 && minutesLeft <= warningBefore) {
            panel.state = AlarmState::Warning; // the colours stay as they are
        } else if (minutesLeft > -warningAfter && minutesLeft <= 0) {
            panel.red = true;
            panel.state = AlarmState::Due;
        } else {
            continue;
        }
        fillPanel(panel, rows, instant, minutesLeft);
    }
    return panel;
}

void SoundReminder() {
    if (ReadBoolSetting(QStringLiteral("PlaySound"), QStringLiteral("True")))
        SoundsEnabled = true;
    if (SoundsEnabled)
        PlayAlertSound(6);
}
