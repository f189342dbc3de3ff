// hub_start_once <folder>: starts the hub on the suite folder up to its main
// window shown, then ends. Without a folder it ends once the application is
// made, the floor of any start.

#include "bench/reminder/HubStartSteps.h"
#include "bench/reminder/SuiteBenchFolder.h"
#include "shared/library/ProgramApplication.h"

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ProgramApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2)
        return 0;
    UseSuiteFolder(arguments.at(1));
    StartHubToMainWindow();
    return 0;
}
