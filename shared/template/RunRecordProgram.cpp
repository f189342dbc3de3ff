#include "shared/template/RunRecordProgram.h"

#include "platform/forms/MessageBox.h"
#include "platform/services/QuitSignals.h"
#include "shared/template/frmProgramStart.h"

#include <QApplication>

int RunRecordProgram(frmProgramStart& start, std::function<void()> quit) {
    if (!quit)
        quit = [&start] {
            if (QWidget* main = start.mainWindow())
                main->close();
            else
                start.requestQuit();
        };
    QuitOnTerminationSignals(std::move(quit));
    try {
        if (!start.Form_Load())
            return 0;
    } catch (const std::exception& error) {
        MsgBox(QString::fromUtf8(error.what()), vbCritical);
        return 1;
    }
    return QApplication::exec();
}
