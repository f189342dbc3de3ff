/*
 * Opens the windows the record programs share: About, calendar and calculator run modally and end
 * with the call, while setup stays open beside its owner.
 */
#include "shared/template/RecordWindowCommands.h"

#include "shared/dialogs/frmAbout.h"
#include "shared/dialogs/frmCalculator.h"
#include "shared/dialogs/frmCalendar.h"
#include "shared/library/FormPlacement.h"
#include "shared/template/frmProgramSetup.h"

void ShowAboutBox(QWidget& owner) {
    frmAbout about(&owner);
    about.exec();
}

void ShowCalendar(QWidget& owner) {
    frmCalendar calendar(&owner);
    CentreOnScreen(calendar, owner);
    calendar.exec();
}

void ShowCalculator(QWidget& owner) {
    frmCalculator calculator(&owner);
    CentreOnScreen(calculator, owner);
    calculator.exec();
}

void OpenProgramSetup(QPointer<QWidget>& open, const QString& letter, QWidget& owner,
                      const std::function<void()>& reloadGridLayout) {
    // The QPointer turns null once the window is deleted, so a setup window still there is raised,
    // not doubled.
    if (open) {
        open->raise();
        return;
    }
    auto* setup = new frmProgramSetup(letter, &owner);
    open = setup;
    setup->reloadGridLayout = reloadGridLayout;
    // Queued, so the owner closes only after the setup window's own code has returned.
    QObject::connect(setup, &frmProgramSetup::restartRequested, &owner, &QWidget::close,
                     Qt::QueuedConnection);
    setup->Form_Load();
    setup->show();
}
