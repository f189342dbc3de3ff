#pragma once

#include "shared/template/frmProgramStart.h"

class frmGifts;

// The gifts program's start form: the record programs' start on its own
// settings file ZQR.ini, which also names the contacts database the card
// list comes from; GIFTS.MDB brought to its version with the sample
// occasions when it has none; then the gifts window.
class frmGiftsStart : public frmProgramStart {
    Q_OBJECT
public:
    explicit frmGiftsStart(QWidget* parent = nullptr);

    frmGifts* mainWindow() const;

protected:
    bool LoadProgramSettings() override;
    DatabaseInstance ProgramDatabase() const override;
    void CheckDatabaseExtras(const dao::Database& db) override;
    std::unique_ptr<QWidget> OpenMainWindow() override;
};
