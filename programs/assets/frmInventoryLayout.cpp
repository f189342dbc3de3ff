// The window's arrangement for its size, the page colour and the box
// colours, the item's picture and its file, the pages, the menus and the
// shared windows the buttons open.

#include "programs/assets/frmInventory.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/Twips.h"
#include "shared/dialogs/frmCalculator.h"
#include "shared/dialogs/frmCalendar.h"
#include "shared/library/FormPlacement.h"
#include "shared/library/ModuleHelp.h"
#include "shared/library/RecordPicture.h"
#include "shared/pictures/frmDataPath.h"
#include "shared/template/FieldRules.h"
#include "shared/template/RecordSettings.h"
#include "shared/template/frmProgramSetup.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>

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
    Arrangement a{ArrangeCatalogueWindow(Design(), W, H, tabBottom, lblIDWidth)};
    // The item box (at 870, 30, 345 high) reaches to 350 short of the tree;
    // the tab strip stands 10 under it.
    a.itemWidth = a.shared.TreeView.left - 870 - 350;
    a.tabStripTop = 30 + 345 + 10;
    return a;
}

void frmInventory::Form_Resize() {
    if (isMinimized() || !centralWidget())
        return;
    // Nothing is drawn until the window is arranged; hiding it instead
    // would unmap it and move the focus.
    setUpdatesEnabled(false);
    const ScreenBox tabs = screenBoxOf(TabStrip1);
    const Arrangement a =
        Arrange(pixelsToTwips(centralWidget()->width()), pixelsToTwips(centralWidget()->height()),
                tabs.bottom(), pixelsToTwips(lblID->width()));
    const CatalogueArrangement& s = a.shared;
    PlaceKeepingSize(TreeView, s.TreeView);
    cmdColor->move(twipsToPixels(s.colourButtonLeft), 0);
    for (std::size_t i = 0; i < tree->modeButtons.size(); ++i)
        PlaceKeepingSize(tree->modeButtons[i], s.modeButtons[i]);
    const std::vector<QWidget*> buttons = recordButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        PlaceKeepingSize(buttons[i], s.recordButtons[i]);
    PlaceKeepingSize(lblID, s.lblID);
    PlaceKeepingSize(lblIDNum, s.lblIDNum);
    PlaceKeepingSize(tree->navigator, s.dataControl);
    PlaceKeepingSize(tree->panSearch, s.panSearch);
    for (QWidget* page : panels())
        PlaceKeepingSize(page, s.panel);
    const double width = s.panel.width;
    const double height = s.panel.height;
    for (QPlainTextEdit* box : {txtDisposedTo, txtPurchasedFrom}) {
        const ScreenBox at = screenBoxOf(box);
        PlaceKeepingSize(box, {at.left, at.top, width - 50 - at.left, 1300});
    }
    const ScreenBox notes = screenBoxOf(txtNotes);
    PlaceKeepingSize(txtNotes,
                     {notes.left, notes.top, width - 50 - notes.left, height - notes.top});
    PlaceKeepingSize(cboItem, {870, 30, a.itemWidth, 345});
    PlaceKeepingSize(TabStrip1, {0, a.tabStripTop, s.TabStrip1.width, s.TabStrip1.height});
    ShowPic();
    setUpdatesEnabled(true);
}

void frmInventory::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmInventory::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !isMinimized())
        Form_Resize();
}

void frmInventory::ShowPic() {
    tree->showPicture(lblPictureFile->text(), 20);
}

void frmInventory::GetColours() {
    const QColor page = palette().color(QPalette::Window);
    // Every page shows the details page's picture, if any, at its top left
    // on the page colour.
    const QString picture =
        detailsPicture_.isEmpty()
            ? QString()
            : QStringLiteral(" background-image: url(\"%1\"); background-repeat: no-repeat; "
                             "background-position: top left;")
                  .arg(detailsPicture_);
    for (QWidget* area : panels())
        area->setStyleSheet(QStringLiteral("#%1 { background-color: %2;%3 }")
                                .arg(area->objectName(), page.name(), picture));
    SetAreaBackColour(picImage, QPalette::Window, page);
    const QColor boxes = colorFromVb(ColourSettingValue(DefaultColour, DefaultBackColour));
    for (QWidget* box : inputBoxes())
        SetAreaBackColour(box, QPalette::Base, boxes);
    ShowPic();
}

void frmInventory::cmdColor_Click() {
    if (!ChooseWindowColour(*this, QStringLiteral("AssetBackColour")))
        return;
    GetColours();
    TreeView->setFocus();
    FindItem(currentId());
    ShowPic();
}

void frmInventory::ShowInfo(int index) {
    ShowTabPanel(panels(), index);
}

void frmInventory::GetFilePath() {
    SelectedFilePath = lblPictureFile->text();
    frmDataPath dialog(this);
    dialog.setWindowTitle(QStringLiteral("Asset Picture"));
    const bool hasPicture = !lblPictureFile->text().trimmed().isEmpty();
    dialog.setCurrentFile(hasPicture ? lblPictureFile->text() : QString());
    dialog.cmdAutoSearch->setEnabled(hasPicture);
    dialog.lblInfo->setText(txtMake->text() + QLatin1Char(' ') + txtModel->text());
    dialog.lblInfo->setVisible(true);
    dialog.exec();
    // The chosen picture, none after Remove, or the old one; stored with the
    // item at its next save.
    lblPictureFile->setText(SelectedFilePath);
    ShowPic();
}

void frmInventory::buildMenus() {
    QMenuBar* bar = menuBar();
    mnuSetup = bar->addAction(QStringLiteral("Setup"), this, &frmInventory::mnuSetup_Click);
    mnuSetup->setObjectName(QStringLiteral("mnuSetup"));
    mnuTools = bar->addMenu(QStringLiteral("Tools"));
    mnuTools->setObjectName(QStringLiteral("mnuTools"));
    mnuCalendar =
        mnuTools->addAction(QStringLiteral("Calendar"), this, &frmInventory::mnuCalendar_Click);
    mnuCalendar->setObjectName(QStringLiteral("mnuCalendar"));
    mnuCalculator =
        mnuTools->addAction(QStringLiteral("Calculator"), this, &frmInventory::mnuCalculator_Click);
    mnuCalculator->setObjectName(QStringLiteral("mnuCalculator"));
}

void frmInventory::mnuCalendar_Click() {
    frmCalendar calendar(this);
    CentreOnScreen(calendar, *this);
    calendar.exec();
}

void frmInventory::mnuCalculator_Click() {
    frmCalculator calculator(this);
    CentreOnScreen(calculator, *this);
    calculator.exec();
}

void frmInventory::cmdInfo_Click() {
    ShowModuleHelp();
}

void frmInventory::mnuSetup_Click() {
    if (setup_) {
        setup_->raise();
        return;
    }
    auto* setup = new frmProgramSetup(QStringLiteral("I"), this);
    setup_ = setup;
    // After the message the program ends by this window's ordinary close.
    connect(setup, &frmProgramSetup::restartRequested, this, &QWidget::close, Qt::QueuedConnection);
    setup->Form_Load();
    setup->show();
}
