#pragma once

// The hub's start as the start benchmarks time it, in the benchmark's process
// and in a process of its own: from the files' check to the main window
// shown with the list of the period on view, then the one-shot sequence the
// shown window runs on its first tick.

#include "programs/reminder/HubState.h"
#include "programs/reminder/ReminderMaintenance.h"
#include "programs/reminder/frmMain.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/basVelmo.h"

#include <QCoreApplication>

#include <memory>

inline std::unique_ptr<frmMain> ShowHubMainWindow() {
    CreateSuiteDatabases(SuitePaths, DateDisplayFormat);
    RollRecurringForward();
    PurgeDeletedReminders();
    auto window = std::make_unique<frmMain>();
    window->Form_Load();
    return window;
}

inline void RunFirstTick(frmMain& window) {
    window.Timer3_Timer();
    QCoreApplication::processEvents();
}

// The start to the end of the first tick, the main database then closed.
inline void StartHubToMainWindow() {
    RunFirstTick(*ShowHubMainWindow());
    SharedDatabase.Close();
}
