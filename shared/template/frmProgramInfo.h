#pragma once

// A record program's information window: the information window under the
// program's own name and title, whose right-button release over the text
// also pops up the Format menu, so its commands edit the text shown. Nothing
// typed reaches the file.

#include "shared/library/frmModuleInformation.h"
#include "shared/template/RecordPrograms.h"

class frmProgramInfo final : public frmModuleInformation {
    Q_OBJECT
public:
    explicit frmProgramInfo(const InfoWindowValues& values, QWidget* parent = nullptr);

protected:
    void txtInfo_RightRelease(const QPoint& globalPosition) override;
};

// Shows the file of the program folder in the program's first information
// window, sized to the active window, and waits until it is closed; nothing
// when the program has no such window or the file is missing.
void ShowProgramInformation(const RecordProgram& program, const QString& fileName);

// The main window's information command: the program's own information file.
void DisplayInfo(const RecordProgram& program);
