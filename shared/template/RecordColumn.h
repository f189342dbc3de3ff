#pragma once

// The left column of the record windows whose tree lists the records: the
// record picture at its top, with its two captions, and the search panel
// under the tree.

#include <QSizeF>
#include <QString>

class PictureBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QWidget;

struct ColumnPicture {
    PictureBox* picImage = nullptr;
    QLabel* lblPicInfo1 = nullptr;
    QLabel* lblPicInfo2 = nullptr;
};

// Adds the record picture (and its hidden measuring box) to the window's
// inner area, its captions inside it.
ColumnPicture AddColumnPicture(QWidget* inner);

// Shows the picture file in the band above `below`, as wide as the tree and
// centred over it; the captions show only on a picture wide enough for them.
// The size at which the picture was fitted, in twips.
QSizeF ShowColumnPicture(const ColumnPicture& picture, QWidget* inner, QString file,
                         const QWidget* tree, const QWidget* below);

struct ColumnButtons {
    QPushButton* cmdColor = nullptr;
    QPushButton* cmdSlideShow = nullptr;
    QPushButton* cmdAll = nullptr;
    QPushButton* cmdCategory = nullptr;
    QTreeWidget* TreeView = nullptr;
};

// The colour, slide-show, All and Category buttons and the record tree, in
// that order; the colour button's tip is the program's own.
ColumnButtons AddColumnButtons(QWidget* inner, const char* colourTip);

struct ColumnSearch {
    QFrame* panSearch = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdNext = nullptr;
};

// The panel with its caption, the search box and the Previous and Next
// arrows.
ColumnSearch AddColumnSearch(QWidget* inner);

// Lays the box and the arrows across the panel's width (twips).
void PlaceColumnSearch(const ColumnSearch& panel, double width);
