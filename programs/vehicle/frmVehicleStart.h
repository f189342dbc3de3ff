#pragma once

#include "shared/template/frmProgramStart.h"

class frmVehicle;

// The vehicle program's start form: the record programs' start form with the
// vehicle program's settings and its main window.
class frmVehicleStart : public frmProgramStart {
    Q_OBJECT
public:
    explicit frmVehicleStart(QWidget* parent = nullptr);

    // The main window the start opened.
    frmVehicle* mainWindow() const;

    // Reads, in this order: DateDisplay, [Features] Accounts, NumberFormat,
    // DefaultColour, EditColour, PlaySound, and the paths DataPath,
    // HowToDBPath and AccountsDBPath (a blank path, or one naming a missing
    // file, is asked about). False when the user wants to reconnect a file
    // before the program runs.
    bool LoadProgramSettings() override;

protected:
    std::unique_ptr<QWidget> OpenMainWindow() override;
};
