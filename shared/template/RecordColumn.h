#pragma once

// The left column of the record windows whose tree lists the records: the
// record picture at its top, with its two captions, and the search panel
// under the tree.

#include <QEvent>
#include <QString>

#include <array>

class AlbumPage;
class BoundLabel;
class PictureBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;
class QTabBar;
class FlatTreeView;
class QWidget;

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

// The search box's focus: entering it empties it on the edit colour, leaving
// it puts it back on the box colour (leaveDefault while none is set). False
// for any other event.
bool SearchBoxFocusEvent(QLineEdit* txtSearch, QEvent::Type type, long leaveDefault);

// The controls every window with this column has (gardening, profile), under
// the names its code and its tests use; a window is a QMainWindow and these.
// The window makes lblPictureFile, TabStrip1 and picPictures itself.
struct RecordColumnControls {
    QWidget* inner = nullptr;
    QLabel* lblID = nullptr;
    BoundLabel* lblIDNum = nullptr;
    BoundLabel* lblPictureFile = nullptr;
    PictureBox* picImage = nullptr;
    QLabel* lblPicInfo1 = nullptr;
    QLabel* lblPicInfo2 = nullptr;
    // The main picture hangs from the top of its band, 20 twips narrower
    // than the tree (the garden's); else it is centred in the band.
    bool pictureHangsFromTop = false;
    // The size at which the main picture was last fitted, in twips.
    double MainPicWidth = 0;
    double MainPicHeight = 0;

    QPushButton* cmdColor = nullptr;
    QPushButton* cmdSlideShow = nullptr;
    QPushButton* cmdAll = nullptr;
    QPushButton* cmdCategory = nullptr;
    FlatTreeView* TreeView = nullptr;
    QFrame* panSearch = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdNext = nullptr;

    QTabBar* TabStrip1 = nullptr;
    AlbumPage* picPictures = nullptr;

    // The button row from the right edge leftwards.
    std::array<QPushButton*, 10> buttons{};
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdUpdate = nullptr;
    QPushButton* cmdView = nullptr;
    QPushButton* cmdInfo = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdThumbnails = nullptr;
    QPushButton* cmdCalendar = nullptr;
    QPushButton* cmdCalculator = nullptr;
    QPushButton* cmdImportAll = nullptr;

    // The window's inner area, its central widget.
    void addInner(QMainWindow& window);
    // The caption "ID #" and the bound record number.
    void addRecordNumber();
    // The record picture (and its hidden measuring box) with its captions,
    // the colour, slide-show, All and Category buttons and the tree; the
    // colour button's tip is the program's own.
    void addColumn(const char* colourTip);
    // The search panel under the tree.
    void addSearch();
    // The tree-mode button chosen shows "ORANGE.BMP", the other one
    // "GREY.BMP", both read from the program folder at every click.
    void showTreeMode(QPushButton* chosen);
    // New, Delete, Update, View, Info, Print, Thumbs, Calendar, Calculator
    // and Import; the Update button's caption is the program's own.
    void addButtonRow(const char* updateCaption);

    // The record on view; 0 when none is.
    int currentId() const;
    // The picture file in the band above the All button, fitted to the tree's
    // width and centred over it; the captions show only on a picture wide
    // enough.
    void ShowPic();
    // The album's pictures, drawn for the pictures page only: it draws them
    // as it opens.
    void LoadOtherPics();
    // An album caption in the enlarged edit window.
    void txtCaption_DblClick(int index);
    // The search box and the arrows across the panel's width (twips).
    void placeColumnSearch(double width);
};
