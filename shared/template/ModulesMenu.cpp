#include "shared/template/ModulesMenu.h"

#include "platform/forms/MessageBox.h"
#include "platform/services/Launcher.h"

#include <QMenu>
#include <QMenuBar>

namespace {

QString moduleItemName(const QString& caption) {
    return QStringLiteral("mnu") +
           (caption == QLatin1String("Gardening") ? QStringLiteral("Garden") : caption);
}

} // namespace

QMenu* AddModulesMenu(QMenuBar& bar, std::span<const ModuleProgram> programs) {
    QMenu* menu = bar.addMenu(QStringLiteral("Modules"));
    menu->setObjectName(QStringLiteral("mnuModules"));
    for (const ModuleProgram& module : programs) {
        const QString caption = QLatin1String(module.caption);
        const QString program = QLatin1String(module.program);
        menu->addAction(caption, menu, [program] { mnuModule_Click(program); })
            ->setObjectName(moduleItemName(caption));
    }
    return menu;
}

void mnuModule_Click(const QString& program) {
    const QString path = findProgram(program);
    if (path.isEmpty() || !LauncherSeam::get().startProgram(path, {})) {
        // "VelmoGolf" is named as the suite names it: "Velmo Golf".
        const QString title = QString(program).insert(5, QLatin1Char(' '));
        MsgBox(title + QStringLiteral(" was not found in the program folder"), vbExclamation);
    }
}
