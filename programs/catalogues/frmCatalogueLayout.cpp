// The window's arrangement for its size, the page colour and the box
// colours, the record's picture and its file, the tabs, the menus and the
// shared windows the buttons open.

#include "programs/catalogues/frmCatalogue.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/vb/VbError.h"
#include "shared/library/ModuleHelp.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/pictures/frmDataPath.h"
#include "shared/template/FieldRules.h"
#include "shared/template/frmProgramDataPath.h"
#include "shared/template/frmProgramInfo.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>

CatalogueDesign frmCatalogue::MakeDesign(int modeButtons, double fixedTreeWidth) {
    CatalogueDesign d;
    d.fixedTreeWidth = fixedTreeWidth;
    d.modeButtons = modeButtons;
    // The record buttons from the right edge: six of 675, the calendar and
    // the calculator.
    d.recordButtonWidths = {675, 675, 675, 675, 675, 675, 765, 855};
    d.dataControlHeight = 270;
    return d;
}

void frmCatalogue::Form_Resize() {
    RearrangeWindow(*this, [this](double W, double H) {
        CatalogueArrangement a = ArrangeCatalogueWindow(
            *values_.design, W, H, screenBoxOf(TabStrip1).bottom(), pixelsToTwips(lblID->width()));
        // The search panel spans the tree column, as the navigator does: at
        // its design width the search box cuts its prompt short.
        a.panSearch.width = a.TreeView.width;
        const ScreenBox title = screenBoxOf(txtTitle);
        PlaceCatalogueControls(
            {tree.get(), cmdColor, recordButtons(), lblID, lblIDNum, panels_, TabStrip1}, a,
            title.top + title.height + 10);
        placeOwnControls(a);
        ShowPic();
    });
}

void frmCatalogue::placeCommentsBox(const CatalogueArrangement& at, double bottomMargin) {
    const ScreenBox comments = screenBoxOf(txtComments);
    const double width = at.panel.width - comments.left - 50;
    PlaceKeepingSize(txtComments, {comments.left, comments.top, width,
                                   at.panel.height - bottomMargin - comments.top});
    PlaceKeepingSize(TB, {comments.left, screenBoxOf(TB).top, width, -1});
}

void frmCatalogue::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmCatalogue::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !isMinimized())
        Form_Resize();
}

void frmCatalogue::ShowPic() {
    tree->showPicture(lblPictureFile->text(), 30);
}

void frmCatalogue::GetColours() {
    PaintCatalogueWindow(*this, panels_, picImage, inputBoxes_, detailsPicture_);
    ShowPic();
}

void frmCatalogue::cmdColor_Click() {
    if (!ChooseWindowColour(*this, QLatin1String(values_.backColourKey)))
        return;
    GetColours();
    TreeView->setFocus();
    FindRecord(currentId());
    ShowPic();
}

void frmCatalogue::ShowInfo(int index) {
    ShowTabPanel(panels_, index);
    if (TabStrip1->currentIndex() != index - 1 && index >= 1 &&
        index <= static_cast<int>(panels_.size()))
        TabStrip1->setCurrentIndex(index - 1);
}

void frmCatalogue::cmdView_Click() {
    CataloguePageRequest page;
    page.kind = values_.kind;
    page.pictureFile = SelectedFilePath;
    page.pictureWidth = FittedPictureWidth;
    page.pictureHeight = FittedPictureHeight;
    page.title = txtTitle->text();
    page.category = cboCategory->currentText();
    page.comments = txtComments->toPlainText();
    try {
        fillPage(page);
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation, windowTitle());
        return;
    }
    ShowCataloguePage(page, windowTitle());
}

void frmCatalogue::cmdWeb_Click() {
    OpenCatalogueWebPage(values_.kind);
}

const RecordProgram& frmCatalogue::catalogueProgram() const {
    return *FindRecordProgram(QLatin1String(values_.code));
}

void frmCatalogue::GetFilePath() {
    const RecordProgram& program = catalogueProgram();
    frmProgramDataPath dialog(program, lblPictureFile->text(), this);
    dialog.setAllotLabels(lblPictureFile, {});
    dialog.openFor(program.windows.dataPath.pictureMode, lblPictureFile->text(), txtTitle->text());
    dialog.exec();
    // The chosen picture, none after Remove or an empty search, or the old
    // one; the record's picture from now on.
    SelectedFilePath = dialog.chosenFile();
    lblPictureFile->setText(SelectedFilePath);
    ShowPic();
}

void frmCatalogue::mnuCalendar_Click() {
    ShowCalendar(*this);
}

void frmCatalogue::mnuCalculator_Click() {
    ShowCalculator(*this);
}

void frmCatalogue::cmdInfo_Click() {
    // The program's help file in its own information window, which carries
    // the program's caption ("BOOKS INFORMATION"), not the shared window's.
    ShowProgramInformation(catalogueProgram(),
                           ModuleHelpFileName(QLatin1String(values_.code), QString()));
}

void frmCatalogue::mnuSetup_Click() {
    OpenProgramSetup(setup_, QLatin1String(values_.code), *this);
}
