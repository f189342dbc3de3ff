// The menu bar, the companion windows it opens, the suite's record programs
// of the Modules menu, and the window's colours and background picture.

#include "programs/contacts/frmContacts.h"

#include "platform/forms/CommonDialogs.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/services/PictureFile.h"
#include "platform/services/ProgramFolder.h"
#include "programs/contacts/ContactsState.h"
#include "programs/contacts/frmContactsSetup.h"
#include "shared/admin/frmAdmin.h"
#include "shared/contacts/frmBusinessCard.h"
#include "shared/contacts/frmLabels.h"
#include "shared/contacts/frmPrintAddressBook.h"
#include "shared/library/FormPlacement.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/Settings.h"
#include "shared/reports/SharedLists.h"
#include "shared/template/AlbumPage.h"
#include "shared/template/FieldRules.h"
#include "shared/template/ModulesMenu.h"
#include "shared/template/RecordWindowCommands.h"
#include "shared/transfer/frmImportEvents.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace {

// The record programs of the Modules menu.
constexpr ModuleProgram kModulePrograms[] = {
    {"Accounts", "VelmoAccounts"}, {"Books", "VelmoBooks"},     {"Gardening", "VelmoGarden"},
    {"Golf", "VelmoGolf"},         {"Health", "VelmoHealth"},   {"Inventory", "VelmoAssets"},
    {"Movies", "VelmoMovies"},     {"Music", "VelmoMusic"},     {"Profile", "VelmoProfile"},
    {"Recipes", "VelmoRecipes"},   {"Vehicle", "VelmoVehicle"},
};

// Hands back the item it was given, so a call can wrap addAction and its result can still be kept
// in a member.
QAction* namedMenuItem(QAction* item, const char* name) {
    item->setObjectName(QLatin1String(name));
    return item;
}

// A panel's background picture, drawn over its background colour: style 0
// tiles the picture from the panel's corner, style 1 stretches it over the
// whole panel.
class PanelPicture final : public QObject {
public:
    // The panel is the parent, so it deletes this object along with itself, and panelPicture can
    // find it again among the panel's children.
    explicit PanelPicture(QWidget* panel) : QObject(panel), panel_(panel) {
        panel->installEventFilter(this);
    }

    // A null picture is allowed and switches the drawing off, because eventFilter passes over it;
    // the update then repaints the panel with its plain colour.
    void setPicture(const QPixmap& picture, int style) {
        picture_ = picture;
        style_ = style;
        panel_->update();
    }

protected:
    // The filter sees the paint event before the panel does, so whatever the panel draws for
    // itself lands on top of the picture.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == panel_ && event->type() == QEvent::Paint && !picture_.isNull()) {
            // The painter lives only inside this block. It has to be finished before the panel
            // handles the same event, since a widget can have just one active painter at a time.
            QPainter painter(panel_);
            if (style_ == 0)
                painter.drawTiledPixmap(panel_->rect(), picture_);
            else
                painter.drawPixmap(panel_->rect(), picture_);
        }
        // The event is never swallowed: the panel still gets its own paint and every other event.
        return false;
    }

private:
    QWidget* panel_;
    QPixmap picture_;
    int style_ = 1;
};

// Gives each panel a single PanelPicture, made on first use. Later calls find the same one, so a
// new background replaces the old instead of adding another filter that draws as well. The class
// has no Q_OBJECT, so the search goes by dynamic_cast.
PanelPicture& panelPicture(QWidget* panel) {
    for (QObject* child : panel->children())
        if (auto* found = dynamic_cast<PanelPicture*>(child))
            return *found;
    // Not a leak: the new object belongs to the panel.
    return *new PanelPicture(panel);
}

// The style that the setup window's picture names: the character before the
// last four of the path ("defaultscreen8.jpg" gives "8") tiles for the
// digits 2, 3, 4, 7, 8 and 9; anything else, and a path too short to have
// one, stretches.
int backgroundPictureStyle(const QString& path) {
    // Five characters are the least that leave one before the last four: "8.jpg" has its digit at
    // index 0.
    if (path.size() < 5)
        return 1;
    // The count assumes a three-letter extension. In "defaultscreen8.jpeg" the character looked at
    // is the dot, so that picture is stretched.
    return QStringLiteral("234789").contains(path.at(path.size() - 5)) ? 0 : 1;
}

} // namespace

// Must run before Form_Load, which uses the mnuAdmin, mnuImportExport and mnuSetup pointers set
// here to enable those items. Setup is an item directly on the menu bar, not a menu.
void frmContacts::buildMenus() {
    mnuFile = menuBar()->addMenu(QStringLiteral("File"));
    namedMenuItem(mnuFile->addAction(QStringLiteral("About"), this, &frmContacts::mnuAbout_Click),
                  "mnuAbout");
    mnuAdmin = namedMenuItem(
        mnuFile->addAction(QStringLiteral("Administration"), this, &frmContacts::mnuAdmin_Click),
        "mnuAdmin");
    mnuImportExport = namedMenuItem(mnuFile->addAction(QStringLiteral("Import/Export"), this,
                                                       &frmContacts::mnuImportExport_Click),
                                    "mnuImportExport");
    mnuModules = AddModulesMenu(*menuBar(), kModulePrograms);
    mnuPrint = menuBar()->addMenu(QStringLiteral("Print"));
    namedMenuItem(mnuPrint->addAction(QStringLiteral("Address Book"), this,
                                      &frmContacts::mnuAddressBook_Click),
                  "mnuPrintAddressBook");
    namedMenuItem(mnuPrint->addAction(QStringLiteral("Business Card"), this,
                                      &frmContacts::mnuBusinessCard_Click),
                  "mnuBusinessCard");
    namedMenuItem(
        mnuPrint->addAction(QStringLiteral("Labels"), this, &frmContacts::mnuLabels_Click),
        "mnuPrintLabels");
    namedMenuItem(mnuPrint->addAction(QStringLiteral("Telephone Numbers"), this,
                                      &frmContacts::mnuPrintNumbers_Click),
                  "mnuPrintNumbers");
    mnuSetup = namedMenuItem(
        menuBar()->addAction(QStringLiteral("Setup"), this, &frmContacts::mnuSetup_Click),
        "mnuSetup");
    mnuTools = menuBar()->addMenu(QStringLiteral("Tools"));
    namedMenuItem(
        mnuTools->addAction(QStringLiteral("Calculator"), this, &frmContacts::mnuCalculator_Click),
        "mnuCalculator");
    namedMenuItem(
        mnuTools->addAction(QStringLiteral("Calendar"), this, &frmContacts::mnuCalendar_Click),
        "mnuCalendar");
    for (QAction* item : {mnuAdmin, mnuImportExport, mnuSetup})
        item->setEnabled(false); // the window's load enables them
}

