#pragma once

#include "shared/template/frmProgramStart.h"

class frmProfile;

// The profile program's start form: the record programs' start form and
// settings loader, PROFILE.MDB brought to its version with the example
// profiles in an empty table, then the profile window.
class frmProfileStart : public frmProgramStart {
    Q_OBJECT
public:
    explicit frmProfileStart(QWidget* parent = nullptr);

    frmProfile* mainWindow() const;

protected:
    void CheckDatabaseExtras(const dao::Database& db) override;
    std::unique_ptr<QWidget> OpenMainWindow() override;
};
