#pragma once

// What the record windows of the catalogue design share (the assets
// program's inventory, the books, movies and music windows): the column on
// the right with the record's picture, the tree-mode buttons, the record
// tree, the data control and the search panel; the record buttons along the
// bottom; the tab strip over the record's panels; and the arrangement of all
// of them for the window's inner size, worked out in twips from a table of
// the window's own design values.

#include "platform/forms/Twips.h"
#include "shared/template/RecordFinder.h"

#include <QIcon>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

class DataControl;
class DataNavigator;
class PictureBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// ---- The arrangement ----

// A window's design values that the arrangement reads and never sets.
struct CatalogueDesign {
    double fixedTreeWidth = 0; // the tree's width when fixed (books); 0: a share of W
    double treeShare = 0.3;
    int modeButtons = 2;           // the tree-mode buttons share the tree's width
    double modeButtonHeight = 315; // and stand at a third of H
    // The record buttons' widths, from the right edge leftwards.
    std::vector<double> recordButtonWidths;
    double recordButtonHeight = 750;
    double dataControlHeight = 465;
    double searchHeight = 405;
    double tabStripHeight = 345;
    double colourButtonWidth = 315;
};

// Where the arrangement puts the shared controls, in twips of the window's
// inner area. A size below 0 (a window too small for the rules) is left to
// the applier, which keeps the control's previous size then.
struct CatalogueArrangement {
    ScreenBox TreeView, dataControl, panSearch, TabStrip1, lblID, lblIDNum;
    double colourButtonLeft = 0;
    std::vector<ScreenBox> modeButtons;   // left to right
    std::vector<ScreenBox> recordButtons; // from the right edge leftwards
    ScreenBox panel;                      // every tab's panel
};

// The arrangement for the inner size W x H. tabBottom: the tab strip's
// bottom as it stood before this pass (the panels start there); lblIDWidth:
// the record number label's width, which sizes itself to its caption. The
// tab strip's final top is the window's own rule (under its title box).
CatalogueArrangement ArrangeCatalogueWindow(const CatalogueDesign& design, double W, double H,
                                            double tabBottom, double lblIDWidth);

// Puts a control at its place; a width or height below 0 keeps the one the
// control has.
void PlaceKeepingSize(QWidget* widget, const ScreenBox& box);

// ---- The picture ----

// The captions over the record's picture (lblPicInfo1 at the top, lblPicInfo2
// at the bottom) span it; without even the default picture they hide.
void FitPictureCaptions(const PictureBox* picImage, QLabel* top, QLabel* bottom);

// ---- The tab panels ----

// Shows the panel of tab index (1 for the first) and hides the others; any
// other index leaves them all hidden.
void ShowTabPanel(const std::vector<QWidget*>& panels, int index);

// ---- The search panel ----

// The record windows' search panel: the caption, the search box and the
// Find Previous and Find Next buttons (disabled, never taking the focus).
struct SearchPanel {
    QFrame* panSearch = nullptr;
    QLabel* caption = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdNext = nullptr;
};
SearchPanel AddSearchPanel(QWidget* parent, const QString& caption);

// ---- The tree column ----

// A tree-mode button: its control name, caption and the tree's mode, and
// the field the mode groups by (none: the records' name field).
struct TreeModeButton {
    const char* name;
    const char* caption;
    short mode;
    const char* field = nullptr;
};

// The record tree with its mode buttons, the data control's navigator and
// the search panel, for the records of one table listed by a name field.
class CatalogueTreeColumn : public QObject {
    Q_OBJECT
public:
    // databasePath: the program-wide path of the records' file, read at
    // every filling.
    CatalogueTreeColumn(QWidget* window, QWidget* inner, DataControl& records, QString table,
                        QString nameField, const QString& databasePath,
                        const std::vector<TreeModeButton>& modes);
    ~CatalogueTreeColumn() override;

    // The tree filled in the mode, the current record's node selected, and
    // the mode's button showing "\ORANGE.BMP", the others "\GREY.BMP" (Refresh,
    // the start tick, the refill after a first save).
    void fill(short mode);
    // A mode button's click: its mode filled, the focus on the tree.
    void chooseMode(std::size_t button);
    // A node click: the record's edits written, then a record node's record
    // made current; a heading leaves the record.
    void nodeClicked(QTreeWidgetItem* node);
    // The search box: Find Next, Find Previous, a released key and entry.
    void findNext();
    void findPrevious();
    void searchKeyReleased(int key);
    void searchEntered();

    // ShowPic: the record's picture file (a default one for none) fitted into
    // the column's width less widthMargin and the height above the mode
    // buttons, centred over the column from the tree's left edge to the
    // window's right edge, at the top; its captions span it.
    void showPicture(const QString& file, double widthMargin);

    // The start tick (1 ms, once, started by the window after it shows):
    // before(), the tree filled in mode 1 with the record selected, after().
    QTimer Timer3;
    std::function<void()> beforeStartFill;
    std::function<void()> afterStartFill;
    void Timer3_Timer();

    std::vector<QPushButton*> modeButtons;
    QTreeWidget* TreeView = nullptr;
    DataNavigator* navigator = nullptr;
    QFrame* panSearch = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdNext = nullptr;

    // The edit colour the search box takes on entry (the setting's text).
    const QString* editColour = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString currentTag() const;

    QWidget* window_;
    DataControl& records_;
    QString table_;
    QString nameField_;
    const QString& databasePath_;
    std::vector<short> modes_;
    std::vector<QString> modeFields_;
    QList<QIcon> treePictures_;
    std::unique_ptr<RecordFinder> finder_;
};
