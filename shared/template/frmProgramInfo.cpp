#include "shared/template/frmProgramInfo.h"

#include "platform/forms/DialogOwner.h"
#include "platform/services/ProgramFolder.h"

#include <QFileInfo>
#include <QMenu>

frmProgramInfo::frmProgramInfo(const InfoWindowValues& values, QWidget* parent)
    : frmModuleInformation(parent) {
    setObjectName(values.window);
    setWindowTitle(values.title);
}

void frmProgramInfo::txtInfo_RightRelease(const QPoint& globalPosition) {
    frmModuleInformation::txtInfo_RightRelease(globalPosition);
    mnuFormat->popup(globalPosition);
}

void ShowProgramInformation(const RecordProgram& program, const QString& fileName) {
    const QString path = programFile(fileName);
    if (program.windows.info.empty() || fileName.isEmpty() || !QFileInfo::exists(path))
        return;
    frmProgramInfo window(program.windows.info.front(), DialogOwner());
    window.showFile(path);
}

void DisplayInfo(const RecordProgram& program) {
    if (!program.windows.info.empty())
        ShowProgramInformation(program, program.windows.info.front().file);
}
