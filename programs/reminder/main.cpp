#include "platform/services/ProgramFolder.h"
#include "programs/reminder/frmMain.h"
#include "shared/library/basVelmo.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("VelmoReminderPro");
    SettingsFilePath = programFile("ZQM.ini");
    frmMain window;
    window.show();
    return QApplication::exec();
}
