// The controls every catalogue window has: the title box, the tabs with the
// comments, the loan and the own copy, the picture, the tree column and the
// bottom row.

#include "programs/catalogues/frmCatalogue.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Twips.h"
#include "platform/vb/VbError.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/template/CatalogueTree.h"
#include "shared/template/FieldRules.h"
#include "shared/template/RecordSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

// Builds the part of the main window that the catalogue programs share and ties it to one data
// control, so that moving to another record refills the bound boxes. The steps depend on their
// order: the data control comes before the bindings, and buildHead makes the tab panels that
// buildShared fills. FillLists and the other overridable steps sit in callbacks, because a derived
// window's versions cannot run during this constructor. The derived window then adds its own
// fields and calls finishBuilding, which connects the record moves. values_ is a reference, so the
// caller's values must outlive the window.
frmCatalogue::frmCatalogue(const CatalogueWindowValues& values, QWidget* parent)
    : QMainWindow(parent), values_(values) {
    setObjectName(QLatin1String(values.name));
    setWindowTitle(QLatin1String(values.caption));
    data = new DataControl(this);
    data->setCaption(QStringLiteral("<Previous ----- Next>"));
    menus = AddCatalogueMenus(
        *this, [this] { mnuSetup_Click(); }, [this] { mnuCalendar_Click(); },
        [this] { mnuCalculator_Click(); });
    rules_ = new FieldRules(this, DefaultColour, EditColour);
    auto* inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("inner"));
    inner->setFont(ArialFont(8.25));
    setCentralWidget(inner);
    buildHead(inner);
    buildShared();
    buildColumn(inner);
    buildButtons(inner);
}

frmCatalogue::~frmCatalogue() = default;

QLabel* frmCatalogue::caption(QWidget* parent, const char* text, double left, double top,
                              double width) {
    return FieldCaption(parent, text, left, top, width);
}

