#pragma once

// What the record windows of the catalogue design share (the assets
// program's inventory, the books, movies and music windows): the column on
// the right with the record's picture, the tree-mode buttons, the record
// tree, the data control and the search panel; the record buttons along the
// bottom; the tab strip over the record's panels; and the arrangement of all
// of them for the window's inner size, worked out in twips from a table of
// the window's own design values.

#include "platform/forms/Twips.h"
#include "shared/template/CatalogueTree.h"
#include "shared/template/RecordFinder.h"
#include "shared/template/RecordWindowCommands.h"

#include <QFont>
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class BoundLabel;
class CatalogueTreeColumn;
class DataControl;
class DataNavigator;
class PictureBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QAction;
class QPushButton;
class QTabBar;
class FlatTreeView;
namespace dao {
class Recordset;
}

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

// Arranges the window for its inner size: arrange(W, H) in twips, nothing
// drawn meanwhile (hiding the window instead would unmap it and move the
// focus). A minimized window is left as it is.
void RearrangeWindow(QMainWindow& window, const std::function<void(double W, double H)>& arrange);

// The shared controls a window's arrangement places.
struct CatalogueControls {
    CatalogueTreeColumn* tree = nullptr;
    QWidget* cmdColor = nullptr;
    std::vector<QWidget*> recordButtons; // from the right edge leftwards
    QWidget* lblID = nullptr;
    QWidget* lblIDNum = nullptr;
    std::vector<QWidget*> panels;
    QTabBar* TabStrip1 = nullptr;
};

// Puts the shared controls where the arrangement says; the tab strip at
// tabStripTop, the window's own rule.
void PlaceCatalogueControls(const CatalogueControls& controls, const CatalogueArrangement& at,
                            double tabStripTop);

// ---- The window's pieces ----

QFont ArialFont(double points, bool bold = false);

