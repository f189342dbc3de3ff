// The movies window: stars, director, producer and classification; the
// category, the seen flag with its rating, the media and the own copy; the
// lists, the arrangement and the movies list on the printer.

#include "programs/catalogues/frmMovies.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/Twips.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/reports/SharedLists.h"
#include "shared/template/FieldRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// These are twips, 1440 to the inch, so 930 is 62 pixels at 96 dots an inch. A caption has to end
// before its box: one 850 wide ends at 900, short of 930, and Classification, 1200 wide, ends at
// 1250, short of 1300.
constexpr double kMoviesCaptionLeft = 50;
constexpr double kMoviesBoxLeft = 930;
constexpr double kMoviesListLeft = 1300;

// The constructor hands this table to the base class. As a function-local static it is built on
// the first call, calling Design() on the way, so neither depends on the order in which source
// files are initialised.
const CatalogueWindowValues& MoviesValues() {
    // Designated initialisers must follow the order of the struct's members. databasePath holds
    // the address of the setting, not a copy of its text. startLists names the same four fields as
    // FillLists, with the same true for CATEGORY, so change the two together.
    static const CatalogueWindowValues values{
        .code = "V",
        .kind = CatalogueKind::Movies,
        .name = "frmMovies",
        .caption = "VELMO REMINDER PRO - MOVIES ( Private Library)",
        .table = "MOVIES",
        .dataControl = "dtaMoviesData",
        .databasePath = &MovieDBPath,
        .recordSource = "SELECT * FROM [MOVIES] ORDER BY [TITLE]",
        .backColourKey = "MovieBackColour",
        .designBackColour = 0x8080FF,
        .pictureCaption = "VELMO MOVIES 2005",
        .commentsPrompt =
            "If you have the Internet connected then you may find the description of the movie "
            "to paste here, otherwise enter your own. You may also find a picture of the movie "
            "to load into your picture box",
        .thing = "movie",
        .titleTip = " Movie Title ",
        .titleTop = 60,
        .titleHeight = 285,
        .tabStripTop = 360,
        .searchWidth = 2955,
        .loanTip = " Name of whom the Movie is currently on loan to ",
        .commentsLeft = 30,
        .commentsTop = 360,
        .tabs = {" Details ", " Review ", " Loan ", " Other "},
        .modes = {{"cmdAll", "All", 1}, {"cmdCategory", "Category", 2}},
        .startMode = 1,
        .design = &frmMovies::Design(),
        .webTip = " Search the web for this movie ",
        .buttonOrder = {RecordButton::New, RecordButton::Delete, RecordButton::Update,
                        RecordButton::View, RecordButton::Info, RecordButton::Web,
                        RecordButton::Calendar, RecordButton::Calculator},
        .startLists = {{"MEDIA", false},
                       {"RATING", false},
                       {"CLASSIFICATION", false},
                       {"CATEGORY", true}},
    };
    return values;
}

} // namespace

// Built once; MoviesValues keeps its address, which stays valid because the object is static.
const CatalogueDesign& frmMovies::Design() {
    static const CatalogueDesign design = MakeDesign(2);
    return design;
}

// The build methods come first because inputBoxes_ copies the pointers they set; read earlier,
// cboClassification would still be null. finishBuilding comes last, when the controls, the menu
// and the list are in place.
frmMovies::frmMovies(QWidget* parent) : frmCatalogue(MoviesValues(), parent) {
    buildDetails();
    buildOther();
    mnuPrint = menuBar()->addMenu(QStringLiteral("Print"));
    mnuPrint->setObjectName(QStringLiteral("mnuPrint"));
    mnuPrintMovies =
        mnuPrint->addAction(QStringLiteral("Movies"), this, &frmMovies::mnuPrintMovies_Click);
    mnuPrintMovies->setObjectName(QStringLiteral("mnuPrintMovies"));
    // A click on the navigator's bar leaves the focus in the tree.
    tree->navigator->installEventFilter(this);
    // An event filter sees the events of the object it is installed on, not those of its children,
    // so the navigator's inner widgets need it too. Widgets added after this loop are not covered.
    for (QWidget* part : tree->navigator->findChildren<QWidget*>())
        part->installEventFilter(this);
    inputBoxes_ = {txtTitle,    cboClassification, txtProducer, txtDirector,
                   txtStarring, txtComments,       txtOnLoan,   cboCategory,
                   cboRating,   cboMediaType,      txtStorageID};
    finishBuilding();
}