QPlainTextEdit* frmCatalogue::namesBox(QWidget* parent, const char* name, const char* tip) {
    auto* box = NamedBox<QPlainTextEdit>(parent, name, QLatin1String(tip));
    // With the bar always present, the width left for the names stays the same however many lines
    // the box holds.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

QComboBox* frmCatalogue::listBox(QWidget* parent, const char* name, const char* tip) {
    auto* list = NamedBox<QComboBox>(parent, name, QLatin1String(tip));
    // Editable with NoInsert lets the user type a value that is not in the list without Enter
    // adding it as an entry. Refill also depends on the list being editable, since it puts the
    // record's text back through the edit field.
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    return list;
}

void frmCatalogue::buildHead(QWidget* inner) {
    lblTitle = caption(inner, "Title", 50, values_.titleTop, 500);
    lblTitle->adjustSize();
    txtTitle = NamedBox<QLineEdit>(inner, "txtTitle", QLatin1String(values_.titleTip));
    txtTitle->setFont(ArialFont(9, true));
    placeInTwips(txtTitle, 600, values_.titleTop, 6000, values_.titleHeight);
    data->bind(txtTitle, QStringLiteral("TITLE"));

    // ShowInfo counts tabs from 1 while the tab bar counts from 0: ShowInfo(1) selects tab index
    // 0. The number handed to this callback has to be the one-based one.
    TabStrip1 = AddCatalogueTabStrip(inner, values_.tabs, values_.tabStripTop,
                                     [this](int index) { ShowInfo(index); });
    picDetails = TabPanel(inner, "picDetails");
    picReview = TabPanel(inner, "picReview");
    picLoan = TabPanel(inner, "picLoan");
    picOther = TabPanel(inner, "picOther");
    // The position here ties a panel to its tab: picReview is second and belongs to tab index 1. A
    // panel added or moved needs the same change in the captions of values_.tabs.
    panels_ = {picDetails, picReview, picLoan, picOther};

    const RecordNumber number = AddRecordNumber(inner, QStringLiteral("ID #"), 375, 700);
    lblID = number.lblID;
    lblIDNum = number.lblIDNum;
    // This label is more than display: currentId reads the record's number back from its text, and
    // the tree selection uses the same text as its tag.
    data->bind(lblIDNum, QStringLiteral("ID"));
}

void frmCatalogue::buildShared() {
    const double left = values_.commentsLeft;
    const double top = values_.commentsTop;
    TB = new RichTextToolbar(picReview);
    TB->setObjectName(QStringLiteral("TB"));
    // The toolbar sits just above the comments box: 330 up and 315 high leaves a gap of 15 twips.
    // With commentsTop at 500 it runs from 170 to 485.
    placeInTwips(TB, left, top - 330, 4000, 315);
    txtComments = new RichTextBox(picReview);
    txtComments->setObjectName(QStringLiteral("txtComments"));
    // Two filters are needed because a text edit receives keys itself, while mouse events go to
    // its viewport. eventFilter checks for both objects.
    txtComments->installEventFilter(this);
    txtComments->viewport()->installEventFilter(this);
    txtComments->setContextMenuPolicy(Qt::NoContextMenu); // the Format menu comes instead
    placeInTwips(txtComments, left, top, 4000, 2000);

    txtOnLoan = NamedBox<QLineEdit>(picLoan, "txtOnLoan", QLatin1String(values_.loanTip));
    placeInTwips(txtOnLoan, 1890, 440, 4000, 315);
    caption(picLoan, "Currently On loan to", 100, 480, 1900);

    chkOwnCopy = NamedBox<QCheckBox>(picOther, "chkOwnCopy");
    chkOwnCopy->setText(QStringLiteral("Own Copy"));
    lblLibrary = caption(picOther, "Libray #", 100, 500);
    lblLibrary->setObjectName(QStringLiteral("lblLibrary"));
    lblLibrary->setToolTip(QStringLiteral("My alloted storage number if applicable"));
    txtStorageID = NamedBox<QLineEdit>(picOther, "txtStorageID", " Your Reference Number ");
    // Both start hidden; CheckOptions shows them when the own-copy box is ticked.
    lblLibrary->hide();
    txtStorageID->hide();
    // A hidden label holds the picture's file name so that it can be bound like any other field.
    // ShowPic reads the name from it, and GetFilePath writes a newly chosen one into it, from
    // where it is saved with the record.
    lblPictureFile = new BoundLabel(QStringLiteral("Picture File"), picOther);
    lblPictureFile->setObjectName(QStringLiteral("lblPictureFile"));
    lblPictureFile->hide();

    const std::pair<QWidget*, const char*> fields[] = {{txtOnLoan, "ONLOAN"},
                                                       {txtComments, "COMMENTS"},
                                                       {chkOwnCopy, "HAVECOPY"},
                                                       {txtStorageID, "STORAGEID"},
                                                       {lblPictureFile, "FILENAME"}};
    for (const auto& [field, name] : fields)
        data->bind(field, QLatin1String(name));
}

void frmCatalogue::buildColumn(QWidget* inner) {
    // The path is dereferenced here, so databasePath must already point to a string when the
    // window is constructed.
    tree = std::make_unique<CatalogueTreeColumn>(this, inner, *data, QLatin1String(values_.table),
                                                 QStringLiteral("TITLE"), *values_.databasePath,
                                                 values_.modes);
    tree->startMode = values_.startMode;
    // Every record source reads the whole table by title.
    tree->recordsInNameOrder = true;
    takeTreeColumn(values_.dataControl, *values_.design, values_.searchWidth, 3885);
    // For the length of this one FillLists call, DistinctValues answers from rows the data control
    // already holds instead of querying the file for each list. The reset matters: if the held
    // values stayed, a later FillLists after a save would still offer the old entries.
    tree->beforeStartFill = [this] {
        startLists_ = HeldDistinctValues(*data, values_.startLists);
        FillLists();
        startLists_.reset();
    };
    // Repeats the closing steps of Form_Load once the tree and the lists have been filled.
    tree->afterStartFill = [this] {
        AllowInput();
        CheckOptions();
        ShowInfo(1);
    };
    addPicture(inner);
    connect(picImage, &PictureBox::clicked, this, &frmCatalogue::GetFilePath);
    connect(cmdColor, &QPushButton::clicked, this, &frmCatalogue::cmdColor_Click);
}

void frmCatalogue::buildButtons(QWidget* inner) {
    cmdNew = AddRecordButton(inner, RecordButtons::New);
    cmdDelete = AddRecordButton(inner, RecordButtons::Delete);
    cmdUpdate = AddRecordButton(inner, RecordButtons::Update);
    cmdView = AddRecordButton(inner, RecordButtons::View);
    cmdWeb = AddRecordButton(inner, {"cmdWeb", "Web", QStyle::SP_DriveNetIcon, values_.webTip});
    cmdInfo = AddRecordButton(inner, RecordButtons::Info);
    cmdCalendar = AddRecordButton(inner, RecordButtons::Calendar);
    cmdCalculator = AddRecordButton(inner, RecordButtons::Calculator);
    // Each command reaches the window's own, so the program's window answers.
    const std::pair<QToolButton*, std::function<void()>> commands[] = {{cmdNew, [this] { cmdNew_Click(); }},
                                                                       {cmdDelete, [this] { cmdDelete_Click(); }},
                                                                       {cmdUpdate, [this] { cmdUpdate_Click(); }},
                                                                       {cmdView, [this] { cmdView_Click(); }},
                                                                       {cmdInfo, [this] { cmdInfo_Click(); }},
                                                                       {cmdWeb, [this] { cmdWeb_Click(); }},
                                                                       {cmdCalendar, [this] { mnuCalendar_Click(); }},
                                                                       {cmdCalculator, [this] { mnuCalculator_Click(); }}};
    // connect keeps its own copy of each command, so the local array may go out of scope. Only
    // this window is captured, and it is also the context object, so the connections end with it.
    for (const auto& [button, command] : commands)
        connect(button, &QToolButton::clicked, this, command);
    // This list copies the button pointers, so it can be made only after all eight buttons exist.
    const std::vector<QWidget*> buttons = recordButtons();
    // A width belongs to a position, not to a button. With MakeDesign's widths, positions 0 to 5
    // get 675, position 6 gets 765 and position 7 gets 855, so buttonOrder must name the calendar
    // and the calculator last and hold no more entries than there are widths. The zero positions
    // are provisional; Form_Resize arranges the buttons.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        placeInTwips(buttons[i], 0, 0, values_.design->recordButtonWidths[i],
                     values_.design->recordButtonHeight);
}

