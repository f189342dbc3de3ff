#include "shared/library/SystemUtilities.h"

#include "platform/services/Launcher.h"
#include "platform/services/OutlookSession.h"
#include "platform/vb/VbError.h"

#include <QAbstractScrollArea>
#include <QWidget>

QString WordProcessorPath() {
    // The desktop's word processors, in the order they are tried.
    static const char* const kWordProcessors[] = {"lowriter", "abiword", "wordpad", "write"};
    for (const char* program : kWordProcessors) {
        const QString path = findProgram(QLatin1String(program));
        if (!path.isEmpty())
            return path;
    }
    return {};
}

bool DetectOfficeApps(short app) {
    switch (app) {
    case WordProcessorApp:
        return !WordProcessorPath().isEmpty();
    case OutlookApp:
        try {
            return OutlookSeam::get().getNamespace(QStringLiteral("MAPI")) != nullptr;
        } catch (const VbError&) {
            return false;
        }
    default:
        return false;
    }
}

void MakeWindowTransparent(QWidget* box) {
    if (!box)
        return;
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Window, Qt::transparent);
    box->setPalette(palette);
    box->setAutoFillBackground(false);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(box)) {
        area->viewport()->setAutoFillBackground(false);
        area->viewport()->setPalette(palette);
    }
}
