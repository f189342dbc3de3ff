// The window's controls: the title box, the four tabs, the picture, the tree
// column and the bottom row.

#include "programs/catalogues/frmBooks.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Twips.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>

namespace {

QLabel* caption(QWidget* parent, const char* text, double left, double top, double width = 1500) {
    return FieldCaption(parent, text, left, top, width);
}

QComboBox* listBox(QWidget* parent, const char* name, const char* tip = "") {
    auto* list = NamedBox<QComboBox>(parent, name, tip);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    return list;
}

constexpr double kCaptionLeft = 100;
constexpr double kBoxLeft = 1600;
constexpr double kBoxWidth = 4000;

} // namespace

frmBooks::frmBooks(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmBooks"));
    setWindowTitle(QStringLiteral("Velmo Reminder Pro - BOOKS"));
    dtaBookData = new DataControl(this);
    dtaBookData->setCaption(QStringLiteral("<Previous ----- Next>"));
    buildMenus();
    auto* inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("inner"));
    inner->setFont(ArialFont(8.25));
    setCentralWidget(inner);
    buildHead(inner);
    buildPanels();
    buildColumn(inner);
    buildButtons(inner);
    wireFieldRules();
    connect(dtaBookData, &DataControl::Reposition, this, &frmBooks::dtaBookData_Reposition);
    resize(twipsToPixels(9600), twipsToPixels(5400) + menuBar()->sizeHint().height());
}

frmBooks::~frmBooks() = default;

void frmBooks::buildHead(QWidget* inner) {
    lblTitle = caption(inner, "Title", 50, 0, 500);
    lblTitle->setObjectName(QStringLiteral("lblBookTitle"));
    lblTitle->adjustSize();
    txtTitle = NamedBox<QLineEdit>(inner, "txtTitle", " Book Title");
    txtTitle->setFont(ArialFont(9, true));
    txtTitle->setMaxLength(255);
    placeInTwips(txtTitle, 600, 0, 6000, 255);
    dtaBookData->bind(txtTitle, QStringLiteral("TITLE"));

    TabStrip1 = AddCatalogueTabStrip(inner, {" Details ", " Review ", " Loan ", " Other "}, 330,
                                     [this](int index) { ShowInfo(index); });
    picDetails = TabPanel(inner, "picDetails");
    picReview = TabPanel(inner, "picReview");
    picLoan = TabPanel(inner, "picLoan");
    picOther = TabPanel(inner, "picOther");

    const RecordNumber number = AddRecordNumber(inner, QStringLiteral("ID #"), 375, 700);
    lblID = number.lblID;
    lblIDNum = number.lblIDNum;
    dtaBookData->bind(lblIDNum, QStringLiteral("ID"));
}

void frmBooks::buildPanels() {
    txtAuthor = NamedBox<QPlainTextEdit>(picDetails, "txtAuthor", "Name/s of Author ");
    txtPublisher = NamedBox<QPlainTextEdit>(picDetails, "txtPublisher", " Name of Publisher ");
    for (QPlainTextEdit* text : {txtAuthor, txtPublisher})
        text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    placeInTwips(txtAuthor, kBoxLeft, 0, kBoxWidth, 560);
    caption(picDetails, "Author", kCaptionLeft, 40);
    placeInTwips(txtPublisher, kBoxLeft, 600, kBoxWidth, 560);
    caption(picDetails, "Publisher", kCaptionLeft, 640);

    cboRating = listBox(picReview, "cboRating");
    placeInTwips(cboRating, 0, 0, 1545, 315);
    lblRating = caption(picReview, "Rating", 0, 40, 600);
    lblRating->adjustSize();
    TB = new RichTextToolbar(picReview);
    TB->setObjectName(QStringLiteral("TB"));
    placeInTwips(TB, 0, 330, kBoxWidth, 315);
    txtComments = new RichTextBox(picReview);
    txtComments->setObjectName(QStringLiteral("txtComments"));
    txtComments->installEventFilter(this);
    txtComments->viewport()->installEventFilter(this);
    placeInTwips(txtComments, 0, 660, kBoxWidth, 2000);

    cboCategory = listBox(picLoan, "cboCategory", " The Category of the Book eg Fiction");
    placeInTwips(cboCategory, 1890, 60, 2400, 315);
    caption(picLoan, "Category", kCaptionLeft, 100);
    txtOnLoan = NamedBox<QLineEdit>(picLoan, "txtOnLoan", " Who the Book is currently loaned to ");
    txtOnLoan->setMaxLength(60);
    placeInTwips(txtOnLoan, 1890, 440, kBoxWidth, 315);
    caption(picLoan, "Currently On loan to", kCaptionLeft, 480, 1900);

    chkOwnCopy = NamedBox<QCheckBox>(picOther, "chkOwnCopy");
    chkOwnCopy->setText(QStringLiteral("Own Copy"));
    placeInTwips(chkOwnCopy, kCaptionLeft, 100, 1500, 285);
    lblLibrary = caption(picOther, "Libray #", kCaptionLeft, 500);
    lblLibrary->setObjectName(QStringLiteral("lblLibrary"));
    txtStorageID = NamedBox<QLineEdit>(picOther, "txtStorageID", " Your Reference Number ");
    placeInTwips(txtStorageID, kBoxLeft, 460, 1500, 315);
    lblLibrary->hide();
    txtStorageID->hide();
    lblPictureFile = new BoundLabel(QStringLiteral("Picture File"), picOther);
    lblPictureFile->setObjectName(QStringLiteral("lblPictureFile"));
    lblPictureFile->hide();
    connect(chkOwnCopy, &QCheckBox::clicked, this, &frmBooks::CheckOptions);

    const std::pair<QWidget*, const char*> fields[] = {
        {txtAuthor, "AUTHOR"},    {txtPublisher, "PUBLISHER"}, {cboCategory, "CATEGORY"},
        {txtOnLoan, "ONLOAN"},    {cboRating, "RATING"},       {txtComments, "COMMENTS"},
        {chkOwnCopy, "HAVECOPY"}, {txtStorageID, "STORAGEID"}, {lblPictureFile, "FILENAME"}};
    for (const auto& [field, name] : fields)
        dtaBookData->bind(field, QLatin1String(name));
}

