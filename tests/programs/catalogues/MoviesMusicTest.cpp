/*
 * Drives the movies and music windows by moves, clicks and key presses, and checks the boxes,
 * lists and track grid that follow. Rows go into the file before open() so that the window loads
 * them. The track tests look in two places: tracksOf() reads the stored rows on its own connection
 * and gridTracks() reads the grid, which tells a stored track from one merely shown. Answers for
 * the dialogs are queued before the key or click that raises the question.
 */
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "tests/programs/catalogues/CatalogueFixture.h"
#include "tests/support/GridRows.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

namespace {

class MoviesWindow : public CatalogueFixture {
protected:
    MoviesWindow() { createDatabase(kMovies); }
    frmMovies& openMovies() { return static_cast<frmMovies&>(open(kMovies)); }
};

// The rating shows for a movie seen and the storage number for an own
// copy, at every move and every click.
TEST_F(MoviesWindow, TheRatingAndTheStorageNumberFollowTheTicksAtMovesAndClicks) {
    add(kMovies, {{"TITLE", "A"}, {"SEEN", true}, {"HAVECOPY", false}});
    add(kMovies, {{"TITLE", "B"}, {"SEEN", false}, {"HAVECOPY", true}});
    frmMovies& w = openMovies();
    // Each half needs both the box and its label. isHidden() looks at the widget's own state, so a
    // tab that is not in front does not count as hidden.
    const auto shown = [&w] {
        return std::make_pair(!w.cboRating->isHidden() && !w.lblRating->isHidden(),
                              !w.txtStorageID->isHidden() && !w.lblLibrary->isHidden());
    };
    EXPECT_EQ(shown(), std::make_pair(true, false));
    w.dtaMoviesData->MoveNext();
    EXPECT_EQ(shown(), std::make_pair(false, true));
    // B goes from unseen and owned to seen and not owned, so the pair turns from false, true to
    // true, false.
    w.chkSeen->click();
    w.chkOwnCopy->click();
    EXPECT_EQ(shown(), std::make_pair(true, false));
    w.dtaMoviesData->MovePrevious();
    EXPECT_EQ(shown(), std::make_pair(true, false));
}

TEST_F(MoviesWindow, TheListsHoldEmptyEntriesButTheCategoriesNeverAndStarsTakeLines) {
    add(kMovies, {{"TITLE", "A"}, {"MEDIA", "DVD"}, {"CLASSIFICATION", "PG"}});
    add(kMovies, {{"TITLE", "B"}, {"CATEGORY", "Drama"}});
    frmMovies& w = openMovies();
    for (const QComboBox* list : {w.cboMediaType, w.cboClassification, w.cboRating})
        EXPECT_TRUE(entries(list).contains("")) << list->objectName().toStdString();
    EXPECT_TRUE(entries(w.cboMediaType).contains("DVD"));
    // The list is compared whole, so the movie without a category must not add an empty entry.
    EXPECT_EQ(entries(w.cboCategory), QStringList{"Drama"});
    w.txtStarring->clear();
    w.txtStarring->setFocus();
    QTest::keyClicks(w.txtStarring, "Pat O'Hara");
    QTest::keyClick(w.txtStarring, Qt::Key_Return);
    QTest::keyClicks(w.txtStarring, "Lee");
    EXPECT_EQ(w.txtStarring->toPlainText(), "Pat O`Hara\nLee");
}

TEST_F(MoviesWindow, ReleasingTheMouseOverTheNavigatorLeavesTheFocusInTheTree) {
    add(kMovies, {{"TITLE", "A"}});
    add(kMovies, {{"TITLE", "B"}});
    frmMovies& w = openMovies();
    // Focus starts in the title box, so finding it in the tree shows that the click moved it.
    w.txtTitle->setFocus();
    QTest::mouseClick(w.tree->navigator, Qt::LeftButton);
    EXPECT_EQ(w.focusWidget(), w.TreeView);
}

class MusicWindow : public CatalogueFixture {
protected:
    MusicWindow() {
        createDatabase(kMusic);
        first_ = add(kMusic, {{"TITLE", "A"}, {"TYPE", "DVD"}});
        second_ = add(kMusic, {{"TITLE", "B"}, {"TYPE", "CD"}});
        AddRow(MusicDBPath, "Tracks", {{"ID", first_}, {"TRACK", "a1"}});
    }
    frmMusic& openMusic() { return static_cast<frmMusic&>(open(kMusic)); }
    QStringList tracksOf(std::int64_t id) {
        return column(kMusic, "SELECT [TRACK] FROM [Tracks] WHERE [ID]=?", {dao::Value(id)});
    }
    QStringList gridTracks(frmMusic& w) {
        QStringList shown;
        // fetchTo() fails past the last track, which leaves the empty new row out: three tracks
        // with a rowCount() of 4 give three texts.
        for (int row = 0; w.grdTracks->fetchTo(row); ++row)
            shown << w.grdTracks->cellText(row, 1);
        return shown;
    }
    // Types a track into the grid's new row, not yet written.
    void typeTrack(frmMusic& w, const char* name) {
        ASSERT_TRUE(w.dtaTracks->AddNew());
        ASSERT_TRUE(w.grdTracks->setCellValue(1, QString::fromLatin1(name)));
    }
    std::int64_t first_ = 0;
    std::int64_t second_ = 0;
};

// A track typed under a title is stored with that title's ID when another
// title shows, at Save, or when the window closes; each title shows only
// its own.
TEST_F(MusicWindow, ATrackIsStoredWithItsTitlesIdAndTheGridFollowsTheTitle) {
    frmMusic& w = openMusic();
    EXPECT_EQ(gridTracks(w), QStringList{"a1"});
    w.dtaMusicData->MoveNext();
    EXPECT_EQ(gridTracks(w), QStringList{});
    typeTrack(w, "b1");
    w.dtaMusicData->MovePrevious(); // a half-typed track survives the move
    // MovePrevious has already brought up A, yet b1 must carry B's ID; stored under A's, it would
    // show beside a1.
    EXPECT_EQ(tracksOf(second_), QStringList{"b1"});
    EXPECT_EQ(gridTracks(w), QStringList{"a1"});
    typeTrack(w, "a2");
    w.cmdUpdate_Click();
    EXPECT_EQ(tracksOf(first_), (QStringList{"a1", "a2"}));
    typeTrack(w, "a3");
    w.close();
    EXPECT_EQ(tracksOf(first_), (QStringList{"a1", "a2", "a3"}));
}

// Track after track typed with Enter between them, each is kept: leaving
// a new track's row writes it and a new empty row takes the next.
TEST_F(MusicWindow, TracksTypedOneAfterAnotherWithEnterAreAllKept) {
    frmMusic& w = openMusic();
    w.TabStrip1->setCurrentIndex(4);
    DataGrid& grid = *w.grdTracks;
    // The last row is the empty one: with a1 alone, row 1 of two. It is set once, so the second
    // track depends on Enter having moved on to a fresh row.
    grid.view()->setCurrentIndex(grid.view()->model()->index(grid.rowCount() - 1, 1));
    for (const char* track : {"Track three", "Track four"}) {
        QWidget* cell = TypeIntoCell(grid, QString::fromLatin1(track));
        ASSERT_NE(cell, nullptr) << track;
        QTest::keyClick(cell, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    w.cmdUpdate_Click();
    EXPECT_EQ(tracksOf(first_), (QStringList{"a1", "Track three", "Track four"}));
    EXPECT_EQ(gridTracks(w), (QStringList{"a1", "Track three", "Track four"}));
    EXPECT_EQ(grid.rowCount(), 4); // and the new empty row
}

TEST_F(MusicWindow, TheStorageNumberBoxCarriesTheMusicWindowsOwnTip) {
    EXPECT_EQ(openMusic().txtStorageID->toolTip(), " Your reference number ");
}

TEST_F(MusicWindow, ADeletedTitleTakesItsTracksAndTheDeleteKeyAsksFirst) {
    AddRow(MusicDBPath, "Tracks", {{"ID", second_}, {"TRACK", "b1"}});
    frmMusic& w = openMusic();
    dialogs_.answer(vbNo).answer(vbYes);
    w.TabStrip1->setCurrentIndex(4);
    // The values are what is left after each try: No keeps a1, Yes leaves nothing.
    for (const char* kept : {"a1", ""}) {
        ClickRowSelector(*w.grdTracks, 0);
        QTest::keyClick(w.grdTracks->view(), Qt::Key_Delete);
        EXPECT_EQ(tracksOf(first_).join(""), kept);
    }
    EXPECT_EQ(dialogs_.messages.at(0).prompt, "Do you want to Delete this Track ?");
    // Added straight to the file, past the grid; deleting the title must take it too, and leave b1
    // of the other title.
    AddRow(MusicDBPath, "Tracks", {{"ID", first_}, {"TRACK", "a2"}});
    dialogs_.answer(vbYes);
    w.cmdDelete_Click();
    EXPECT_EQ(tracksOf(first_), QStringList{});
    EXPECT_EQ(tracksOf(second_), QStringList{"b1"});
    EXPECT_EQ(gridTracks(w), QStringList{"b1"});
}

// Tracks chosen together go after one question.
TEST_F(MusicWindow, TracksChosenTogetherGoAfterOneQuestion) {
    for (const char* track : {"a2", "a3", "a4"})
        AddRow(MusicDBPath, "Tracks", {{"ID", first_}, {"TRACK", track}});
    frmMusic& w = openMusic();
    w.TabStrip1->setCurrentIndex(4);
    // Rows 1 to 3 are a2 to a4. One answer is queued and one message expected, so a question per
    // track would fail the test.
    ChooseRowRange(*w.grdTracks, 1, 3);
    dialogs_.answer(vbYes);
    QTest::keyClick(w.grdTracks->view(), Qt::Key_Delete);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(tracksOf(first_), QStringList{"a1"});
    EXPECT_EQ(gridTracks(w), QStringList{"a1"});
}

TEST_F(MusicWindow, TheTypeListOffersTheUsualMediaAndTheStoredOnesEachOnceInOrder) {
    add(kMusic, {{"TITLE", "C"}});
    frmMusic& w = openMusic();
    // Cassette and LP stand in no row, so the window itself supplies them. Cassette before CD
    // means that case is ignored, as a capital D sorts before a small a by character code.
    EXPECT_EQ(entries(w.cboType), (QStringList{"", "Cassette", "CD", "DVD", "LP"}));
    w.cboType->setEditText("Vinyl");
    w.cmdUpdate_Click();
    EXPECT_TRUE(entries(w.cboType).contains("Vinyl"));
}

} // namespace
