// The windows the health window opens: information, setup, calendar,
// calculator; the notes box's Format menu.

#include "programs/health/frmHealth.h"

#include "shared/dialogs/frmCalculator.h"
#include "shared/dialogs/frmCalendar.h"
#include "shared/library/FormPlacement.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextUndo.h"
#include "shared/library/frmModuleInformation.h"
#include "shared/template/frmProgramInfo.h"
#include "shared/template/frmProgramSetup.h"

#include <QLabel>
#include <QMouseEvent>

void frmHealth::DisplayInfo() {
    ::DisplayInfo(*FindRecordProgram(QStringLiteral("O")));
}

void frmHealth::mnuSetup_Click() {
    if (setup_) {
        setup_->raise();
        return;
    }
    auto* setup = new frmProgramSetup(QStringLiteral("O"), this);
    setup_ = setup;
    // After the message the program ends by this window's ordinary close.
    connect(setup, &frmProgramSetup::restartRequested, this, &QWidget::close, Qt::QueuedConnection);
    setup->Form_Load();
    setup->show();
}

void frmHealth::mnuCalendar_Click() {
    frmCalendar calendar(this);
    CentreOnScreen(calendar, *this);
    calendar.exec();
}

void frmHealth::mnuCalculator_Click() {
    frmCalculator calculator(this);
    CentreOnScreen(calculator, *this);
    calculator.exec();
}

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
