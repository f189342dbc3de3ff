#pragma once

// The organiser's windows that the record list opens, as hooks that each
// window's own code installs. A hook not installed opens nothing. Each shows
// its window modally and returns when it closes; criteria is the find that
// positions it on the record ("ID = 17", "[ID] = 15"), empty for a new one.

#include <QRect>
#include <QString>

#include <functional>

class QWidget;

// The notes and journal window (frmNotes), RecordKind "N" or "J" set.
extern std::function<void(QWidget* parent, const QString& criteria)> NotesWindowOpener;
// The how-to window (frmHowTo).
extern std::function<void(QWidget* parent, const QString& criteria)> HowToWindowOpener;
// The password store (frmPasswords), placed at place (pixels) before it loads.
extern std::function<void(QWidget* parent, const QRect& place, const QString& criteria)>
    OpenPasswordsWindow;
// The list of all reminders of the period, printed.
extern std::function<void()> PrintAll;
