// The menus, the colour button and the notes' Format menu of the profile
// window.

#include "programs/profile/frmProfile.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/Twips.h"
#include "shared/library/FormPlacement.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/library/RichTextUndo.h"
#include "shared/library/frmModuleInformation.h"
#include "shared/template/AlbumPage.h"
#include "shared/template/FieldRules.h"
#include "shared/template/ModulesMenu.h"
#include "shared/template/RecordColumn.h"
#include "shared/template/RecordSettings.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

namespace {

constexpr ModuleProgram kModules[] = {
    {"Accounts", "VelmoAccounts"}, {"Books", "VelmoBooks"},     {"Contacts", "VelmoContacts"},
    {"Gardening", "VelmoGarden"},  {"Golf", "VelmoGolf"},       {"Health", "VelmoHealth"},
    {"Inventory", "VelmoAssets"},  {"Movies", "VelmoMovies"},   {"Music", "VelmoMusic"},
    {"Recipes", "VelmoRecipes"},   {"Vehicle", "VelmoVehicle"},
};

} // namespace

// Entries appear on the bar in the order they are added, so moving these calls moves the menus.
void frmProfile::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    mnuAbout = addMenuItem(*file, QStringLiteral("About"), "mnuAbout",
                           &RecordMenuCommands::mnuAbout_Click);
    AddModulesMenu(*menuBar(), kModules);
    mnuSetup = addMenuItem(*menuBar(), QStringLiteral("Setup"), "mnuSetup",
                           &RecordMenuCommands::mnuSetup_Click);
    addToolsMenu();
}

// The picture areas and slots copy the window's present colour, so that colour must be set before
// this runs. The text boxes take the separate DefaultColour setting, with DefaultBackColour as its
// fallback.
void frmProfile::GetColours() {
    const QColor colour = palette().color(QPalette::Window);
    for (QWidget* area : {static_cast<QWidget*>(picImage), static_cast<QWidget*>(picOther),
                          static_cast<QWidget*>(picPictures), static_cast<QWidget*>(picSounds)})
        SetAreaBackColour(area, QPalette::Window, colour);
    picPictures->setSlotColour(colour);
    const QColor boxes = colorFromVb(ColourSettingValue(DefaultColour, DefaultBackColour));
    for (QWidget* box :
         std::initializer_list<QWidget*>{cboCategory, txtNames, txtSurname, txtNotes, txtOther})
        SetAreaBackColour(box, QPalette::Base, boxes);
}

void frmProfile::cmdColor_Click() {
    // A choice that is not made leaves the colours, the picture and the row alone.
    if (!ChooseWindowColour(*this, QStringLiteral("ProfileBackColour")))
        return;
    GetColours();
    ShowPic();
    TreeView->setFocus();
    findProfile(currentId());
}

// Reacts to events of the watched widgets and then hands each one to the base class, so the
// widgets still get their normal handling. For example, Left in the search box steps to the
// previous match and also reaches the box.
bool frmProfile::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == inner && type == QEvent::Resize) {
        Form_Resize();
    } else if (watched == txtSearch) {
        // Focus events are tried first; a key press is passed on only when that call has not dealt
        // with the event.
        if (!SearchBoxFocusEvent(txtSearch, type, 12632256) && type == QEvent::KeyPress)
            txtSearch_KeyDown(static_cast<QKeyEvent*>(event)->key());
    } else if ((watched == txtNotes->viewport() || watched == txtOther->viewport()) &&
               type == QEvent::MouseButtonRelease) {
        const bool notes = watched == txtNotes->viewport();
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            ShowFormatMenu(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            // Only the notes have an undo history and a toolbar to keep in step; txtOther gets the
            // menu alone.
            if (notes)
                SaveUndoSnapshot(this, txtNotes);
        }
        // Any button's release may have moved the cursor or the selection, so the toolbar is
        // matched to the text again.
        if (notes)
            SyncRichTextToolbar(this);
    }
    return QMainWindow::eventFilter(watched, event);
}
