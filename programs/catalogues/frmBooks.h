#pragma once

#include "shared/template/CatalogueWindow.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>

class BoundLabel;
class DataControl;
class FieldRules;
class PictureBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QTextEdit;
class QToolButton;
class QTreeWidget;
class RichTextToolbar;

// The books program's main window: one book of BOOKS at a time bound to
// dtaBookData over four tabs, its picture over the title tree, the search
// box under it, the record buttons along the bottom. Closing it ends the
// program.
class frmBooks : public QMainWindow {
    Q_OBJECT
public:
    explicit frmBooks(QWidget* parent = nullptr);
    ~frmBooks() override;

    // record (frmBooksRecord.cpp)
    void Form_Load();
    void AddNewRecord();
    void AllowInput();
    void FillLists();
    void CheckOptions();
    void cmdNew_Click();
    void cmdUpdate_Click();
    void cmdDelete_Click();
    void cmdNext_Click();
    void cmdPrevious_Click();
    // The ID of the book on view; 0 when none.
    int currentId() const;
    bool FindBook(int id);

    // layout, colours, picture, menus (frmBooksLayout.cpp)
    void Form_Resize();
    void ShowPic();
    void GetColours();
    void cmdColor_Click();
    void ShowInfo(int index);
    void GetFilePath();
    void cmdView_Click();
    void cmdWeb_Click();
    void cmdInfo_Click();
    void mnuCalculator_Click();
    void mnuCalendar_Click();
    void mnuSetup_Click();
    QWidget* setupWindow() const { return setup_; }

    bool NewRecordAdded = false;

    DataControl* dtaBookData = nullptr;
    std::unique_ptr<CatalogueTreeColumn> tree;
    QTreeWidget* TreeView = nullptr;
    QPushButton* cmdAll = nullptr;
    QPushButton* cmdAuthor = nullptr;
    QPushButton* cmdCategory = nullptr;
    QLineEdit* txtSearch = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdPrevious = nullptr;

    QLabel* lblTitle = nullptr;
    QLineEdit* txtTitle = nullptr;
    QLabel* lblID = nullptr;
    QLabel* lblIDNum = nullptr;
    QTabBar* TabStrip1 = nullptr;
    QWidget* picDetails = nullptr;
    QWidget* picReview = nullptr;
    QWidget* picLoan = nullptr;
    QWidget* picOther = nullptr;

    QPlainTextEdit* txtAuthor = nullptr;
    QPlainTextEdit* txtPublisher = nullptr;
    QLabel* lblRating = nullptr;
    QComboBox* cboRating = nullptr;
    QTextEdit* txtComments = nullptr;
    RichTextToolbar* TB = nullptr;
    QComboBox* cboCategory = nullptr;
    QLineEdit* txtOnLoan = nullptr;
    QCheckBox* chkOwnCopy = nullptr;
    QLabel* lblLibrary = nullptr;
    QLineEdit* txtStorageID = nullptr;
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
    QToolButton* cmdWeb = nullptr;
    QToolButton* cmdInfo = nullptr;
    QToolButton* cmdCalendar = nullptr;
    QToolButton* cmdCalculator = nullptr;

    CatalogueMenus menus;

    // The window's design: what its arrangement reads.
    static const CatalogueDesign& Design();
    // The window's arrangement for an inner size (twips): the shared
    // column's, then the title box's place (after its caption, which sizes
    // itself) and the tab strip's final top.
    struct Arrangement {
        CatalogueArrangement shared;
        double titleLeft = 0;
        double titleWidth = 0;
        double tabStripTop = 0;
    };
    static Arrangement Arrange(double W, double H, double tabBottom, double lblIDWidth,
                               double titleCaptionWidth);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildHead(QWidget* inner);
    void buildPanels();
    void buildColumn(QWidget* inner);
    void buildButtons(QWidget* inner);
    void buildMenus();
    void wireFieldRules();
    void dtaBookData_Reposition();
    void refillByTitle();
    bool hasBooks() const;
    std::vector<QWidget*> panels() const;
    std::vector<QWidget*> inputBoxes() const;
    std::vector<QWidget*> recordButtons() const;

    FieldRules* rules_ = nullptr;
    QPointer<QWidget> setup_;
    QString detailsPicture_; // the details panel's picture file; empty: none
};
