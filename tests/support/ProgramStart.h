#pragma once

// A record program's start as the program runs it, with the start steps on
// the first event-loop pass instead of a second later.

#include "shared/template/frmProgramStart.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

// Loads the start form and waits until its steps ran (the main window shows
// or the start ended). False when the load itself ended the start: another
// copy runs.
inline bool RunProgramStart(frmProgramStart& start) {
    start.Timer1.setInterval(0);
    bool done = false;
    const QMetaObject::Connection ran =
        QObject::connect(&start, &frmProgramStart::started, [&done] { done = true; });
    if (!start.Form_Load()) {
        QObject::disconnect(ran);
        return false;
    }
    const QDeadlineTimer deadline(20000);
    while (!done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QObject::disconnect(ran);
    EXPECT_TRUE(done);
    return true;
}