// A caption sits 40 twips below the top of its box, as with 960 and 1000 for the director. The
// names boxes are 60 apart: the stars end at 900 and the director starts at 960, ends at 1520, and
// the producer starts at 1580. A taller box means moving the rows below it.
void frmMovies::buildDetails() {
    txtStarring = namesBox(picDetails, "txtStarring", " Movie Stars ");
    placeInTwips(txtStarring, kMoviesBoxLeft, 0, 4000, 900);
    caption(picDetails, "Starring", kMoviesCaptionLeft, 40, 850);
    txtDirector = namesBox(picDetails, "txtDirector", " Movie Director/s ");
    placeInTwips(txtDirector, kMoviesBoxLeft, 960, 4000, 560);
    caption(picDetails, "Director", kMoviesCaptionLeft, 1000, 850);
    txtProducer = namesBox(picDetails, "txtProducer", " Movie Producer/s ");
    placeInTwips(txtProducer, kMoviesBoxLeft, 1580, 4000, 800);
    caption(picDetails, "Producer", kMoviesCaptionLeft, 1620, 850);
    cboClassification = listBox(picDetails, "cboClassification", " Movie Classification");
    placeInTwips(cboClassification, kMoviesListLeft, 2460, 2000, 315);
    caption(picDetails, "Classification", kMoviesCaptionLeft, 2500, 1200);
}

void frmMovies::buildOther() {
    cboCategory = listBox(picOther, "cboCategory", " The category of the Movie eg Comedy ");
    cboCategory->setFont(ArialFont(8.25, true));
    placeInTwips(cboCategory, kMoviesListLeft, 60, 2400, 315);
    caption(picOther, "Category", kMoviesCaptionLeft, 100);
    chkSeen = NamedBox<QCheckBox>(picOther, "chkSeen");
    chkSeen->setText(QStringLiteral("Seen"));
    placeInTwips(chkSeen, kMoviesCaptionLeft, 480, 1000, 285);
    cboRating = listBox(picOther, "cboRating");
    placeInTwips(cboRating, 3000, 460, 1545, 315);
    lblRating = caption(picOther, "Rating", 2300, 500, 650);
    lblRating->setObjectName(QStringLiteral("lblRating"));
    // Hidden here because chkSeen starts unticked and toggled fires only on a change: a first
    // movie that was not seen would send no signal to hide them.
    cboRating->hide();
    lblRating->hide();
    cboMediaType = listBox(picOther, "cboMediaType");
    placeInTwips(cboMediaType, kMoviesListLeft, 860, 1500, 315);
    caption(picOther, "Media", kMoviesCaptionLeft, 900)
        ->setToolTip(QStringLiteral("eg Video DVD Cinema"));
    chkOwnCopy->setToolTip(QStringLiteral("Do I own a copy of this movie"));
    placeInTwips(chkOwnCopy, kMoviesCaptionLeft, 1280, 1500, 285);
    placeInTwips(lblLibrary, kMoviesCaptionLeft, 1700, 1200, 255);
    placeInTwips(txtStorageID, kMoviesListLeft, 1660, 1500, 315);
    lblSoundFile = new QLabel(picOther);
    lblSoundFile->setObjectName(QStringLiteral("lblSoundFile"));
    lblSoundFile->setToolTip(QStringLiteral("The location of the sound file"));
    // Not shown in this window, but bound below to SOUNDFILENAME like the visible boxes.
    lblSoundFile->hide();
    connect(chkSeen, &QCheckBox::toggled, this, &frmMovies::CheckOptions);

    const std::pair<QWidget*, const char*> fields[] = {{cboClassification, "CLASSIFICATION"},
                                                       {txtProducer, "PRODUCER"},
                                                       {txtDirector, "DIRECTOR"},
                                                       {txtStarring, "STARS"},
                                                       {cboCategory, "CATEGORY"},
                                                       {chkSeen, "SEEN"},
                                                       {cboRating, "RATING"},
                                                       {cboMediaType, "MEDIA"},
                                                       {lblSoundFile, "SOUNDFILENAME"}};
    for (const auto& [field, name] : fields)
        data->bind(field, QLatin1String(name));
    rules_->backQuotes(txtStarring);
    // No box takes more than its field holds.
    const std::pair<QWidget*, int> limits[] = {
        {txtProducer, 100},      {txtDirector, 100}, {txtStarring, 255}, {cboCategory, 100},
        {cboClassification, 15}, {cboRating, 20},    {cboMediaType, 10}};
    for (const auto& [box, characters] : limits)
        rules_->typingLimit(box, characters);
}

