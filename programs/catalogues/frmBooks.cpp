// The books window's own fields: author and publisher, the rating over the
// comments, the category beside the loan, the own copy's place; its lists,
// its arrangement and its picture on the tabs.

#include "programs/catalogues/frmBooks.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/Twips.h"
#include "platform/services/ProgramFolder.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/library/Settings.h"
#include "shared/library/SmallRoutines.h"
#include "shared/template/FieldRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

constexpr double kBooksCaptionLeft = 100;
constexpr double kBooksBoxLeft = 1600;
constexpr double kBooksBoxWidth = 4000;

const CatalogueWindowValues& BooksValues() {
    static const CatalogueWindowValues values{
        .code = "K",
        .kind = CatalogueKind::Books,
        .name = "frmBooks",
        .caption = "Velmo Reminder Pro - BOOKS",
        .table = "BOOKS",
        .dataControl = "dtaBookData",
        .databasePath = &BooksDBPath,
        .recordSource = "SELECT * FROM [BOOKS] ORDER BY [Title]",
        .backColourKey = "BookBackColour",
        .designBackColour = 0x8080FF,
        .pictureCaption = "VELMO BOOKS 2005",
        .commentsPrompt =
            "If you have the Internet connected then you may find the description of the book "
            "to paste here, otherwise enter your own. You may also find a picture of the book to "
            "load into your picture box",
        .thing = "book",
        .titleTip = " Book Title",
        .titleTop = 0,
        .titleHeight = 255,
        .tabStripTop = 330,
        .searchWidth = 3885,
        .loanTip = " Who the Book is currently loaned to ",
        .commentsLeft = 0,
        .commentsTop = 660,
        .tabs = {" Details ", " Review ", " Loan ", " Other "},
        .modes = {{"cmdAll", "All", 1},
                  {"cmdAuthor", "Author", 3, "AUTHOR"},
                  {"cmdCategory", "Category", 2}},
        .startMode = 2,
        .design = &frmBooks::Design(),
        .webTip = " Search the web for this book ",
        .buttonOrder = {RecordButton::New, RecordButton::Delete, RecordButton::Update,
                        RecordButton::Web, RecordButton::View, RecordButton::Info,
                        RecordButton::Calendar, RecordButton::Calculator},
        .startLists = {{"RATING", false}, {"CATEGORY", true}},
    };
    return values;
}

} // namespace

frmBooks::frmBooks(QWidget* parent) : frmCatalogue(BooksValues(), parent) {
    lblTitle->setObjectName(QStringLiteral("lblBookTitle"));
    cmdAuthor = tree->modeButtons[1];
    buildPanels();
    if (ReadBoolSetting(QStringLiteral("ShowBookPic"), QStringLiteral("1")))
        detailsPicture_ = resolveFileIgnoringCase(programFile(QStringLiteral("books.jpg")));
    if (!QFileInfo::exists(detailsPicture_))
        detailsPicture_.clear();
    finishBuilding();
}

void frmBooks::buildPanels() {
    txtAuthor = namesBox(picDetails, "txtAuthor", "Name/s of Author ");
    txtPublisher = namesBox(picDetails, "txtPublisher", " Name of Publisher ");
    placeInTwips(txtAuthor, kBooksBoxLeft, 0, kBooksBoxWidth, 560);
    caption(picDetails, "Author", kBooksCaptionLeft, 40);
    placeInTwips(txtPublisher, kBooksBoxLeft, 600, kBooksBoxWidth, 560);
    caption(picDetails, "Publisher", kBooksCaptionLeft, 640);

    cboRating = listBox(picReview, "cboRating");
    placeInTwips(cboRating, 0, 0, 1545, 315);
    lblRating = caption(picReview, "Rating", 0, 40, 600);
    lblRating->adjustSize();
    caption(picReview, "Comments", 0, 40);

    cboCategory = listBox(picLoan, "cboCategory", " The Category of the Book eg Fiction");
    placeInTwips(cboCategory, 1890, 60, 2400, 315);
    caption(picLoan, "Category", kBooksCaptionLeft, 100);

    placeInTwips(chkOwnCopy, kBooksCaptionLeft, 100, 1500, 285);
    placeInTwips(txtStorageID, kBooksBoxLeft, 460, 1500, 315);

    const std::pair<QWidget*, const char*> fields[] = {{txtAuthor, "AUTHOR"},
                                                       {txtPublisher, "PUBLISHER"},
                                                       {cboCategory, "CATEGORY"},
                                                       {cboRating, "RATING"}};
    for (const auto& [field, name] : fields)
        dtaBookData->bind(field, QLatin1String(name));
    inputBoxes_ = {txtTitle,  txtAuthor, txtPublisher, cboCategory,
                   txtOnLoan, cboRating, txtComments,  txtStorageID};
    rules_->backQuotes(txtAuthor);
    // No box takes more than its field holds.
    const std::pair<QWidget*, int> limits[] = {
        {txtAuthor, 100}, {txtPublisher, 100}, {cboCategory, 100}, {cboRating, 20}};
    for (const auto& [box, characters] : limits)
        rules_->typingLimit(box, characters);
}

void frmBooks::FillLists() {
    Refill(cboRating, DistinctValues("RATING"));
    Refill(cboCategory, DistinctValues("CATEGORY", true));
}
