/*
 * Creates and runs the controls that the record windows share: picture, tree, search panel and
 * button row. addInner comes first, because the other add methods parent their widgets to inner.
 * The window's own layout pass must place the tree and the All button before ShowPic, which takes
 * the picture's space from them. The pointers are plain ones, with the widgets owned by their Qt
 * parents.
 */
#include "shared/template/RecordColumn.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/Twips.h"
#include "platform/services/ProgramFolder.h"
#include "shared/library/RecordPicture.h"
#include "shared/template/AlbumPage.h"
#include "shared/template/FieldRules.h"
#include "shared/template/RecordButtonRow.h"
#include "shared/template/RecordSettings.h"
#include "shared/template/frmProgramEdit.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTabBar>

#include <algorithm>
#include <cmath>

ColumnSearch AddColumnSearch(QWidget* inner) {
    ColumnSearch s;
    s.panSearch = new QFrame(inner);
    s.panSearch->setObjectName(QStringLiteral("panSearch"));
    auto* searchCaption = new QLabel(QStringLiteral("  Search"), s.panSearch);
    searchCaption->setGeometry(twipsRect(0, 60, 700, 255));
    // The hint is real text, not a Qt placeholder; it goes when the box first gets the focus.
    s.txtSearch = new QLineEdit(QStringLiteral(" enter search text"), s.panSearch);
    s.txtSearch->setObjectName(QStringLiteral("txtSearch"));
    s.txtSearch->setToolTip(QStringLiteral(" Enter your Search Criteria Press ENTER to Edit "));
    s.cmdPrevious =
        AddNamedButton(s.panSearch, "cmdPrevious", QStringLiteral("<"), " Find Previous ");
    s.cmdNext = AddNamedButton(s.panSearch, "cmdNext", QStringLiteral(">"), " Find Next ");
    return s;
}

void PlaceColumnSearch(const ColumnSearch& panel, double w) {
    // With w = 3000 the box runs from 700 to 2240 and the arrows from 2260 to 2620 and 2620 to
    // 2980. The max calls keep widths and positions from going negative in a narrow panel.
    panel.txtSearch->setGeometry(twipsRect(700, 30, std::max(0.0, w - 700 - 760), 315));
    panel.cmdPrevious->setGeometry(twipsRect(std::max(0.0, w - 740), 30, 360, 315));
    panel.cmdNext->setGeometry(twipsRect(std::max(0.0, w - 380), 30, 360, 315));
}

bool SearchBoxFocusEvent(QLineEdit* txtSearch, QEvent::Type type, long leaveDefault) {
    if (type == QEvent::FocusIn) {
        // Every entry clears the box, so an earlier search text is lost when the user returns to
        // it.
        txtSearch->clear();
        SetBoxColours(txtSearch, EditColour, DefaultEditColour, 0);
        return true;
    }
    if (type == QEvent::FocusOut) {
        SetBoxColours(txtSearch, DefaultColour, DefaultBackColour, leaveDefault);
        return true;
    }
    return false;
}

// ---- RecordColumnControls ----

void RecordColumnControls::addInner(QMainWindow& window) {
    inner = new QWidget(&window);
    inner->setObjectName(QStringLiteral("inner"));
    window.setCentralWidget(inner);
}

void RecordColumnControls::addRecordNumber() {
    lblID = new QLabel(QStringLiteral("ID #"), inner);
    lblIDNum = new BoundLabel(inner);
    lblIDNum->setObjectName(QStringLiteral("lblIDNum"));
}

void RecordColumnControls::addColumn(const char* colourTip) {
    picImage = AddRecordPicture(inner).picImage;
    picImage->setToolTip(QStringLiteral(" Click to Locate a Picture "));
    // Both captions are children of the picture, so they move with it and their coordinates count
    // from its corner.
    lblPicInfo1 = new QLabel(picImage);
    lblPicInfo1->setObjectName(QStringLiteral("lblPicInfo1"));
    lblPicInfo1->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    lblPicInfo2 = new QLabel(
        QStringLiteral("Please refer this software to your friends and business acquaintances"),
        picImage);
    lblPicInfo2->setObjectName(QStringLiteral("lblPicInfo2"));
    lblPicInfo2->setWordWrap(true);
    cmdColor = AddNamedButton(inner, "cmdColor", QStringLiteral("C"), colourTip);
    cmdSlideShow =
        AddNamedButton(inner, "cmdSlideShow", QStringLiteral("S"), " Click to View Slide Show ");
    cmdAll = AddNamedButton(inner, "cmdAll", QStringLiteral("All"),
                            " Display the Contacts alphabetically ");
    cmdCategory = AddNamedButton(inner, "cmdCategory", QStringLiteral("Category"),
                                 " Display the Contacts by Category ");
    TreeView = new FlatTreeView(inner);
    TreeView->setObjectName(QStringLiteral("TreeView"));
}

