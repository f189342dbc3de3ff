#pragma once

#include "shared/template/frmProgramStart.h"

class frmHealth;

// The health program's start form: the record programs' start form and
// settings loader, then the health window on the handed-off person.
class frmHealthStart : public frmProgramStart {
    Q_OBJECT
public:
    explicit frmHealthStart(QWidget* parent = nullptr);

    frmHealth* mainWindow() const;

protected:
    // Creates a missing HOWTO.MDB from its definitions (an existing file is
    // left as it is: the vehicle program keeps it), then opens the window.
    std::unique_ptr<QWidget> OpenMainWindow() override;
};
