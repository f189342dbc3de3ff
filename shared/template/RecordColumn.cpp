#include "shared/template/RecordColumn.h"

#include "platform/forms/Twips.h"
#include "shared/library/RecordPicture.h"
#include "shared/template/RecordButtonRow.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

ColumnPicture AddColumnPicture(QWidget* inner) {
    ColumnPicture p;
    p.picImage = AddRecordPicture(inner).picImage;
    p.picImage->setToolTip(QStringLiteral(" Click to Locate a Picture "));
    p.lblPicInfo1 = new QLabel(p.picImage);
    p.lblPicInfo1->setObjectName(QStringLiteral("lblPicInfo1"));
    p.lblPicInfo1->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
    p.lblPicInfo2 = new QLabel(
        QStringLiteral("Please refer this software to your friends and business acquaintances"),
        p.picImage);
    p.lblPicInfo2->setObjectName(QStringLiteral("lblPicInfo2"));
    p.lblPicInfo2->setWordWrap(true);
    return p;
}

QSizeF ShowColumnPicture(const ColumnPicture& picture, QWidget* inner, QString file,
                         const QWidget* tree, const QWidget* below) {
    PictureBox* image = picture.picImage;
    QLabel* info1 = picture.lblPicInfo1;
    QLabel* info2 = picture.lblPicInfo2;
    const double treeLeft = pixelsToTwips(tree->x());
    const double treeWidth = pixelsToTwips(tree->width());
    const double band = pixelsToTwips(below->y());
    ShowRecordPicture(inner, file, 10, 10, static_cast<int>(std::lround(treeWidth)),
                      static_cast<int>(std::lround(band)));
    image->setLeft(treeLeft + treeWidth / 2 - image->Width() / 2);
    image->setTop(band / 2 - image->Height() / 2);
    // No picture, no captions over it.
    for (QLabel* label : {info1, info2})
        label->setVisible(image->width() >= info1->sizeHint().width());
    info1->setGeometry(0, 0, image->width(), info1->sizeHint().height());
    info2->setFixedWidth(image->width());
    info2->setFixedHeight(info2->heightForWidth(image->width()));
    info2->move(0, image->height() - info2->height());
    return {image->Width(), image->Height()};
}

ColumnButtons AddColumnButtons(QWidget* inner, const char* colourTip) {
    ColumnButtons c;
    c.cmdColor = AddNamedButton(inner, "cmdColor", QStringLiteral("C"), colourTip);
    c.cmdSlideShow =
        AddNamedButton(inner, "cmdSlideShow", QStringLiteral("S"), " Click to View Slide Show ");
    c.cmdAll = AddNamedButton(inner, "cmdAll", QStringLiteral("All"),
                              " Display the Contacts alphabetically ");
    c.cmdCategory = AddNamedButton(inner, "cmdCategory", QStringLiteral("Category"),
                                   " Display the Contacts by Category ");
    c.TreeView = new QTreeWidget(inner);
    c.TreeView->setObjectName(QStringLiteral("TreeView"));
    c.TreeView->setHeaderHidden(true);
    c.TreeView->setRootIsDecorated(false);
    return c;
}

ColumnSearch AddColumnSearch(QWidget* inner) {
    ColumnSearch s;
    s.panSearch = new QFrame(inner);
    s.panSearch->setObjectName(QStringLiteral("panSearch"));
    auto* searchCaption = new QLabel(QStringLiteral("  Search"), s.panSearch);
    searchCaption->setGeometry(twipsRect(0, 60, 700, 255));
    s.txtSearch = new QLineEdit(QStringLiteral(" enter search text"), s.panSearch);
    s.txtSearch->setObjectName(QStringLiteral("txtSearch"));
    s.txtSearch->setToolTip(QStringLiteral(" Enter your Search Criteria Press ENTER to Edit "));
    s.cmdPrevious =
        AddNamedButton(s.panSearch, "cmdPrevious", QStringLiteral("<"), " Find Previous ");
    s.cmdNext = AddNamedButton(s.panSearch, "cmdNext", QStringLiteral(">"), " Find Next ");
    return s;
}

void PlaceColumnSearch(const ColumnSearch& panel, double w) {
    panel.txtSearch->setGeometry(twipsRect(700, 30, std::max(0.0, w - 700 - 760), 315));
    panel.cmdPrevious->setGeometry(twipsRect(std::max(0.0, w - 740), 30, 360, 315));
    panel.cmdNext->setGeometry(twipsRect(std::max(0.0, w - 380), 30, 360, 315));
}
