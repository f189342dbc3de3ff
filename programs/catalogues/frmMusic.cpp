// The music window: artist, distributor, category and rating; the media
// type and the own copy; the title's tracks on their own tab; the lists and
// the arrangement.

#include "programs/catalogues/frmMusic.h"

#include "platform/dao/TextOrder.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/Twips.h"
#include "shared/library/ProgramSettings.h"
#include "shared/template/FieldRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>

namespace {

// In twips. The widest captions here are 1150, so they end at 100 + 1150 = 1250, just before the
// boxes at 1300.
constexpr double kMusicCaptionLeft = 100;
constexpr double kMusicBoxLeft = 1300;

// Built on the first call and kept for the life of the program, with the address of the static
// design inside. The lists named in startLists are the ones FillLists fills, CATEGORY again with
// true; a new list belongs in both places.
const CatalogueWindowValues& MusicValues() {
    static const CatalogueWindowValues values{
        .code = "U",
        .kind = CatalogueKind::Music,
        .name = "frmMusic",
        .caption = "VELMO REMINDER PRO - MUSIC",
        .table = "MUSIC",
        .dataControl = "dtaMusicData",
        .databasePath = &MusicDBPath,
        .recordSource = "SELECT * FROM [MUSIC] ORDER BY [Title]",
        .backColourKey = "MusicBackColour",
        .designBackColour = 0xC0C0C0,
        .pictureCaption = "VELMO MUSIC 2005",
        .commentsPrompt =
            "If you have the Internet connected then you may find the description of the music "
            "to paste here, otherwise enter your own. You may also find a picture of the music "
            "title to load into your picture box",
        .thing = "music title",
        .titleTip = " Music Title ",
        .titleTop = 0,
        .titleHeight = 285,
        .tabStripTop = 360,
        .searchWidth = 2955,
        .loanTip = " Name of whom the Music is currently on loan to ",
        .commentsLeft = 0,
        .commentsTop = 330,
        .tabs = {" Details ", " Review ", " Loan ", " Other ", " Tracks "},
        .modes = {{"cmdAll", "All", 1},
                  {"cmdCategory", "Category", 2},
                  {"cmdArtist", "Artist", 3, "ARTIST"}},
        .startMode = 1,
        .design = &frmMusic::Design(),
        .webTip = " Search the web for this music ",
        .buttonOrder = {RecordButton::New, RecordButton::Delete, RecordButton::Update,
                        RecordButton::View, RecordButton::Info, RecordButton::Web,
                        RecordButton::Calendar, RecordButton::Calculator},
        .startLists = {{"TYPE", false}, {"RATING", false}, {"CATEGORY", true}},
    };
    return values;
}

} // namespace

const CatalogueDesign& frmMusic::Design() {
    static const CatalogueDesign design = MakeDesign(3);
    return design;
}

frmMusic::frmMusic(QWidget* parent) : frmCatalogue(MusicValues(), parent) {
    // Index 2 relies on cmdArtist being the third entry of modes in MusicValues; reordering the
    // modes means changing it.
    cmdArtist = tree->modeButtons[2];
    buildDetails();
    buildOther();
    // Has to run before finishBuilding: placeOwnControls uses grdTracks and recordShown uses
    // dtaTracks, and both are null until here. It also appends picTracks to panels_, in keeping
    // with " Tracks " being the last of the tabs.
    buildTracks();
    // The music window's Tools menu lists the calculator first.
    menus.mnuTools->removeAction(menus.mnuCalendar);
    // removeAction only takes the action off the menu without deleting it, and addAction appends,
    // so the calendar moves to the end.
    menus.mnuTools->addAction(menus.mnuCalendar);
    inputBoxes_ = {cboType,   cboCategory,    cboRating,    txtComments, txtArtist,
                   txtOnLoan, txtDistributor, txtStorageID, txtTitle};
    finishBuilding();
}

