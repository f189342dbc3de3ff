#include "programs/reminder/frmMain.h"

#include <QCoreApplication>

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName("frmMain");
    setWindowTitle(QCoreApplication::applicationName());
    resize(1024, 700);
}