void frmMovies::FillLists() {
    const std::pair<QComboBox*, const char*> lists[] = {
        {cboMediaType, "MEDIA"}, {cboRating, "RATING"}, {cboClassification, "CLASSIFICATION"}};
    for (const auto& [list, field] : lists)
        Refill(list, DistinctValues(field));
    // Kept out of the loop because this call alone passes true.
    Refill(cboCategory, DistinctValues("CATEGORY", true));
}

// Runs on each toggle of chkSeen. This override changes only what is visible: a rating already
// chosen stays in cboRating when Seen is unticked.
void frmMovies::CheckOptions() {
    frmCatalogue::CheckOptions();
    // The rating is the opinion of a movie seen.
    const bool seen = chkSeen->isChecked();
    lblRating->setVisible(seen);
    cboRating->setVisible(seen);
}

void frmMovies::placeOwnControls(const CatalogueArrangement& at) {
    placeCommentsBox(at, 20);
    const ScreenBox starring = screenBoxOf(txtStarring);
    // One width serves all three boxes because buildDetails gives them the same left edge. With a
    // panel 8000 wide and a left of 930, it is 8000 - 50 - 930 - 1000 = 6020.
    const double width = at.panel.width - 50 - starring.left - 1000;
    for (QPlainTextEdit* names : {txtStarring, txtProducer, txtDirector}) {
        const ScreenBox box = screenBoxOf(names);
        PlaceKeepingSize(names, {box.left, box.top, width, -1});
    }
}

bool frmMovies::eventFilter(QObject* watched, QEvent* event) {
    const auto* part = qobject_cast<QWidget*>(watched);
    // The release is used because Qt gives a clicked widget the focus on the press, so the tree
    // takes it back afterwards. The navigator is compared separately, as a widget is not its own
    // ancestor. The event still goes on to the base class, so the click keeps its effect.
    if (event->type() == QEvent::MouseButtonRelease && part &&
        (part == tree->navigator || tree->navigator->isAncestorOf(part)))
        TreeView->setFocus();
    return frmCatalogue::eventFilter(watched, event);
}

void frmMovies::mnuPrintMovies_Click() {
    PrintMoviesList();
}

// Reads the boxes, not the stored record, so the page carries the text as it stands on screen. The
// stars go into firstList and the producers into secondList, the slots the music window uses for
// artist and distributor.
void frmMovies::fillPage(CataloguePageRequest& page) const {
    page.classification = cboClassification->currentText();
    page.firstList = txtStarring->toPlainText();
    page.secondList = txtProducer->toPlainText();
    page.director = txtDirector->toPlainText();
}