void frmContacts::mnuAbout_Click() {
    CloseHoverCard();
    ShowAboutBox(*this);
}

void frmContacts::mnuAdmin_Click() {
    CloseHoverCard();
    ShowAdministration(this,
                       {QLatin1String(ContactsTitle), QLatin1String(ContactsMajorVersion),
                        &BirthdayFormat, UsesOutlook},
                       false);
}

void frmContacts::mnuImportExport_Click() {
    CloseHoverCard();
    OpenExportImportWindow(this, ContactsTransferHost());
}

// The hover card stays open: the other program runs beside this window.
// Printing after a choice to complete the contact first would print what
// the database does not hold yet: the print items that save stop there.
void frmContacts::mnuAddressBook_Click() {
    CloseHoverCard();
    if (!SaveCurrentContact())
        return;
    frmPrintAddressBook book(this);
    book.Form_Load();
    book.exec();
}

// Nothing is saved first, unlike the other print items; it only needs a contact to exist.
// hasContacts also answers yes when the records are not open or cannot be counted.
void frmContacts::mnuBusinessCard_Click() {
    CloseHoverCard();
    if (!hasContacts())
        return;
    frmBusinessCard card(currentId(), this);
    card.exec();
}

void frmContacts::mnuLabels_Click() {
    CloseHoverCard();
    if (!SaveCurrentContact())
        return;
    frmLabels labels(true, frmLabels::Opener::Contacts, this);
    labels.Form_Load();
    labels.exec();
}

void frmContacts::mnuPrintNumbers_Click() {
    CloseHoverCard();
    if (!SaveCurrentContact())
        return;
    PrintPhoneList(PhoneListVariant::Contacts);
}

// The setup object outlives its own dialog here, because the chosen font, graphics and path change
// are read from it after exec returns.
void frmContacts::mnuSetup_Click() {
    CloseHoverCard();
    frmContactsSetup setup(treeGraphics_, this);
    setup.Form_Load();
    setup.exec();
    // A changed database path ends the program by way of closeEvent, which first saves the contact
    // and may refuse to close. Either way nothing below runs, so the list is not refilled from the
    // database that is still open.
    if (setup.databasePathChanged()) {
        close();
        return;
    }
    TreeView->setFont(setup.listFont());
    treeGraphics_ = setup.listGraphics();
    GetColours(); // the background picture may have changed
    FillContactsTree();
    // Reads the records again and goes back to the same contact by its ID.
    cmdRefresh_Click();
}

void frmContacts::mnuCalculator_Click() {
    CloseHoverCard();
    ShowCalculator(*this);
}

void frmContacts::mnuCalendar_Click() {
    CloseHoverCard();
    ShowCalendar(*this);
}

// A choice that is called off changes nothing. Otherwise the panels are coloured anew and the
// contact on view is looked up again by its ID.
void frmContacts::cmdColor_Click() {
    if (!ChooseWindowColour(*this, QStringLiteral("ContactsBackColour")))
        return;
    GetColours();
    TreeView->setFocus();
    dtaContactsData->FindFirst(QStringLiteral("ID=?"),
                               {dao::Value(static_cast<std::int64_t>(currentId()))});
}

// Spreads the window's colour and background picture over the panels. The colour comes from the
// window's palette, not from the settings, so the palette must be set before the call, as
// Form_Load does.
void frmContacts::GetColours() {
    const QColor colour = palette().color(QPalette::Window);
    for (QWidget* area :
         {panPrivate, panAddress, panDates, panOther, panPhone, panEmail, panCheckBoxes,
          static_cast<QWidget*>(picImage), static_cast<QWidget*>(picPictures)})
        SetAreaBackColour(area, QPalette::Window, colour);
    picPictures->setSlotColour(colour);
    const QString path =
        resolveFileIgnoringCase(ReadSetting(QStringLiteral("ContactsBackPicture"), QString()));
    QPixmap picture;
    if (!path.isEmpty()) {
        // A picture that is gone leaves the panels as they are.
        picture = QPixmap::fromImage(ReadPicture(path));
        // The new colour has already been applied by this point; only the pictures, and their
        // style, stay as they were.
        if (picture.isNull())
            return;
    }
    // With no path set, the picture is still null here and is passed on all the same, which
    // removes a background shown earlier.
    const int style = backgroundPictureStyle(path);
    // The check box panel and the two picture areas take the colour above but no background
    // picture.
    for (QWidget* panel : {panPrivate, panEmail, panOther, panPhone, panAddress, panDates})
        panelPicture(panel).setPicture(picture, style);
    update();
}
