#pragma once

// The hub's start from its files' check to its main window shown with the
// work of its first tick done, as the start benchmarks time it in the
// benchmark's process and in a process of its own.

#include "programs/reminder/HubState.h"
#include "programs/reminder/ReminderMaintenance.h"
#include "programs/reminder/frmMain.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/basVelmo.h"

#include <QCoreApplication>

inline void StartHubToMainWindow() {
    CreateSuiteDatabases(SuitePaths, DateDisplayFormat);
    RollRecurringForward();
    PurgeDeletedReminders();
    frmMain window;
    window.Form_Load();
    window.Timer3_Timer();
    QCoreApplication::processEvents();
    SharedDatabase.Close();
}
