// The menus, the colour button and the windows the profile window opens:
// information, setup, about, calendar and calculator; the notes' Format menu.

#include "programs/profile/frmProfile.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/Twips.h"
#include "shared/library/FormPlacement.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/library/RichTextUndo.h"
#include "shared/library/frmModuleInformation.h"
#include "shared/template/AlbumPage.h"
#include "shared/template/FieldRules.h"
#include "shared/template/ModulesMenu.h"
#include "shared/template/RecordSettings.h"
#include "shared/template/RecordWindowCommands.h"
#include "shared/template/frmProgramInfo.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTreeWidget>

namespace {

constexpr ModuleProgram kModules[] = {
    {"Accounts", "VelmoAccounts"}, {"Books", "VelmoBooks"},     {"Contacts", "VelmoContacts"},
    {"Gardening", "VelmoGarden"},  {"Golf", "VelmoGolf"},       {"Health", "VelmoHealth"},
    {"Inventory", "VelmoAssets"},  {"Movies", "VelmoMovies"},   {"Music", "VelmoMusic"},
    {"Recipes", "VelmoRecipes"},   {"Vehicle", "VelmoVehicle"},
};

QAction* named(QAction* item, const char* name) {
    item->setObjectName(QLatin1String(name));
    return item;
}

} // namespace

void frmProfile::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    mnuAbout = named(file->addAction(QStringLiteral("About"), this, &frmProfile::mnuAbout_Click),
                     "mnuAbout");
    AddModulesMenu(*menuBar(), kModules);
    mnuSetup =
        named(menuBar()->addAction(QStringLiteral("Setup"), this, &frmProfile::mnuSetup_Click),
              "mnuSetup");
    QMenu* tools = menuBar()->addMenu(QStringLiteral("Tools"));
    tools->setObjectName(QStringLiteral("mnuTools"));
    mnuCalendar =
        named(tools->addAction(QStringLiteral("Calendar"), this, &frmProfile::mnuCalendar_Click),
              "mnuCalendar");
    mnuCalculator = named(
        tools->addAction(QStringLiteral("Calculator"), this, &frmProfile::mnuCalculator_Click),
        "mnuCalculator");
}

void frmProfile::GetColours() {
    const QColor colour = palette().color(QPalette::Window);
    for (QWidget* area : {static_cast<QWidget*>(picImage), static_cast<QWidget*>(picOther),
                          static_cast<QWidget*>(picPictures), static_cast<QWidget*>(picSounds)})
        SetAreaBackColour(area, QPalette::Window, colour);
    for (int slot = 0; slot < AlbumPage::Slots; ++slot) {
        SetAreaBackColour(picPictures->imgOther[slot], QPalette::Window, colour);
        SetAreaBackColour(picPictures->txtCaption[slot], QPalette::Base, colour);
    }
    const QColor boxes = colorFromVb(ColourSettingValue(DefaultColour, DefaultBackColour));
    for (QWidget* box :
         std::initializer_list<QWidget*>{cboCategory, txtNames, txtSurname, txtNotes, txtOther})
        SetAreaBackColour(box, QPalette::Base, boxes);
}

void frmProfile::cmdColor_Click() {
    if (!ChooseWindowColour(*this, QStringLiteral("ProfileBackColour")))
        return;
    GetColours();
    ShowPic();
    TreeView->setFocus();
    findProfile(currentId());
}

void frmProfile::cmdInfo_Click() {
    DisplayInfo(*FindRecordProgram(QStringLiteral("L")));
}

void frmProfile::mnuAbout_Click() {
    ShowAboutBox(*this);
}

void frmProfile::mnuSetup_Click() {
    OpenProgramSetup(setup_, QStringLiteral("L"), *this);
}

void frmProfile::mnuCalendar_Click() {
    ShowCalendar(*this);
}

void frmProfile::mnuCalculator_Click() {
    ShowCalculator(*this);
}

bool frmProfile::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == inner && type == QEvent::Resize) {
        Form_Resize();
    } else if (watched == txtSearch) {
        if (type == QEvent::FocusIn) {
            txtSearch->clear();
            SetBoxColours(txtSearch, EditColour, DefaultEditColour, 0);
        } else if (type == QEvent::FocusOut) {
            SetBoxColours(txtSearch, DefaultColour, DefaultBackColour, 12632256);
        } else if (type == QEvent::KeyPress) {
            txtSearch_KeyDown(static_cast<QKeyEvent*>(event)->key());
        }
    } else if ((watched == txtNotes->viewport() || watched == txtOther->viewport()) &&
               type == QEvent::MouseButtonRelease) {
        const bool notes = watched == txtNotes->viewport();
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            ShowFormatMenu(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            if (notes)
                SaveUndoSnapshot(this, txtNotes);
        }
        if (notes)
            SyncRichTextToolbar(this);
    }
    return QMainWindow::eventFilter(watched, event);
}
