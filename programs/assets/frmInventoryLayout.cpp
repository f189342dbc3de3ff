// The window's arrangement for its size, the page colour and the box
// colours, the item's picture and its file, the pages, the menus and the
// shared windows the buttons open.

#include "programs/assets/frmInventory.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/Twips.h"
#include "shared/library/ModuleHelp.h"
#include "shared/library/RecordPicture.h"
#include "shared/pictures/frmDataPath.h"
#include "shared/template/FieldRules.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

// Built once, at the first call, and shared by reference afterwards. The nine widths add up to
// 6345 twips.
const CatalogueDesign& frmInventory::Design() {
    static const CatalogueDesign design = [] {
        CatalogueDesign d;
        // cmdNew, cmdDelete, cmdUpdate, cmdView, cmdInfo, cmdRefresh,
        // cmdCalendar, cmdCalculator, cmdPrint from the right edge.
        d.recordButtonWidths = {675, 675, 675, 675, 675, 675, 765, 855, 675};
        d.dataControlHeight = 465;
        return d;
    }();
    return design;
}

frmInventory::Arrangement frmInventory::Arrange(double W, double H, double tabBottom,
                                                double lblIDWidth) {
    // Works on numbers alone and touches no widget. The braces set the shared part, and the two
    // remaining members keep 0 until they are set below.
    Arrangement a{ArrangeCatalogueWindow(Design(), W, H, tabBottom, lblIDWidth)};
    // The item box (at 870, 30, 345 high) reaches to 350 short of the tree;
    // the tab strip stands 10 under it.
    a.itemWidth = a.shared.TreeView.left - 870 - 350;
    // Gives 385, from the item box's top, its height and the gap. The 30 and 345 must match the
    // placing of cboItem.
    a.tabStripTop = 30 + 345 + 10;
    return a;
}

// Measures the tab strip and the ID caption as they stand, works out the arrangement, then moves
// the controls. The picture comes last, so that it is fitted to its box's new size.
void frmInventory::Form_Resize() {
    RearrangeWindow(*this, [this](double W, double H) {
        const Arrangement a =
            Arrange(W, H, screenBoxOf(TabStrip1).bottom(), pixelsToTwips(lblID->width()));
        PlaceCatalogueControls(
            {tree.get(), cmdColor, recordButtons(), lblID, lblIDNum, panels(), TabStrip1}, a.shared,
            a.tabStripTop);
        placeOwnControls(a);
        ShowPic();
    });
}

// Left and top stay as the page builders set them; only the far edges follow the page. On a page
// 6000 wide, a box at 1800 becomes 6000 - 50 - 1800 = 4150 wide. The notes also reach down to the
// page's lower edge.
void frmInventory::placeOwnControls(const Arrangement& a) {
    const double width = a.shared.panel.width;
    const double height = a.shared.panel.height;
    for (QPlainTextEdit* box : {txtDisposedTo, txtPurchasedFrom}) {
        const ScreenBox at = screenBoxOf(box);
        PlaceKeepingSize(box, {at.left, at.top, width - 50 - at.left, 1300});
    }
    const ScreenBox notes = screenBoxOf(txtNotes);
    PlaceKeepingSize(txtNotes,
                     {notes.left, notes.top, width - 50 - notes.left, height - notes.top});
    PlaceKeepingSize(cboItem, {870, 30, a.itemWidth, 345});
}

void frmInventory::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmInventory::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Maximizing and restoring arrange the window anew; a minimized window has no useful size to
    // arrange for.
    if (event->type() == QEvent::WindowStateChange && !isMinimized())
        Form_Resize();
}

void frmInventory::ShowPic() {
    tree->showPicture(lblPictureFile->text(), 20);
}

void frmInventory::GetColours() {
    PaintCatalogueWindow(*this, panels(), picImage, inputBoxes(), detailsPicture_);
    ShowPic();
}

void frmInventory::cmdColor_Click() {
    if (!ChooseWindowColour(*this, QStringLiteral("AssetBackColour")))
        return;
    // Reached only when a colour was chosen. The repaint is followed by a return to the item on
    // view, with the focus in the tree.
    GetColours();
    TreeView->setFocus();
    FindItem(currentId());
    ShowPic();
}

void frmInventory::ShowInfo(int index) {
    ShowTabPanel(panels(), index);
}

void frmInventory::GetFilePath() {
    ChooseRecordPictureFile(this, lblPictureFile, QStringLiteral("Asset Picture"),
                            txtMake->text() + QLatin1Char(' ') + txtModel->text());
    // The chosen picture is the item's picture from now on.
    SelectedFilePath = lblPictureFile->text();
    ShowPic();
}

void frmInventory::buildMenus() {
    menus = AddCatalogueMenus(
        *this, [this] { mnuSetup_Click(); }, [this] { mnuCalendar_Click(); },
        [this] { mnuCalculator_Click(); });
}

void frmInventory::mnuCalendar_Click() {
    ShowCalendar(*this);
}

void frmInventory::mnuCalculator_Click() {
    ShowCalculator(*this);
}

void frmInventory::cmdInfo_Click() {
    ShowModuleHelp();
}

void frmInventory::mnuSetup_Click() {
    // setup_ is a QPointer, so it turns null by itself when the setup window is deleted, and
    // setupWindow() then returns null.
    OpenProgramSetup(setup_, QStringLiteral("I"), *this);
}
