#pragma once

#include "shared/template/frmProgramStart.h"

class frmInventory;

// The assets program's start form: the record programs' start form with the
// assets row, its sample item and its inventory window.
class frmAssetStart : public frmProgramStart {
    Q_OBJECT
public:
    explicit frmAssetStart(QWidget* parent = nullptr);

    // The inventory window the start opened.
    frmInventory* mainWindow() const;

protected:
    // The sample item, when the inventory is empty.
    void CheckDatabaseExtras(const dao::Database& db) override;
    std::unique_ptr<QWidget> OpenMainWindow() override;
};