std::vector<QWidget*> frmCatalogue::recordButtons() const {
    // The order must match the RecordButton enumeration, whose values serve as indexes:
    // RecordButton::Info is 4 and all[4] is cmdInfo. A new button has to go into both at the same
    // place.
    const std::vector<QWidget*> all = {cmdNew,  cmdDelete, cmdUpdate,   cmdView,
                                       cmdInfo, cmdWeb,    cmdCalendar, cmdCalculator};
    std::vector<QWidget*> ordered;
    for (const RecordButton button : values_.buttonOrder)
        ordered.push_back(all[static_cast<std::size_t>(button)]);
    return ordered;
}

void frmCatalogue::finishBuilding() {
    // The loop reaches only boxes already in inputBoxes_, so the derived window must have filled
    // that list before calling this method.
    for (QWidget* box : inputBoxes_)
        rules_->focusColours(box);
    rules_->backQuotes(txtTitle).typingLimit(txtStorageID, 10);
    // The tree gets pointers to the window's colours, not copies, so it can see a colour that
    // changes later.
    tree->editColour = &EditColour;
    tree->defaultColour = &DefaultColour;
    // CheckOptions is virtual, and a connection through a member pointer still reaches the derived
    // window's version.
    connect(chkOwnCopy, &QCheckBox::toggled, this, &frmCatalogue::CheckOptions);
    // Connected last, because data_Reposition calls recordShown and touches the tree, the picture
    // and the comments, which must all exist by then.
    connect(data, &DataControl::Reposition, this, &frmCatalogue::data_Reposition);
    // At 15 twips a pixel this is 640 by 360 pixels, plus the menu bar's height, so that the menu
    // takes nothing from the designed area.
    resize(twipsToPixels(9600), twipsToPixels(5400) + menuBar()->sizeHint().height());
}