void RecordColumnControls::showTreeMode(QPushButton* chosen) {
    const QIcon orange(resolveFileIgnoringCase(programFile(QStringLiteral("ORANGE.BMP"))));
    const QIcon grey(resolveFileIgnoringCase(programFile(QStringLiteral("GREY.BMP"))));
    // A button that is neither of the two turns both grey.
    for (QPushButton* button : {cmdAll, cmdCategory})
        button->setIcon(button == chosen ? orange : grey);
}

void RecordColumnControls::addSearch() {
    const ColumnSearch search = AddColumnSearch(inner);
    panSearch = search.panSearch;
    txtSearch = search.txtSearch;
    cmdPrevious = search.cmdPrevious;
    cmdNext = search.cmdNext;
}

void RecordColumnControls::addButtonRow(const char* updateCaption) {
    buttons = AddRecordButtonRow(inner, updateCaption);
    // The indexes follow the table in RecordButtonRow.cpp; a change of order there must be
    // repeated here.
    cmdNew = buttons[0];
    cmdDelete = buttons[1];
    cmdUpdate = buttons[2];
    cmdView = buttons[3];
    cmdInfo = buttons[4];
    cmdPrint = buttons[5];
    cmdThumbnails = buttons[6];
    cmdCalendar = buttons[7];
    cmdCalculator = buttons[8];
    cmdImportAll = buttons[9];
}

int RecordColumnControls::currentId() const {
    // An empty or non-numeric label gives 0, as toInt does on failure.
    return lblIDNum->text().trimmed().toInt();
}

void RecordColumnControls::ShowPic() {
    const double treeLeft = pixelsToTwips(TreeView->x());
    const double treeWidth = pixelsToTwips(TreeView->width());
    // The band is the space above the All button, so that button's top edge sets the height the
    // picture may take.
    const double band = pixelsToTwips(cmdAll->y());
    // A copy of the path, so the label keeps its text whatever the call below does with it.
    QString file = lblPictureFile->text();
    const double width = pictureHangsFromTop ? treeWidth - 20 : treeWidth;
    ShowRecordPicture(inner, file, 10, 10, static_cast<int>(std::lround(width)),
                      static_cast<int>(std::lround(band)));
    // Centring reads the picture's size and so has to follow the fitting. A tree at 100, 3000
    // wide, puts a picture 2000 wide at 600; a band of 2400 puts one 1800 high at 300, unless it
    // hangs from the top.
    picImage->setLeft(treeLeft + treeWidth / 2 - picImage->Width() / 2);
    picImage->setTop(pictureHangsFromTop ? 0 : band / 2 - picImage->Height() / 2);
    // No picture, no captions over it.
    for (QLabel* label : {lblPicInfo1, lblPicInfo2})
        label->setVisible(picImage->width() >= lblPicInfo1->sizeHint().width());
    lblPicInfo1->setGeometry(0, 0, picImage->width(), lblPicInfo1->sizeHint().height());
    lblPicInfo2->setFixedWidth(picImage->width());
    // The wrapped height depends on the width, and the bottom position on that height, so the
    // order is width, height, move. A caption 40 pixels high on a picture of 300 lands at 260.
    lblPicInfo2->setFixedHeight(lblPicInfo2->heightForWidth(picImage->width()));
    lblPicInfo2->move(0, picImage->height() - lblPicInfo2->height());
    MainPicWidth = picImage->Width();
    MainPicHeight = picImage->Height();
}

void RecordColumnControls::LoadOtherPics() {
    // Index 2 is the pictures page; on another tab the call does nothing.
    if (TabStrip1->currentIndex() == 2)
        picPictures->LoadOtherPics();
}

void RecordColumnControls::txtCaption_DblClick(int index) {
    // The index must be that of an existing caption box. The dialog works on that box directly and
    // blocks until it is closed.
    frmProgramEdit edit(picPictures->txtCaption[index], inner->window());
    edit.setWindowTitle(QStringLiteral(" Enlarged Edit Feature"));
    edit.exec();
}

void RecordColumnControls::placeColumnSearch(double width) {
    // The braces fill ColumnSearch by position, so the four pointers must keep its member order.
    PlaceColumnSearch({panSearch, txtSearch, cmdPrevious, cmdNext}, width);
}
