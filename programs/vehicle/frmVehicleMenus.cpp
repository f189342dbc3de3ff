// The menus, the colour and information buttons and the small tool windows.

#include "programs/vehicle/frmVehicle.h"

#include "platform/forms/CommonDialogs.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "programs/vehicle/VehicleState.h"
#include "shared/dialogs/frmAbout.h"
#include "shared/library/FormPlacement.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/Settings.h"
#include "shared/library/SettingsFailures.h"
#include "shared/template/AlbumPage.h"
#include "shared/template/RecordWindowCommands.h"
#include "shared/template/frmProgramInfo.h"
#include "shared/template/frmProgramSetup.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

namespace {

// Hands back the same action, so the call can be wrapped around addAction and the result stored in
// one statement. The object name lets the action be found by name.
QAction* named(QAction* item, const char* name) {
    item->setObjectName(QLatin1String(name));
    return item;
}

} // namespace

void frmVehicle::wireCommands() {
    // One table ties buttons to handlers, so a new button needs only a row here. The calendar and
    // calculator buttons share their handlers with the Tools menu. New, Save, Delete and the two
    // find buttons are connected in wireRecord instead.
    const std::pair<QToolButton*, void (frmVehicle::*)()> buttons[] = {
        {cmdAll, &frmVehicle::cmdAll_Click},
        {cmdCategory, &frmVehicle::cmdCategory_Click},
        {cmdColor, &frmVehicle::cmdColor_Click},
        {cmdInfo, &frmVehicle::cmdInfo_Click},
        {cmdCalendar, &frmVehicle::mnuCalendar_Click},
        {cmdCalculator, &frmVehicle::mnuCalculator_Click},
        {cmdCancel, &frmVehicle::cmdCancel_Click},
        {cmdPrint, &frmVehicle::cmdPrint_Click},
        {cmdPrintBlank, &frmVehicle::cmdPrintBlank_Click},
        {cmdPrintLog, &frmVehicle::cmdPrintLog_Click},
        {cmdView, &frmVehicle::cmdView_Click},
        {cmdThumbnails, &frmVehicle::cmdThumbnails_Click},
        {cmdSlideShow, &frmVehicle::cmdSlideShow_Click},
    };
    // The clicked signal carries a checked flag; the handlers take no argument, and Qt drops the
    // surplus one.
    for (const auto& [button, handler] : buttons)
        connect(button, &QToolButton::clicked, this, handler);
    connect(TreeView, &FlatTreeView::nodeClicked, this, &frmVehicle::TreeView_NodeClick);
    connect(picImage, &PictureBox::clicked, this, &frmVehicle::GetFilePath);
    connect(picPictures, &AlbumPage::slotClicked, this, &frmVehicle::imgOther_Click);
}

void frmVehicle::buildMenus() {
    mnuFile = menuBar()->addMenu(QStringLiteral("File"));
    mnuAbout = named(mnuFile->addAction(QStringLiteral("About"), this, &frmVehicle::mnuAbout_Click),
                     "mnuAbout");
    // Setup sits directly on the menu bar as an action, without a menu of its own, so one click
    // opens it.
    mnuSetup =
        named(menuBar()->addAction(QStringLiteral("Setup"), this, &frmVehicle::mnuSetup_Click),
              "mnuSetup");
    mnuTools = menuBar()->addMenu(QStringLiteral("Tools"));
    mnuCalendar =
        named(mnuTools->addAction(QStringLiteral("Calendar"), this, &frmVehicle::mnuCalendar_Click),
              "mnuCalendar");
    mnuCalculator = named(
        mnuTools->addAction(QStringLiteral("Calculator"), this, &frmVehicle::mnuCalculator_Click),
        "mnuCalculator");
}

void frmVehicle::mnuAbout_Click() {
    // Shown without blocking the window, so it cannot live on the stack; the attribute lets Qt
    // delete it when it is closed.
    auto* about = new frmAbout(this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->show();
}

void frmVehicle::mnuSetup_Click() {
    // Only one setup window is kept open: while setup_ points to one, a further call brings that
    // one to the front.
    if (setup_) {
        setup_->raise();
        return;
    }
    auto* setup = new frmProgramSetup(QStringLiteral("MV"), this);
    setup_ = setup;
    // Loaded before it is shown, so the window appears with its contents in place.
    setup->Form_Load();
    setup->show();
}

void frmVehicle::mnuCalendar_Click() {
    ShowCalendar(*this);
}

void frmVehicle::mnuCalculator_Click() {
    ShowCalculator(*this);
}

// Lets the user pick the window colour. Cancelling the dialog leaves both the palette and the
// setting alone. After a choice the palette changes first, because the calls that follow redraw
// with it, and then the colour is stored.
void frmVehicle::cmdColor_Click() {
    CommonDialog dialog;
    dialog.Flags = 259; // fully opened, starting at the current colour
    dialog.Color = vbFromColor(palette().color(QPalette::Window));
    if (!dialog.ShowColor())
        return;
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colorFromVb(dialog.Color));
    setPalette(colours);
    GetColours();
    ShowPic();
    // Stored as a decimal number under the name that Form_Load reads at the next start. The
    // outcome of the write goes to SettingsSaved, while the new colour already stands in this
    // window whether or not it could be stored.
    SettingsSaved(WriteSetting(QStringLiteral("VehicleBackColour"), QString::number(dialog.Color)),
                  windowTitle());
    TreeView->setFocus();
    // Finds the vehicle on view again by its number, so the window ends on the record it started
    // from.
    showVehicle(currentId());
}

void frmVehicle::cmdInfo_Click() {
    DisplayInfo(*FindRecordProgram(QStringLiteral("MV")));
}

// Belongs to the print panel: it puts the panel away and leaves the vehicle and anything typed as
// they are.
void frmVehicle::cmdCancel_Click() {
    panPrint->hide();
}
