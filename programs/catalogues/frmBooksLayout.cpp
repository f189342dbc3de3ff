// The window's arrangement for its size, the page colour and the box
// colours, the book's picture and its file, the tabs, the menus and the
// shared windows the buttons open.

#include "programs/catalogues/frmBooks.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "shared/dialogs/frmCalculator.h"
#include "shared/dialogs/frmCalendar.h"
#include "shared/library/FormPlacement.h"
#include "shared/library/ModuleHelp.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextToolbar.h"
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

namespace {

// The web page and the transfer files come with a later version.
void NotInThisVersion(QWidget* window) {
    MsgBox(QStringLiteral("This is not available in this version."), vbInformation,
           window->windowTitle());
}

} // namespace

const CatalogueDesign& frmBooks::Design() {
    static const CatalogueDesign design = [] {
        CatalogueDesign d;
        d.fixedTreeWidth = 3885;
        d.modeButtons = 3;
        // cmdNew, cmdDelete, cmdUpdate, cmdWeb, cmdView, cmdInfo,
        // cmdCalendar, cmdCalculator from the right edge.
        d.recordButtonWidths = {675, 675, 675, 675, 675, 675, 765, 855};
        d.dataControlHeight = 270;
        return d;
    }();
    return design;
}

frmBooks::Arrangement frmBooks::Arrange(double W, double H, double tabBottom, double lblIDWidth,
                                        double titleCaptionWidth) {
    Arrangement a{ArrangeCatalogueWindow(Design(), W, H, tabBottom, lblIDWidth)};
    a.titleLeft = 50 + titleCaptionWidth + 50;
    // The title box (top 0, 255 high) reaches to 350 short of the tree; the
    // tab strip stands 10 under it.
    a.titleWidth = a.shared.TreeView.left - a.titleLeft - 350;
    a.tabStripTop = 0 + 255 + 10;
    return a;
}

void frmBooks::Form_Resize() {
    if (isMinimized() || !centralWidget())
        return;
    // Nothing is drawn until the window is arranged; hiding it instead
    // would unmap it and move the focus.
    setUpdatesEnabled(false);
    const ScreenBox tabs = screenBoxOf(TabStrip1);
    const Arrangement a =
        Arrange(pixelsToTwips(centralWidget()->width()), pixelsToTwips(centralWidget()->height()),
                tabs.bottom(), pixelsToTwips(lblID->width()), pixelsToTwips(lblTitle->width()));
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
    const ScreenBox comments = screenBoxOf(txtComments);
    PlaceKeepingSize(txtComments, {comments.left, comments.top, width - comments.left - 50,
                                   height - 10 - comments.top});
    PlaceKeepingSize(TB, {comments.left, screenBoxOf(TB).top, width - comments.left - 50, -1});
    const ScreenBox loan = screenBoxOf(txtOnLoan);
    PlaceKeepingSize(txtOnLoan, {loan.left, loan.top, width - loan.left - 50, -1});
    const ScreenBox rating = screenBoxOf(cboRating);
    PlaceKeepingSize(cboRating, {width - rating.width, rating.top, -1, -1});
    lblRating->move(twipsToPixels(width - rating.width - 50 - pixelsToTwips(lblRating->width())),
                    lblRating->y());
    PlaceKeepingSize(txtTitle, {a.titleLeft, 0, a.titleWidth, 255});
    PlaceKeepingSize(TabStrip1, {0, a.tabStripTop, s.TabStrip1.width, s.TabStrip1.height});
    ShowPic();
    setUpdatesEnabled(true);
}

void frmBooks::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmBooks::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !isMinimized())
        Form_Resize();
}

void frmBooks::ShowPic() {
    tree->showPicture(lblPictureFile->text(), 30);
}

void frmBooks::GetColours() {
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

void frmBooks::cmdColor_Click() {
    if (!ChooseWindowColour(*this, QStringLiteral("BookBackColour")))
        return;
    GetColours();
    TreeView->setFocus();
    FindBook(currentId());
    ShowPic();
}

void frmBooks::ShowInfo(int index) {
    ShowTabPanel(panels(), index);
    if (TabStrip1->currentIndex() != index - 1 && index >= 1 && index <= 4)
        TabStrip1->setCurrentIndex(index - 1);
}

void frmBooks::cmdView_Click() {
    NotInThisVersion(this);
}

void frmBooks::cmdWeb_Click() {
    NotInThisVersion(this);
}

void frmBooks::GetFilePath() {
    SelectedFilePath = lblPictureFile->text();
    frmDataPath dialog(this);
    dialog.setWindowTitle(QStringLiteral("Book Picture"));
    const bool hasPicture = !lblPictureFile->text().trimmed().isEmpty();
    dialog.setCurrentFile(hasPicture ? lblPictureFile->text() : QString());
    dialog.cmdAutoSearch->setEnabled(hasPicture);
    dialog.lblInfo->setText(txtTitle->text());
    dialog.lblInfo->setVisible(true);
    dialog.exec();
    // The chosen picture, none after Remove, or the old one; stored with the
    // book at its next save.
    lblPictureFile->setText(SelectedFilePath);
    ShowPic();
}

void frmBooks::buildMenus() {
    QMenuBar* bar = menuBar();
    mnuSetup = bar->addAction(QStringLiteral("Setup"), this, &frmBooks::mnuSetup_Click);
    mnuSetup->setObjectName(QStringLiteral("mnuSetup"));
    mnuTools = bar->addMenu(QStringLiteral("Tools"));
    mnuTools->setObjectName(QStringLiteral("mnuTools"));
    mnuCalendar =
        mnuTools->addAction(QStringLiteral("Calendar"), this, &frmBooks::mnuCalendar_Click);
    mnuCalendar->setObjectName(QStringLiteral("mnuCalendar"));
    mnuCalculator =
        mnuTools->addAction(QStringLiteral("Calculator"), this, &frmBooks::mnuCalculator_Click);
    mnuCalculator->setObjectName(QStringLiteral("mnuCalculator"));
}

void frmBooks::mnuCalendar_Click() {
    frmCalendar calendar(this);
    CentreOnScreen(calendar, *this);
    calendar.exec();
}

void frmBooks::mnuCalculator_Click() {
    frmCalculator calculator(this);
    CentreOnScreen(calculator, *this);
    calculator.exec();
}

void frmBooks::cmdInfo_Click() {
    ShowModuleHelp();
}

void frmBooks::mnuSetup_Click() {
    if (setup_) {
        setup_->raise();
        return;
    }
    auto* setup = new frmProgramSetup(QStringLiteral("K"), this);
    setup_ = setup;
    // After the message the program ends by this window's ordinary close.
    connect(setup, &frmProgramSetup::restartRequested, this, &QWidget::close, Qt::QueuedConnection);
    setup->Form_Load();
    setup->show();
}