void frmBooks::buildColumn(QWidget* inner) {
    tree = std::make_unique<CatalogueTreeColumn>(
        this, inner, *dtaBookData, QStringLiteral("BOOKS"), QStringLiteral("TITLE"), BooksDBPath,
        std::vector<TreeModeButton>{{"cmdAll", "All", 1},
                                    {"cmdAuthor", "Author", 3, "AUTHOR"},
                                    {"cmdCategory", "Category", 2}});
    TreeView = tree->TreeView;
    cmdAll = tree->modeButtons[0];
    cmdAuthor = tree->modeButtons[1];
    cmdCategory = tree->modeButtons[2];
    txtSearch = tree->txtSearch;
    cmdNext = tree->cmdNext;
    cmdPrevious = tree->cmdPrevious;
    tree->beforeStartFill = [this] { FillLists(); };
    tree->afterStartFill = [this] {
        AllowInput();
        CheckOptions();
        ShowInfo(1);
    };
    tree->navigator->setObjectName(QStringLiteral("dtaBookData"));
    tree->navigator->captionLabel()->setFont(ArialFont(7));
    TreeView->setFont(ArialFont(9));
    placeInTwips(tree->panSearch, 0, 0, 3885, 405);
    placeInTwips(tree->navigator, 0, 0, 3885, 270);

    const CataloguePicture picture = AddCataloguePicture(inner);
    picImage = picture.picImage;
    picHidden = picture.picHidden;
    lblPicInfo1 = picture.lblPicInfo1;
    lblPicInfo2 = picture.lblPicInfo2;
    cmdColor = picture.cmdColor;
    connect(picImage, &PictureBox::clicked, this, &frmBooks::GetFilePath);
    connect(cmdColor, &QPushButton::clicked, this, &frmBooks::cmdColor_Click);
}

void frmBooks::buildButtons(QWidget* inner) {
    cmdNew = AddRecordButton(inner, RecordButtons::New);
    cmdDelete = AddRecordButton(inner, RecordButtons::Delete);
    cmdUpdate = AddRecordButton(inner, RecordButtons::Update);
    cmdView = AddRecordButton(inner, RecordButtons::View);
    cmdWeb = AddRecordButton(
        inner, {"cmdWeb", "Web", QStyle::SP_DriveNetIcon, " Search the web for this book "});
    cmdInfo = AddRecordButton(inner, RecordButtons::Info);
    cmdCalendar = AddRecordButton(inner, RecordButtons::Calendar);
    cmdCalculator = AddRecordButton(inner, RecordButtons::Calculator);
    WireRecordButtons<frmBooks>(this,
                                {{cmdNew, &frmBooks::cmdNew_Click},
                                 {cmdDelete, &frmBooks::cmdDelete_Click},
                                 {cmdUpdate, &frmBooks::cmdUpdate_Click},
                                 {cmdWeb, &frmBooks::cmdWeb_Click},
                                 {cmdView, &frmBooks::cmdView_Click},
                                 {cmdInfo, &frmBooks::cmdInfo_Click},
                                 {cmdCalendar, &frmBooks::mnuCalendar_Click},
                                 {cmdCalculator, &frmBooks::mnuCalculator_Click}},
                                Design().recordButtonWidths);
}

std::vector<QWidget*> frmBooks::panels() const {
    return {picDetails, picReview, picLoan, picOther};
}

std::vector<QWidget*> frmBooks::recordButtons() const {
    return {cmdNew, cmdDelete, cmdUpdate, cmdWeb, cmdView, cmdInfo, cmdCalendar, cmdCalculator};
}

std::vector<QWidget*> frmBooks::inputBoxes() const {
    return {txtTitle,  txtAuthor, txtPublisher, cboCategory,
            txtOnLoan, cboRating, txtComments,  txtStorageID};
}
