// The window's arrangement for its size, the page colour and the box
// colours, the book's picture and its file, the tabs, the menus and the
// shared windows the buttons open.

#include "programs/catalogues/frmBooks.h"

#include "programs/catalogues/CataloguePages.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "shared/library/ModuleHelp.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/pictures/frmDataPath.h"
#include "shared/template/FieldRules.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>
#include <QTreeWidget>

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
    PlaceCatalogueControls(
        {tree.get(), cmdColor, recordButtons(), lblID, lblIDNum, panels(), TabStrip1}, a.shared,
        a.tabStripTop);
    const double width = a.shared.panel.width;
    const double height = a.shared.panel.height;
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
    PaintCatalogueWindow(*this, panels(), picImage, inputBoxes(), detailsPicture_);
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

// The book as the window shows it, unsaved edits included.
void frmBooks::cmdView_Click() {
    CataloguePageRequest page;
    page.kind = CatalogueKind::Books;
    page.pictureFile = SelectedFilePath;
    page.pictureWidth = FittedPictureWidth;
    page.pictureHeight = FittedPictureHeight;
    page.title = txtTitle->text();
    page.category = cboCategory->currentText();
    page.firstList = txtAuthor->toPlainText();
    page.secondList = txtPublisher->toPlainText();
    page.comments = txtComments->toPlainText();
    ShowCataloguePage(page, windowTitle());
}

void frmBooks::cmdWeb_Click() {
    OpenCatalogueWebPage(CatalogueKind::Books);
}

void frmBooks::GetFilePath() {
    ChooseRecordPictureFile(this, lblPictureFile, QStringLiteral("Book Picture"), txtTitle->text());
    ShowPic();
}

void frmBooks::buildMenus() {
    menus = AddCatalogueMenus(
        *this, [this] { mnuSetup_Click(); }, [this] { mnuCalendar_Click(); },
        [this] { mnuCalculator_Click(); });
}

void frmBooks::mnuCalendar_Click() {
    ShowCalendar(*this);
}

void frmBooks::mnuCalculator_Click() {
    ShowCalculator(*this);
}

void frmBooks::cmdInfo_Click() {
    ShowModuleHelp();
}

void frmBooks::mnuSetup_Click() {
    OpenProgramSetup(setup_, QStringLiteral("K"), *this);
}
