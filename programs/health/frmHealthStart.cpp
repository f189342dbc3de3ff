/*
 * Supplies the start form with its main window, making sure the database exists before the health
 * window loads from it.
 */
#include "programs/health/frmHealthStart.h"

#include "programs/health/frmHealth.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/FormPlacement.h"
#include "shared/library/ProgramSettings.h"

frmHealthStart::frmHealthStart(QWidget* parent) : frmProgramStart(QStringLiteral("O"), parent) {}

// The cast holds because OpenMainWindow creates nothing but a frmHealth.
frmHealth* frmHealthStart::mainWindow() const {
    return static_cast<frmHealth*>(frmProgramStart::mainWindow());
}

std::unique_ptr<QWidget> frmHealthStart::OpenMainWindow() {
    CreateMissingDatabase(SuiteDatabaseInstance(SuiteFile::HowTo), HowToDBPath);
    auto main = std::make_unique<frmHealth>();
    main->Form_Load();
    CentreOnScreen(*main, *main);
    main->show();
    return main;
}
