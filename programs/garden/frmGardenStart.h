#pragma once

#include "shared/template/frmProgramStart.h"

class frmGarden;

// The garden program's start form: the record programs' start form and
// settings loader, GARDEN.MDB brought to its version with the sample plant
// in an empty table, then the garden window.
class frmGardenStart : public frmProgramStart {
    Q_OBJECT
public:
    explicit frmGardenStart(QWidget* parent = nullptr);

    frmGarden* mainWindow() const;

protected:
    void CheckDatabaseExtras(const dao::Database& db) override;
    std::unique_ptr<QWidget> OpenMainWindow() override;
};
