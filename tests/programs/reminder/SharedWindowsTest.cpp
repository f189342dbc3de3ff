/*
 * Opens shared windows from the main window's menu and prints the desk copy. Both block while a
 * modal window is up, so what the tests need to see is gathered in callbacks that run during that
 * time and compared afterwards. Printers and preview windows are replaced by doubles.
 */
#include "CalendarFixture.h"
#include "platform/forms/Twips.h"
#include "platform/services/ProgramFolder.h"
#include "programs/reminder/frmMain.h"
#include "shared/dialogs/frmAbout.h"
#include "shared/dialogs/frmCalculator.h"
#include "shared/dialogs/frmCalendar.h"
#include "shared/reports/ReportScript.h"
#include "tests/shared/reports/ReportDoubles.h"
#include "tests/support/ModalWindow.h"

#include <QAction>
#include <QApplication>
#include <QPointer>

namespace {

class SharedWindows : public CalendarFixture {
protected:
    // Pending events are handled before returning, so that the frame position the tests compare
    // with is the settled one.
    std::unique_ptr<frmMain> openWindow() {
        auto window = openMainWindow();
        window->setGeometry(100, 80, 1000, 700);
        QCoreApplication::processEvents();
        return window;
    }

    // Runs the menu item and reports the modal window it opened: its class,
    // its place, and whether the main window's activation closes it again.
    struct Shown {
        QString className;
        int top = 0;
        QSize size;
        bool closedByActivation = false;
    };
    // The trigger returns only when the modal window has closed, so its place and size are copied
    // while it is still open.
    static Shown runModal(frmMain& w, const QString& item) {
        Shown shown;
        shown.className = RunClosingModal([&] { w.menuItems.at(item)->trigger(); },
                                          [&](QWidget& modal) {
                                              shown.top = modal.frameGeometry().top();
                                              shown.size = modal.size();
                                              // UnloadSideWindows may delete the window or only
                                              // hide it. The guarded pointer turns null on
                                              // deletion, so both count as closed and a dead
                                              // window is never touched.
                                              QPointer<QWidget> watch = &modal;
                                              w.UnloadSideWindows();
                                              shown.closedByActivation =
                                                  !watch || !watch->isVisible();
                                          });
        return shown;
    }
};

} // namespace

TEST_F(SharedWindows, ToolsAndFileItemsOpenTheSharedWindowsPlacedOverTheMainWindow) {
    auto w = openWindow();
    // The about box has to survive UnloadSideWindows; the calculator and the calendar are side
    // windows and close.
    const struct {
        const char* item;
        const char* className;
        bool closedByActivation;
    } cases[] = {
        {"mnuAbout", "frmAbout", false},
        {"mnuCalculator", "frmCalculator", true},
        {"mnuCalendar", "frmCalendar", true},
    };
    for (const auto& c : cases) {
        const Shown shown = runModal(*w, c.item);
        EXPECT_EQ(shown.className, c.className) << c.item;
        // All three stand 400 twips below the top of the main window's frame and share one size.
        EXPECT_EQ(shown.top, w->frameGeometry().top() + twipsToPixels(400)) << c.item;
        EXPECT_EQ(shown.size, QSize(twipsToPixels(11775), twipsToPixels(7800))) << c.item;
        EXPECT_EQ(shown.closedByActivation, c.closedByActivation) << c.item;
    }
}

TEST_F(SharedWindows, DeskCopyPrintsTodaysMonthWithEveryPart) {
    TestPrinters printers;
    ScriptedPreviewWindows windows;
    QString script;
    // Reads the script file while the preview is up. If it cannot be opened, script stays empty
    // and the checks on its content fail.
    windows.record.whileShown = [&] {
        QFile file(programFile(QStringLiteral("PRINT.TMP")));
        if (file.open(QIODevice::ReadOnly))
            script = QString::fromLatin1(file.readAll());
    };
    appointment(vb::DateSerial(2005, 3, 10), "9:00", "Dentist");
    auto w = openWindow();

    w->PrintDeskCopy();

    EXPECT_EQ(windows.record.modalShows, 1);
    EXPECT_TRUE(script.contains(QStringLiteral("March")));
    EXPECT_TRUE(script.contains(QStringLiteral("Dentist")));
    // ScriptFile is program-wide, so it is released here and not carried into the next test.
    ScriptFile.reset();
}
