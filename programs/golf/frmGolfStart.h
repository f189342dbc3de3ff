#pragma once

#include "shared/template/frmProgramStart.h"

class frmGolf;

// The golf program's start form: the record programs' start form with
// SPORTS.MDB brought to its version, the sample golfer, and the golf window.
class frmGolfStart : public frmProgramStart {
    Q_OBJECT
public:
    explicit frmGolfStart(QWidget* parent = nullptr);

    frmGolf* mainWindow() const;

protected:
    // The sample golfer with his album when no golfer is kept; golfers with
    // a blank name are named.
    void CheckDatabaseExtras(const dao::Database& db) override;
    std::unique_ptr<QWidget> OpenMainWindow() override;
};
