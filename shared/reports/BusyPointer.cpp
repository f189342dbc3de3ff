#include "shared/reports/BusyPointer.h"

#include <QCursor>
#include <QGuiApplication>

void ShowBusyPointer() {
    if (!QGuiApplication::overrideCursor())
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void RestoreNormalPointer() {
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}
