#pragma once

// The hub's appointment alarm: once a minute the main window looks for one of
// today's timed appointments that is about to fall due (the warning window)
// or has just fallen due (the due window), and shows it on its alarm panel.

#include "platform/dao/Database.h"

#include <QString>

enum class AlarmState { None, Warning, Due };

// What the alarm panel shows after a check.
struct AlarmPanel {
    AlarmState state = AlarmState::None;
    bool red = false; // a due row coloured it red; later warning rows keep that
    QString caption;
    QString toolTip;
    QString message; // the six lines the reminder window shows
    double recordId = 0;
};

// The ID of the appointment that put the panel into an alarm state during
// the last check; 0 when none did.
extern double AlarmRecordID;

// Today's appointments, whatever period the main window shows, so that no
// appointment of today goes unannounced while another period is on view.
QString TodaysAppointmentsSQL();

// Runs the check over today's appointments of the database: warningBefore
// minutes before an appointment's minute it warns, from that minute on for
// warningAfter minutes it is due. The last matching row in query order fills
// the panel. Sets AlarmRecordID.
AlarmPanel FindAppointmentAlarm(const dao::Database& db, short warningBefore, short warningAfter);

// Plays the user's own sound when the PlaySound setting is on.
void SoundReminder();
