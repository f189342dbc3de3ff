#pragma once

#include "programs/catalogues/CataloguePages.h"
#include "shared/template/CatalogueWindow.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <vector>

class DataControl;
class FieldRules;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;
class QToolButton;
struct RecordProgram;
class RichTextToolbar;

// The record buttons along the bottom.
enum class RecordButton { New, Delete, Update, View, Info, Web, Calendar, Calculator };

// What sets one catalogue window apart from the others.
struct CatalogueWindowValues {
    const char* code;            // the program's code
    CatalogueKind kind;          // which catalogue, for its page and web address
    const char* name;            // the window's name
    const char* caption;         // the window's title
    const char* table;           // the records' table
    const char* dataControl;     // the data control's name
    const QString* databasePath; // the program-wide path of the records' file
    const char* recordSource;    // the data control's rows
    const char* backColourKey;   // the setting of the page colour
    long designBackColour;       // the page colour without the setting
    const char* pictureCaption;  // the line over the record's picture
    const char* commentsPrompt;  // the comments of a new record
    const char* thing;           // "book": what a record is, for messages
    const char* titleTip;        // the title box's tip
    double titleTop;             // the title box's top and height
    double titleHeight;
    double tabStripTop;  // the tab strip's design top
    double searchWidth;  // the search panel's width
    const char* loanTip; // the loan box's tip
    double commentsLeft; // the comments box's place in its tab
    double commentsTop;
    std::vector<const char*> tabs; // the tab strip's captions
    std::vector<TreeModeButton> modes;
    short startMode;                       // the tree's grouping at the start
    const CatalogueDesign* design;         // what the arrangement reads
    const char* webTip;                    // the Web button's tip
    std::vector<RecordButton> buttonOrder; // the record buttons from the right edge
    std::vector<HeldList> startLists;      // the lists FillLists fills
};

// The books, movies and music programs' main window: one record of the
// catalogue at a time bound to the data control over its tabs, its picture
// over the title tree, the search box under it, the record buttons along
// the bottom. Each program's window adds its own fields and lists. Closing it
// ends the program.
class frmCatalogue : public QMainWindow, public CatalogueWindowControls {
    Q_OBJECT
public:
    ~frmCatalogue() override;

    // record (frmCatalogueRecord.cpp)
    void Form_Load();
    void AddNewRecord();
    void AllowInput();
    // The lists refilled from the stored values.
    virtual void FillLists() = 0;
    // The optional fields shown as the record's ticks say.
    virtual void CheckOptions();
    void cmdNew_Click();
    void cmdUpdate_Click();
    void cmdDelete_Click();
    void cmdNext_Click();
    void cmdPrevious_Click();
    // The ID of the record on view; 0 when none.
    int currentId() const;
    bool FindRecord(int id);

    // layout, colours, picture, menus (frmCatalogueLayout.cpp)
    void Form_Resize();
    void ShowPic();
    void GetColours();
    void cmdColor_Click();
    void ShowInfo(int index);
    void GetFilePath();
    // The record as a web page, as the window shows it, unsaved edits
    // included.
    void cmdView_Click();
    void cmdWeb_Click();
    void cmdInfo_Click();
    void mnuCalculator_Click();
    void mnuCalendar_Click();
    void mnuSetup_Click();
    QWidget* setupWindow() const { return setup_; }

    DataControl* data = nullptr;

    QLabel* lblTitle = nullptr;
    QLineEdit* txtTitle = nullptr;
    QWidget* picReview = nullptr;
    QWidget* picLoan = nullptr;

    QTextEdit* txtComments = nullptr;
    RichTextToolbar* TB = nullptr;
    QComboBox* cboRating = nullptr;
    QComboBox* cboCategory = nullptr;
    QLineEdit* txtOnLoan = nullptr;
    QCheckBox* chkOwnCopy = nullptr;
    QLabel* lblLibrary = nullptr;
    QLineEdit* txtStorageID = nullptr;
    QToolButton* cmdWeb = nullptr;

protected:
    explicit frmCatalogue(const CatalogueWindowValues& values, QWidget* parent = nullptr);
    // The last step of a window's construction, after its own fields: the
    // boxes' rules, the record's steps and the first size.
    void finishBuilding();

    // The window's own controls in their tabs, for the inner size arranged.
    virtual void placeOwnControls(const CatalogueArrangement& at) = 0;
    // The comments box fills its tab, bottomMargin above the tab's bottom;
    // the toolbar over it takes its width.
    void placeCommentsBox(const CatalogueArrangement& at, double bottomMargin);
    // A step of the window's own when another record shows (after the
    // record number is taken).
    virtual void recordShown() {}
    // Rows of the window's own written before the record is saved; false
    // when they were refused.
    virtual bool saveOwnRows() { return true; }
    // Deletes the record on view; false when nothing was deleted.
    virtual bool deleteRecord();

    // The catalogue windows' design with its tree-mode buttons and, for a
    // fixed tree, its width.
    static CatalogueDesign MakeDesign(int modeButtons, double fixedTreeWidth = 0);
    // The caption of a field in a tab.
    static QLabel* caption(QWidget* parent, const char* text, double left, double top,
                           double width = 1500);
    // A box of names, one a line, with its scroll bar.
    static QPlainTextEdit* namesBox(QWidget* parent, const char* name, const char* tip);
    // An editable list that offers its entries.
    static QComboBox* listBox(QWidget* parent, const char* name, const char* tip = "");
    // The list refilled, keeping the record's text.
    static void Refill(QComboBox* list, const QStringList& values);
    // One entry per distinct value of the field in the records' table, in
    // the table's order, Null as an empty one; nonEmpty: none for Null or "".
    // At the start tick they come from the records the data control has just
    // read, otherwise from a query; none when the file cannot be read.
    QStringList DistinctValues(const char* field, bool nonEmpty = false) const;
    // The window's own fields of the record's web page.
    virtual void fillPage(CataloguePageRequest& page) const = 0;

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    const CatalogueWindowValues& values_;
    FieldRules* rules_ = nullptr;
    std::vector<QWidget*> panels_;     // the tabs' panels in tab order
    std::vector<QWidget*> inputBoxes_; // the boxes the page and focus colours reach
    QString detailsPicture_;           // the details panel's picture file; empty: none

private:
    void buildHead(QWidget* inner);
    void buildShared();
    void buildColumn(QWidget* inner);
    void buildButtons(QWidget* inner);
    void data_Reposition();
    void refillByTitle();
    bool hasRecords() const;
    std::vector<QWidget*> recordButtons() const;
    const RecordProgram& catalogueProgram() const;

    QPointer<QWidget> setup_;
    // While the start tick fills the lists: the values of startLists.
    std::optional<std::vector<QStringList>> startLists_;
};