// The rows are 400 twips apart, with tops at 60, 460, 860 and 1260, and the boxes are 315 high,
// which leaves 85 between them. Captions start 40 lower than their box.
void frmMusic::buildDetails() {
    txtArtist = NamedBox<QLineEdit>(picDetails, "txtArtist", " Name/s of Artist ");
    placeInTwips(txtArtist, kMusicBoxLeft, 60, 4000, 315);
    caption(picDetails, "Artist", kMusicCaptionLeft, 100);
    txtDistributor = NamedBox<QLineEdit>(picDetails, "txtDistributor", " Song Distributor ");
    placeInTwips(txtDistributor, kMusicBoxLeft, 460, 4000, 315);
    caption(picDetails, "Distributor", kMusicCaptionLeft, 500);
    cboCategory = listBox(picDetails, "cboCategory");
    cboCategory->setFont(ArialFont(8.25, true));
    placeInTwips(cboCategory, kMusicBoxLeft, 860, 2400, 315);
    caption(picDetails, "Category", kMusicCaptionLeft, 900);
    cboRating = listBox(picDetails, "cboRating");
    placeInTwips(cboRating, kMusicBoxLeft, 1260, 1545, 315);
    caption(picDetails, "Rating", kMusicCaptionLeft, 1300);
}

void frmMusic::buildOther() {
    cboType = listBox(picOther, "cboType", " eg CD, DVD etc");
    placeInTwips(cboType, kMusicBoxLeft, 60, 1500, 315);
    caption(picOther, "Media Type", kMusicCaptionLeft, 100, 1150);
    placeInTwips(chkOwnCopy, kMusicCaptionLeft, 480, 1500, 285);
    placeInTwips(lblLibrary, kMusicCaptionLeft, 900, 1150, 255);
    placeInTwips(txtStorageID, kMusicBoxLeft, 860, 1500, 315);
    txtStorageID->setToolTip(QStringLiteral(" Your reference number "));
    lblSoundFile = new QLabel(picOther);
    lblSoundFile->setObjectName(QStringLiteral("lblSoundFile"));
    lblSoundFile->setToolTip(QStringLiteral("The location of the sound file"));
    // On view in this window, unlike in the movies window, and clear of the row above:
    // txtStorageID ends at 860 + 315 = 1175.
    placeInTwips(lblSoundFile, kMusicCaptionLeft, 1300, 5000, 255);

    const std::pair<QWidget*, const char*> fields[] = {
        {txtArtist, "ARTIST"},     {txtDistributor, "DISTRIBUTOR"},
        {cboCategory, "CATEGORY"}, {cboRating, "RATING"},
        {cboType, "TYPE"},         {lblSoundFile, "SOUNDFILENAME"}};
    for (const auto& [field, name] : fields)
        data->bind(field, QLatin1String(name));
    rules_->backQuotes(txtArtist);
    // No box takes more than its field holds.
    const std::pair<QWidget*, int> limits[] = {{txtArtist, 100},
                                               {txtDistributor, 100},
                                               {cboCategory, 100},
                                               {cboRating, 20},
                                               {cboType, 20}};
    for (const auto& [box, characters] : limits)
        rules_->typingLimit(box, characters);
}

void frmMusic::FillLists() {
    // The usual media first, then the stored ones, each once, in order.
    QStringList types{QStringLiteral("CD"), QStringLiteral("Cassette"), QStringLiteral("LP")};
    // With CD and DVD stored, the list is CD, Cassette, LP, CD, DVD; the second CD is dropped and
    // the sort then mixes the fixed names with the stored ones. Sorting comes last so that it
    // covers both.
    types << DistinctValues("TYPE");
    types.removeDuplicates();
    dao::SortTexts(types);
    Refill(cboType, types);
    Refill(cboRating, DistinctValues("RATING"));
    Refill(cboCategory, DistinctValues("CATEGORY", true));
}

void frmMusic::placeOwnControls(const CatalogueArrangement& at) {
    placeCommentsBox(at, 20);
    // Only the left and top of the measured box are kept; the size comes from the panel, less 10
    // each way. The columns are set afterwards because the TRACK column is the grid's width less
    // 700, and at least 700: a grid 6000 wide gives it about 5300. Set earlier, it would keep the
    // old width.
    const ScreenBox grid = screenBoxOf(grdTracks);
    PlaceKeepingSize(grdTracks, {grid.left, grid.top, at.panel.width - 10, at.panel.height - 10});
    grdTracks_InitColumnProps();
}

// Artist and distributor are taken from the boxes as they stand, while the tracks are fetched by
// database path and record ID, not from the grid.
void frmMusic::fillPage(CataloguePageRequest& page) const {
    page.firstList = txtArtist->text();
    page.secondList = txtDistributor->text();
    page.tracks = CatalogueTrackTexts(MusicDBPath, currentId());
}
