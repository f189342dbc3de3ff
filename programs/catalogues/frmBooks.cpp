// The window's controls: the title box, the four tabs, the picture, the tree
// column and the bottom row.

#include "programs/catalogues/frmBooks.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/PictureButton.h"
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

QFont arial(double points, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

template <class Box> Box* box(QWidget* parent, const char* name, const char* tip = "") {
    auto* b = new Box(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(QLatin1String(tip));
    return b;
}

QLabel* caption(QWidget* parent, const char* text, double left, double top, double width = 1500) {
    auto* label = new QLabel(QLatin1String(text), parent);
    label->setFont(arial(8.25, true));
    label->setStyleSheet(QStringLiteral("background: transparent;"));
    placeInTwips(label, left, top, width, 255);
    return label;
}

QWidget* panel(QWidget* parent, const char* name) {
    auto* page = new QWidget(parent);
    page->setObjectName(QLatin1String(name));
    page->setAttribute(Qt::WA_StyledBackground);
    page->hide();
    return page;
}

QComboBox* listBox(QWidget* parent, const char* name, const char* tip = "") {
    auto* list = box<QComboBox>(parent, name, tip);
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
    inner->setFont(arial(8.25));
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
    txtTitle = box<QLineEdit>(inner, "txtTitle", " Book Title");
    txtTitle->setFont(arial(9, true));
    txtTitle->setMaxLength(255);
    placeInTwips(txtTitle, 600, 0, 6000, 255);
    dtaBookData->bind(txtTitle, QStringLiteral("TITLE"));

    TabStrip1 = new QTabBar(inner);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->setDrawBase(false);
    for (const char* tab : {" Details ", " Review ", " Loan ", " Other "})
        TabStrip1->addTab(QLatin1String(tab));
    placeInTwips(TabStrip1, 0, 330, 8000, 345);
    connect(TabStrip1, &QTabBar::currentChanged, this, [this](int index) { ShowInfo(index + 1); });
    picDetails = panel(inner, "picDetails");
    picReview = panel(inner, "picReview");
    picLoan = panel(inner, "picLoan");
    picOther = panel(inner, "picOther");

    lblID = new QLabel(QStringLiteral("ID #"), inner);
    lblID->setObjectName(QStringLiteral("lblID"));
    placeInTwips(lblID, 300, 4290, 375, 255);
    lblIDNum = new QLabel(inner);
    lblIDNum->setObjectName(QStringLiteral("lblIDNum"));
    placeInTwips(lblIDNum, 700, 4290, 1200, 255);
    dtaBookData->bind(lblIDNum, QStringLiteral("ID"));
}

void frmBooks::buildPanels() {
    txtAuthor = box<QPlainTextEdit>(picDetails, "txtAuthor", "Name/s of Author ");
    txtPublisher = box<QPlainTextEdit>(picDetails, "txtPublisher", " Name of Publisher ");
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
    txtOnLoan = box<QLineEdit>(picLoan, "txtOnLoan", " Who the Book is currently loaned to ");
    txtOnLoan->setMaxLength(60);
    placeInTwips(txtOnLoan, 1890, 440, kBoxWidth, 315);
    caption(picLoan, "Currently On loan to", kCaptionLeft, 480, 1900);

    chkOwnCopy = box<QCheckBox>(picOther, "chkOwnCopy");
    chkOwnCopy->setText(QStringLiteral("Own Copy"));
    placeInTwips(chkOwnCopy, kCaptionLeft, 100, 1500, 285);
    lblLibrary = caption(picOther, "Libray #", kCaptionLeft, 500);
    lblLibrary->setObjectName(QStringLiteral("lblLibrary"));
    txtStorageID = box<QLineEdit>(picOther, "txtStorageID", " Your Reference Number ");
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
    tree->navigator->captionLabel()->setFont(arial(7));
    TreeView->setFont(arial(9));
    placeInTwips(tree->panSearch, 0, 0, 3885, 405);
    placeInTwips(tree->navigator, 0, 0, 3885, 270);

    const RecordPicture picture = AddRecordPicture(inner);
    picImage = picture.picImage;
    picHidden = picture.picHidden;
    picHidden->setAutoSize(true);
    picHidden->hide();
    picImage->setToolTip(QStringLiteral("Click to Locate a Picture "));
    picImage->setCursor(Qt::PointingHandCursor);
    lblPicInfo1 = new QLabel(picImage);
    lblPicInfo1->setObjectName(QStringLiteral("lblPicInfo1"));
    lblPicInfo1->setFont(arial(12, true));
    lblPicInfo1->setGeometry(twipsRect(30, 90, 3225, 615));
    lblPicInfo2 = new QLabel(picImage);
    lblPicInfo2->setObjectName(QStringLiteral("lblPicInfo2"));
    for (QLabel* label : {lblPicInfo1, lblPicInfo2}) {
        label->setStyleSheet(QStringLiteral("background: transparent;"));
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    connect(picImage, &PictureBox::clicked, this, &frmBooks::GetFilePath);

    cmdColor = new QPushButton(inner);
    cmdColor->setObjectName(QStringLiteral("cmdColor"));
    cmdColor->setIcon(style()->standardIcon(QStyle::SP_DesktopIcon));
    cmdColor->setToolTip(QStringLiteral(" Change Page Colour "));
    placeInTwips(cmdColor, 0, 0, 315, 285);
    connect(cmdColor, &QPushButton::clicked, this, &frmBooks::cmdColor_Click);
}

void frmBooks::buildButtons(QWidget* inner) {
    const auto button = [inner](const char* name, const char* text, QStyle::StandardPixmap icon,
                                const char* tip) {
        QToolButton* b = PictureButton(inner, QLatin1String(text), icon, QLatin1String(tip));
        b->setObjectName(QLatin1String(name));
        return b;
    };
    cmdNew = button("cmdNew", "New", QStyle::SP_FileIcon, " Creates a new blank record ");
    cmdDelete = button("cmdDelete", "Delete", QStyle::SP_TrashIcon, " Deletes this record ");
    cmdUpdate =
        button("cmdUpdate", "Save", QStyle::SP_DialogSaveButton, " Updates and Saves this Record ");
    cmdView = button("cmdView", "View", QStyle::SP_DirHomeIcon,
                     " Views this record in your web browser ");
    cmdWeb = button("cmdWeb", "Web", QStyle::SP_DriveNetIcon, " Search the web for this book ");
    cmdInfo = button("cmdInfo", "Info", QStyle::SP_MessageBoxInformation,
                     " Displays relevant information on this module ");
    cmdCalendar = button("cmdCalendar", "Calendar", QStyle::SP_FileDialogInfoView,
                         " Calendar with handy printout ");
    cmdCalculator = button("cmdCalculator", "Calculator", QStyle::SP_ComputerIcon,
                           " Calculator including Metric Converter ");
    const std::pair<QToolButton*, void (frmBooks::*)()> commands[] = {
        {cmdNew, &frmBooks::cmdNew_Click},
        {cmdDelete, &frmBooks::cmdDelete_Click},
        {cmdUpdate, &frmBooks::cmdUpdate_Click},
        {cmdWeb, &frmBooks::cmdWeb_Click},
        {cmdView, &frmBooks::cmdView_Click},
        {cmdInfo, &frmBooks::cmdInfo_Click},
        {cmdCalendar, &frmBooks::mnuCalendar_Click},
        {cmdCalculator, &frmBooks::mnuCalculator_Click}};
    const std::vector<double>& widths = Design().recordButtonWidths;
    std::size_t i = 0;
    for (const auto& [b, command] : commands) {
        connect(b, &QToolButton::clicked, this, command);
        placeInTwips(b, 0, 0, widths[i++], 750);
    }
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