// A control of the window with its name and tip.
template <class Box> Box* NamedBox(QWidget* parent, const char* name, const QString& tip = {}) {
    auto* b = new Box(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    return b;
}

// A field's caption (bold, on the page's colour), one line high.
QLabel* FieldCaption(QWidget* parent, const char* text, double left, double top, double width);

// A tab's panel, hidden until its tab is chosen.
QWidget* TabPanel(QWidget* parent, const char* name);

// The tab strip over the panels, at top; choosing a tab calls
// showPanel(index) with 1 for the first.
QTabBar* AddCatalogueTabStrip(QWidget* inner, const std::vector<const char*>& tabs, double top,
                              std::function<void(int)> showPanel);

// The record number: its caption (lblID, width wide) and the bound number
// (lblIDNum) at numberLeft, along the bottom.
struct RecordNumber {
    QLabel* lblID = nullptr;
    QLabel* lblIDNum = nullptr;
};
RecordNumber AddRecordNumber(QWidget* inner, const QString& caption, double width,
                             double numberLeft);

// The record's picture (picImage, with picHidden to load into) and its
// captions, and the page colour button; the window wires their clicks.
struct CataloguePicture {
    PictureBox* picImage = nullptr;
    PictureBox* picHidden = nullptr;
    QLabel* lblPicInfo1 = nullptr;
    QLabel* lblPicInfo2 = nullptr;
    QPushButton* cmdColor = nullptr;
};
CataloguePicture AddCataloguePicture(QWidget* inner);

// A record button along the bottom: its name, caption, picture and tip.
struct RecordButtonLook {
    const char* name;
    const char* caption;
    QStyle::StandardPixmap icon;
    const char* tip;
};
QToolButton* AddRecordButton(QWidget* inner, const RecordButtonLook& look);

// The record buttons every catalogue window has.
namespace RecordButtons {
inline constexpr RecordButtonLook New{"cmdNew", "New", QStyle::SP_FileIcon,
                                      " Creates a new blank record "};
inline constexpr RecordButtonLook Delete{"cmdDelete", "Delete", QStyle::SP_TrashIcon,
                                         " Deletes this record "};
inline constexpr RecordButtonLook Update{"cmdUpdate", "Save", QStyle::SP_DialogSaveButton,
                                         " Updates and Saves this Record "};
inline constexpr RecordButtonLook View{"cmdView", "View", QStyle::SP_DirHomeIcon,
                                       " Views this record in your web browser "};
inline constexpr RecordButtonLook Info{"cmdInfo", "Info", QStyle::SP_MessageBoxInformation,
                                       " Displays relevant information on this module "};
inline constexpr RecordButtonLook Calendar{"cmdCalendar", "Calendar", QStyle::SP_FileDialogInfoView,
                                           " Calendar with handy printout "};
inline constexpr RecordButtonLook Calculator{"cmdCalculator", "Calculator", QStyle::SP_ComputerIcon,
                                             " Calculator including Metric Converter "};
} // namespace RecordButtons

// Each record button runs its command and takes its width (widths in the
// same order), 750 twips high.
template <class Window>
void WireRecordButtons(Window* window,
                       const std::vector<std::pair<QToolButton*, void (Window::*)()>>& commands,
                       const std::vector<double>& widths) {
    std::size_t i = 0;
    for (const auto& [button, command] : commands) {
        QObject::connect(button, &QToolButton::clicked, window, command);
        placeInTwips(button, 0, 0, widths[i++], 750);
    }
}

// ---- The records ----

// Whether the data control holds any record; false when it cannot tell.
bool HasRecords(DataControl& records);

// Makes the record with the ID current; false when there is none.
bool FindRecordById(DataControl& records, int id);

// Visits every record the data control holds, in its order, without moving
// it: the record on view stays. False, having visited none or some, when no
// record is on view, a record was added or changed through the control
// since it read its rows, or a record cannot be read.
bool ForEachHeldRecord(DataControl& records,
                       const std::function<void(const dao::Recordset&)>& visit);
// Visits every row of the recordset from its first, in its order. False,
// having visited none or some, when a row cannot be read.
bool ForEachRecord(dao::Recordset& rows, const std::function<void(const dao::Recordset&)>& visit);

// The records the data control holds as the tree lists them, each with its
// ID, its nameField as its text and its CATEGORY as its group; nullopt when
// ForEachHeldRecord cannot visit them.
std::optional<TreeRecords> HeldTreeRecords(DataControl& records, const QString& nameField);
// The same for the rows of a recordset, which need hold only those fields.
std::optional<TreeRecords> TreeRecordsOf(dao::Recordset& rows, const QString& nameField);

// Reads every row of the data control's source now, the record on view
// staying: a later walk over the held records then reads none.
void ReadEveryHeldRecord(DataControl& records);

// A list of a field's values, nonEmpty leaving Null and "" out.
struct HeldList {
    const char* field;
    bool nonEmpty;
};

// Each list's distinct values among the records the data control holds, in
// the lists' order, gathered in one walk, as "select Distinct(field)" gives
// them over the table those records are: Null first (read as ""), then the
// texts as the engine orders them, texts that differ only in letter case
// once, as the record with the highest ID has it; nonEmpty as
// "WHERE [field]<>''". nullopt when ForEachHeldRecord cannot visit them.
std::optional<std::vector<QStringList>> HeldDistinctValues(DataControl& records,
                                                           const std::vector<HeldList>& lists);
// The same for the rows of a recordset, which need hold only the lists'
// fields and ID.
std::optional<std::vector<QStringList>> DistinctValuesOf(dao::Recordset& rows,
                                                         const std::vector<HeldList>& lists);

// Opens the rows of source in the records' file, then shows the record
// another program handed over, or a new one (addNew) when it asked for one.
void OpenCatalogueRecords(DataControl& records, const QString& databasePath, const QString& source,
                          const std::function<void()>& addNew);

// Adds a record after the last, its fields set by blank, and makes it
// current. False when the record on view was refused (it stays) or the new
// one failed; a failure says why, failure first, under title.
bool AddBlankRecord(DataControl& records, const std::function<void(dao::Recordset&)>& blank,
                    const QString& failure, const QString& title);

// After a delete: the next record in order, or the last when the last went;
// with none left the control is refreshed.
void ShowRecordAfterDelete(DataControl& records);

// ---- The colours ----

// The window on the page colour of the setting under key, designColour
// while there is none.
void ApplyWindowColour(QWidget& window, const QString& key, long designColour);

// Every panel on the page colour with the details panel's picture, if any,
// at its top left; the picture's back on the page colour; the input boxes
// on the setting's box colour.
void PaintCatalogueWindow(QWidget& window, const std::vector<QWidget*>& panels, QWidget* picImage,
                          const std::vector<QWidget*>& inputBoxes, const QString& detailsPicture);

// ---- The picture's file ----

// The picture file dialog, titled title and showing info, for the file in
// lblPictureFile; the chosen file (none after Remove, or the old one) goes
// back into it, stored with the record at its next save.
void ChooseRecordPictureFile(QWidget* window, QLabel* lblPictureFile, const QString& title,
                             const QString& info);

// ---- The menus and the shared windows ----

// The Setup item and the Tools menu with Calendar and Calculator.
struct CatalogueMenus {
    QAction* mnuSetup = nullptr;
    QMenu* mnuTools = nullptr;
    QAction* mnuCalendar = nullptr;
    QAction* mnuCalculator = nullptr;
};
CatalogueMenus AddCatalogueMenus(QMainWindow& window, const std::function<void()>& setup,
                                 const std::function<void()>& calendar,
                                 const std::function<void()>& calculator);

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
    void nodeClicked(int node);
    // The search box: Find Next, Find Previous, a released key and entry.
    void findNext();
    void findPrevious();
    void searchKeyReleased(int key);
    void searchEntered();
    void searchLeft();

    // ShowPic: the record's picture file (a default one for none) fitted into
    // the column's width less widthMargin and the height above the mode
    // buttons, centred over the column from the tree's left edge to the
    // window's right edge, at the top; its captions span it.
    void showPicture(const QString& file, double widthMargin);

    // The start tick (1 ms, once, started by the window after it shows):
    // before(), the tree filled in startMode with the record selected,
    // after().
    QTimer Timer3;
    short startMode = 1;
    // The data control reads the whole table in the name field's order: the
    // start tick then lists its records from the rows it holds (a start
    // grouping other than 3, no record added or changed since the load)
    // instead of reading the table again.
    bool recordsInNameOrder = false;
    std::function<void()> beforeStartFill;
    std::function<void()> afterStartFill;
    void Timer3_Timer();

    std::vector<QPushButton*> modeButtons;
    FlatTreeView* TreeView = nullptr;
    DataNavigator* navigator = nullptr;
    QFrame* panSearch = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdNext = nullptr;

    // The colours the search box takes on entry and back on leaving (the
    // settings' texts).
    const QString* editColour = nullptr;
    const QString* defaultColour = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString currentTag() const;
    // The mode buttons' pictures for the mode; the field the mode groups by.
    QString showMode(short mode);
    void selectCurrentNode();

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

// ---- The window's controls ----

// The controls every catalogue window has, under the names its code and its
// tests use; a window is a QMainWindow and these.
struct CatalogueWindowControls {
    bool NewRecordAdded = false;

    std::unique_ptr<CatalogueTreeColumn> tree;
    FlatTreeView* TreeView = nullptr;
    QPushButton* cmdAll = nullptr;
    QPushButton* cmdCategory = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdPrevious = nullptr;

    QLabel* lblID = nullptr;
    QLabel* lblIDNum = nullptr;
    QTabBar* TabStrip1 = nullptr;
    QWidget* picDetails = nullptr;
    QWidget* picOther = nullptr;
    BoundLabel* lblPictureFile = nullptr;

    PictureBox* picImage = nullptr;
    PictureBox* picHidden = nullptr;
    QLabel* lblPicInfo1 = nullptr;
    QLabel* lblPicInfo2 = nullptr;
    QPushButton* cmdColor = nullptr;

    QToolButton* cmdNew = nullptr;
    QToolButton* cmdDelete = nullptr;
    QToolButton* cmdUpdate = nullptr;
    QToolButton* cmdView = nullptr;
    QToolButton* cmdInfo = nullptr;
    QToolButton* cmdCalendar = nullptr;
    QToolButton* cmdCalculator = nullptr;

    CatalogueMenus menus;

    // The tree column's controls (made into tree) under the window's names:
    // the navigator named navigatorName and navigatorWidth wide, the search
    // panel searchWidth wide, both as high as the design says, in the
    // column's fonts.
    void takeTreeColumn(const char* navigatorName, const CatalogueDesign& design,
                        double searchWidth, double navigatorWidth);
    // The record's picture, its captions and the colour button made in
    // inner under the window's names; the window wires their clicks.
    void addPicture(QWidget* inner);
    // Save and Delete only while there are records.
    void allowInput(DataControl& records);
};
