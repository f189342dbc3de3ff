// record_start_once <folder>: starts the books program on the program folder
// at folder, as its executable does, up to its tree filled, then ends. The
// first run in a new folder creates its files; the next ones are the start
// of a record program in an existing folder. At its end it writes its peak
// resident size (VmHWM of /proc/self/status, "VmHWM: N kB") on its output.

#include "platform/services/ProgramFolder.h"
#include "programs/catalogues/frmCatalogue.h"
#include "programs/catalogues/frmCatalogueStart.h"
#include "shared/library/ProgramApplication.h"
#include "shared/template/CatalogueWindow.h"

#include <QApplication>
#include <QFile>

#include <cstdio>

namespace {

void writePeakResidentSize() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            std::printf("%s\n", line.constData());
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ProgramApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2)
        return 2;
    setProgramFolder(arguments.at(1));
    QApplication::setQuitOnLastWindowClosed(false);
    frmCatalogueStart start(QStringLiteral("K"));
    QObject::connect(&start, &frmProgramStart::started, &app, [&start] {
        if (frmCatalogue* window = start.catalogueWindow())
            window->tree->Timer3_Timer();
        QCoreApplication::exit(start.catalogueWindow() ? 0 : 1);
    });
    if (!start.Form_Load())
        return 1;
    const int status = QApplication::exec();
    writePeakResidentSize();
    return status;
}
