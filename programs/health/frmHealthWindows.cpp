// The notes box's Format menu and the search box's focus.

#include "programs/health/frmHealth.h"

#include "shared/library/RichTextBox.h"
#include "shared/library/frmModuleInformation.h"
#include "shared/template/FieldRules.h"
#include "shared/template/RecordColumn.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

bool frmHealth::eventFilter(QObject* watched, QEvent* event) {
    // The search box gives up its design text when it takes the focus, so
    // what is searched is what was typed.
    if (watched == txtSearch && SearchBoxFocusEvent(txtSearch, event->type(), DefaultBackColour))
        return QMainWindow::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (watched == txtNotes->viewport() && mouse->button() == Qt::RightButton)
            ShowFormatMenu(mouse->globalPosition().toPoint(), this);
    }
    return QMainWindow::eventFilter(watched, event);
}
