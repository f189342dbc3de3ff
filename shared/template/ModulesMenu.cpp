/*
 * Fills the Modules menu and starts the chosen program, with one message for both a missing
 * program and a failed start.
 */
#include "shared/template/ModulesMenu.h"

#include "platform/forms/MessageBox.h"
#include "platform/services/Launcher.h"

#include <QAction>
#include <QMenu>

namespace {

QString moduleItemName(const char* caption) {
    const QString text = QLatin1String(caption);
    return QStringLiteral("mnu") +
           (text == QLatin1String("Gardening") ? QStringLiteral("Garden") : text);
}

} // namespace

void FillModulesMenu(QMenu& menu, std::span<const ModuleProgram> programs) {
    for (const ModuleProgram& item : programs) {
        const QString program = QLatin1String(item.program);
        // The lambda holds its own copy of the name, so the item still works once the program list
        // is gone.
        menu.addAction(QLatin1String(item.caption), &menu, [program] { mnuModule_Click(program); })
            ->setObjectName(moduleItemName(item.caption));
    }
}

void mnuModule_Click(const QString& program) {
    const QString path = findProgram(program);
    // An empty path ends the test early, so the launcher is asked only for a program that was
    // found.
    if (path.isEmpty() || !LauncherSeam::get().startProgram(path, {})) {
        // "VelmoGolf" is named as the suite names it: "Velmo Golf".
        const QString title = QString(program).insert(5, QLatin1Char(' '));
        MsgBox(title + QStringLiteral(" was not found in the program folder"), vbExclamation);
    }
}
