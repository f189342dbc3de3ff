// The suite's shared windows as the hub opens them: each is placed over the
// main window and shown modally; the calendar and calculator close again
// when the main window becomes active or the category changes.
#include "platform/forms/Twips.h"
#include "platform/vb/VbDate.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/Startup.h"
#include "programs/reminder/frmMain.h"
#include "shared/admin/frmAdmin.h"
#include "shared/dialogs/CalendarPrintout.h"
#include "shared/dialogs/frmAbout.h"
#include "shared/dialogs/frmCalculator.h"
#include "shared/dialogs/frmCalendar.h"

#include <QCoreApplication>

namespace {

// Top 400 twips below the main window's, 11775 x 7800 twips, centred across
// it. A window of fixed size keeps its own, so its layout is never cut.
void placeLikeAbout(QWidget* window, const QWidget* main) {
    const QRect frame = main->frameGeometry();
    const QSize size(twipsToPixels(11775), twipsToPixels(7800));
    window->resize(size);
    window->move(frame.left() + (frame.width() - size.width()) / 2,
                 frame.top() + twipsToPixels(400));
}

} // namespace

void frmMain::ShowAbout() {
    frmAbout about(this);
    placeLikeAbout(&about, this);
    about.exec();
}

void frmMain::ShowCalculator() {
    frmCalculator calculator(this);
    placeLikeAbout(&calculator, this);
    sideWindow_ = &calculator;
    calculator.exec();
}

void frmMain::ShowCalendar() {
    frmCalendar calendar(this);
    placeLikeAbout(&calendar, this);
    sideWindow_ = &calendar;
    calendar.exec();
}

void frmMain::ShowStartCalendar() {
    frmCalendar calendar(this);
    const QRect frame = frameGeometry();
    calendar.resize(frame.width(), frame.height() - twipsToPixels(800));
    calendar.move(frame.left(), frame.top() + twipsToPixels(400));
    sideWindow_ = &calendar;
    calendar.exec();
}

void frmMain::ShowAdmin() {
    ShowAdministration(this,
                       {QLatin1String(ProductName),
                        QCoreApplication::applicationVersion().section(QLatin1Char('.'), 0, 0),
                        &settings_.BirthdayFormat, UseOutlook},
                       true);
}

void frmMain::PrintDeskCopy() {
    const VbDate today = vb::Date();
    PrintMonthCalendar(vb::Month(today), vb::Year(today), true, true, true, true, true);
}

void frmMain::UnloadSideWindows() {
    if (sideWindow_)
        sideWindow_->reject();
}
