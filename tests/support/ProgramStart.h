#pragma once

// A record program's start as the program runs it, with the start steps on
// the first event-loop pass instead of a second later; its start form under
// each value of the splash setting; the keys a start leaves in the settings
// file.

#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "shared/template/frmProgramStart.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QStringList>

#include <functional>
#include <initializer_list>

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

// One stored value of a start form's splash setting (nullptr: no key) and
// whether the form shows.
struct SplashCase {
    const char* stored;
    bool shown;
};

// Loads a start form per case, its start steps held back, with only that
// value of the splash setting in the settings file; alsoEach checks more
// after each load.
template <class Start>
void ExpectSplashSetting(const char* key, std::initializer_list<SplashCase> cases,
                         const std::function<void()>& alsoEach = {}) {
    for (const SplashCase& c : cases) {
        QFile::remove(SettingsFilePath);
        if (c.stored) {
            QString value = QString::fromLatin1(c.stored);
            WriteIniValue(SettingsFilePath, QStringLiteral("Settings"), QString::fromLatin1(key),
                          value);
        }
        Start form;
        form.Timer1.setInterval(60000); // the start steps are not wanted here
        ASSERT_TRUE(form.Form_Load());
        EXPECT_EQ(form.isVisible(), c.shown) << (c.stored ? c.stored : "missing");
        if (alsoEach)
            alsoEach();
    }
}

// The keys of the settings file, in file order.
inline QStringList SettingsFileKeys() {
    QFile file(SettingsFilePath);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList keys;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.contains('='))
            keys << QString::fromLatin1(line.left(line.indexOf('=')));
    return keys;
}
