// record_start_once <folder> [recipes]: starts the books program (or the
// recipes program) on the program folder at folder, as its executable does,
// up to its tree filled, then ends. The first run in a new folder creates its
// files; the next ones are the start of a record program in an existing
// folder. The recipes program runs as it does for a user: its start form's
// tick, its window shown, its own fill timer, and the event loop until it
// has nothing left to do (the waits of its two timers cut to nothing). At
// its end it writes its peak resident size (VmHWM of /proc/self/status,
// "VmHWM: N kB") on its output.

#include "platform/services/ProgramFolder.h"
#include "programs/catalogues/frmCatalogue.h"
#include "programs/catalogues/frmCatalogueStart.h"
#include "programs/recipes/RecipesState.h"
#include "programs/recipes/frmRecipeStart.h"
#include "programs/recipes/frmRecipes.h"
#include "shared/library/ProgramApplication.h"
#include "shared/template/CatalogueWindow.h"

#include <QAbstractEventDispatcher>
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

int startBooks() {
    frmCatalogueStart start(QStringLiteral("K"));
    QObject::connect(&start, &frmProgramStart::started, qApp, [&start] {
        if (frmCatalogue* window = start.catalogueWindow())
            window->tree->Timer3_Timer();
        QCoreApplication::exit(start.catalogueWindow() ? 0 : 1);
    });
    if (!start.Form_Load())
        return 1;
    return QApplication::exec();
}

int startRecipes() {
    QApplication::setApplicationName(QLatin1String(RecipesTitle));
    frmRecipeStart start;
    start.Timer1.setInterval(0);
    bool filled = false;
    QObject::connect(&start, &frmProgramStart::started, qApp, [&start, &filled] {
        frmRecipes* window = start.mainWindow();
        if (!window) {
            QCoreApplication::exit(1);
            return;
        }
        // After the window's own handler: the tree and lists are filled.
        QObject::connect(&window->Timer2, &QTimer::timeout, qApp, [&filled] { filled = true; });
        window->Timer2.setInterval(0);
    });
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     qApp, [&filled] {
                         if (filled)
                             QCoreApplication::exit(0);
                     });
    if (!start.Form_Load())
        return 1;
    return QApplication::exec();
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
    const int status =
        arguments.value(2) == QLatin1String("recipes") ? startRecipes() : startBooks();
    writePeakResidentSize();
    return status;
}
