// The notes box's Format menu.

#include "programs/health/frmHealth.h"

#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextUndo.h"
#include "shared/library/frmModuleInformation.h"

#include <QLabel>
#include <QMouseEvent>

bool frmHealth::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == txtNotes->viewport() && mouse->button() == Qt::RightButton) {
            ShowFormatMenu(mouse->globalPosition().toPoint());
            SaveUndoSnapshot(this, txtNotes);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}
