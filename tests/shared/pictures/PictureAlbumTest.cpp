/*
 * Stores albums in the fixture's database, runs RepackPictureAlbum() or AddPicturesToAlbum() on
 * them and compares the rows that result, slot by slot. CurrentCategory chooses the program whose
 * album is used, so it is set before rows are added whenever a test depends on it. Input slots
 * come from pic() with free sort numbers, expected ones from at(), where number and position
 * agree. The table of cases covers order and numbering; the tests after it cover other columns,
 * large record ids, failures and the import.
 */
#include "AlbumFixture.h"

#include "platform/vb/VbError.h"

#include <algorithm>

namespace {

// A sort of std::nullopt stands for a null sort number, which is different input from 0.
Slot pic(const QString& path, std::optional<double> sort, const QString& caption = {}) {
    return {path, sort, caption};
}
// A slot as the repack writes it: its path and caption at position n.
Slot at(int n, const QString& path = {}, const QString& caption = {}) {
    return {path, double(n), caption};
}

// One album before and after a repack. The two next values are what NextAlbumSortNumber() must
// return: the highest rounded number among slots with a path, plus one, or 0 when no slot has a
// path. In MixedRow the highest is 7, so 8 is expected; after packing three pictures it is 4,
// although the empty slots are numbered up to 6.
struct RepackCase {
    const char* name;
    const char* category;
    std::vector<Row> before;
    std::vector<Row> after;
    short nextBefore;
    short nextAfter;
};

class RepackTest : public AlbumFixture, public ::testing::WithParamInterface<RepackCase> {};

TEST_P(RepackTest, SortsPacksAndRenumbers) {
    const RepackCase& c = GetParam();
    CurrentCategory = c.category;
    // NextAlbumSortNumber() takes no record id, so the current record has to be the one that is
    // passed to the repack.
    CurrentRecordID = 7;
    for (const Row& row : c.before)
        addRow(7, row);
    addRow(8, {pic("other", 1)}); // another record's album stays as it is

    EXPECT_EQ(NextAlbumSortNumber(), c.nextBefore);
    RepackPictureAlbum(7);
    EXPECT_EQ(rows(7), c.after);
    EXPECT_EQ(NextAlbumSortNumber(), c.nextAfter);
    ASSERT_EQ(rows(8).size(), 1u);
    EXPECT_EQ(rows(8)[0][0], pic("other", 1));
}

// Ten slots filled in the first row and two pictures in the second, numbered 1 to 12 without gaps,
// so a repack has to leave the pictures where they are.
std::vector<Row> tenSlotTwelvePictures() {
    Row first, second;
    for (int n = 1; n <= 10; ++n)
        first.push_back(pic(QStringLiteral("p%1").arg(n), n));
    second = {pic("p11", 11), pic("p12", 12)};
    return {first, second};
}
std::vector<Row> tenSlotTwelvePacked() {
    Row first, second;
    for (int n = 1; n <= 10; ++n)
        first.push_back(at(n, QStringLiteral("p%1").arg(n)));
    // Slots 13 to 20 hold no picture but still carry their position as sort number, since a row is
    // written with all its slots.
    for (int n = 11; n <= 20; ++n)
        second.push_back(at(n, n <= 12 ? QStringLiteral("p%1").arg(n) : QString()));
    return {first, second};
}

// In MixedRow, b (1), a (3) and c (7) take slots 1 to 3; the caption without a picture follows
// them in spite of its number 0. EqualNumbersKeepReadOrder puts the ones r1, r3, s2 before the
// twos r2, s1. In HalvesGoToEven 2.5 rounds to 2 and stays ahead of "two", which was read later,
// while 3.5 rounds to 4 and falls behind "three". A picture numbered 6000 ends up behind the four
// empty slots, in slot 6. Rows have six slots in these categories, ten in Q.
INSTANTIATE_TEST_SUITE_P(
    Albums, RepackTest,
    ::testing::Values(
        RepackCase{"NoRows", "P", {}, {}, 0, 0},
        RepackCase{"CaptionsWithoutPictures", "P", {{pic("", 1, "x"), pic("", 2, "y")}}, {}, 0, 0},
        RepackCase{"MixedRow",
                   "P",
                   {{pic("a", 3), pic("b", 1), pic("", 0, "x"), pic("c", 7), {}, {}}},
                   {{at(1, "b"), at(2, "a"), at(3, "c"), at(4, "", "x"), at(5), at(6)}},
                   8,
                   4},
        RepackCase{"GapsBetweenRowsClose",
                   "L",
                   {{pic("a", 10), {}, {}, {}, {}, {}}, {pic("b", 20), {}, {}, {}, {}, {}}},
                   {{at(1, "a"), at(2, "b"), at(3), at(4), at(5), at(6)}},
                   21,
                   3},
        RepackCase{"EqualNumbersKeepReadOrder",
                   "Z",
                   {{pic("r1", 1), pic("r2", 2), pic("r3", 1)}, {pic("s1", 2), pic("s2", 1)}},
                   {{at(1, "r1"), at(2, "r3"), at(3, "s2"), at(4, "r2"), at(5, "s1"), at(6)}},
                   3,
                   6},
        RepackCase{"HalvesGoToEven",
                   "MV",
                   {{pic("h25", 2.5), pic("two", 2), pic("h35", 3.5), pic("three", 3)}},
                   {{at(1, "h25"), at(2, "two"), at(3, "three"), at(4, "h35"), at(5), at(6)}},
                   5,
                   5},
        RepackCase{"ZeroAndNullSortFirstAndAreNotCounted",
                   "P",
                   {{pic("late", 2), pic("zero", 0), pic("null", std::nullopt)}},
                   {{at(1, "zero"), at(2, "null"), at(3, "late"), at(4), at(5), at(6)}},
                   3,
                   4},
        RepackCase{"TwelvePicturesIntoTenSlots", "Q", tenSlotTwelvePictures(),
                   tenSlotTwelvePacked(), 13, 13},
        RepackCase{"BlankPathsAreReadButNotWritten",
                   "P",
                   {{pic("  ", 1)}, {pic("a", 2)}},
                   {{at(1, "  "), at(2, "a"), at(3), at(4), at(5), at(6)}},
                   3,
                   3},
        RepackCase{"SortNumberAtEmptySlotValueStaysAmongEmpties",
                   "P",
                   {{pic("a", 1), pic("z", 6000), {}, {}, {}, {}}},
                   {{at(1, "a"), at(2), at(3), at(4), at(5), at(6, "z")}},
                   6001,
                   7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AlbumFixture, RepackKeepsTheColumnsOutsideTheAlbum) {
    CurrentCategory = "O";
    addRow(3, {pic("b", 2), pic("a", 1)}, {{"USERNAME", "Ann"}, {"BREAKFASTSATURDAY", "Eggs"}});
    // Both rows carry the same outside values, so the checks hold whichever of the two rows
    // survives the packing.
    addRow(3, {pic("c", 3)}, {{"USERNAME", "Ann"}, {"BREAKFASTSATURDAY", "Eggs"}});
    RepackPictureAlbum(3);
    ASSERT_EQ(rows(3).size(), 1u);
    EXPECT_EQ(columnOf(3, "USERNAME"), "Ann");
    EXPECT_EQ(columnOf(3, "BREAKFASTSATURDAY"), "Eggs");
}

TEST_F(AlbumFixture, ARecordLeftWithoutPicturesKeepsItsMealPlanRow) {
    CurrentCategory = "O";
    addRow(3, {pic("", 1, "old caption")}, {{"BREAKFASTSATURDAY", "Porridge"}});
    RepackPictureAlbum(3);
    ASSERT_EQ(rows(3).size(), 1u);
    // The slot is emptied, old caption included, and only the row stays. Without a meal plan value
    // such a row is deleted, as the case CaptionsWithoutPictures shows.
    EXPECT_EQ(rows(3)[0][0], at(1));
    EXPECT_EQ(columnOf(3, "BREAKFASTSATURDAY"), "Porridge");
}

TEST_F(AlbumFixture, ARowHoldingTheMealPlanOutlivesItsPictures) {
    // A second album row whose picture sorts before the first row's is read
    // first, takes both pictures, and leaves the meal plan's row surplus.
    CurrentCategory = "O";
    addRow(3, {pic("a", 5)}, {{"USERNAME", "Ann"}, {"BREAKFASTSATURDAY", "Eggs"}});
    addRow(3, {pic("b", 1)}, {{"USERNAME", "Ann"}});
    RepackPictureAlbum(3);
    // Counted over all rows of the record, because the meal plan may stand in a different row from
    // the pictures.
    const int mealRows = db.OpenRecordset("SELECT COUNT(*) FROM GENERALHEALTH WHERE IDNUM=3 AND "
                                          "BREAKFASTSATURDAY='Eggs'",
                                          dao::dbOpenSnapshot)[0]
                             .toLong();
    EXPECT_EQ(mealRows, 1);
    const std::vector<Row> after = rows(3);
    EXPECT_EQ(after.size(), 2u);
    // The order in which the two rows come back is not part of the rule, so the packed pictures
    // may be in either.
    EXPECT_TRUE(std::any_of(after.begin(), after.end(), [&](const Row& row) {
        return row[0] == at(1, "b") && row[1] == at(2, "a");
    }));
}

TEST_F(AlbumFixture, RecordIdsBeyondSixteenBitsAreTheirOwnAlbums) {
    addRow(70000, {pic("big", 5)});
    // 70000 - 65536 is 4464, the number 70000 would turn into if it were cut to 16 bits; both
    // records would then share one album.
    addRow(70000 - 65536, {pic("small", 5)});
    RepackPictureAlbum(70000);
    EXPECT_EQ(rows(70000)[0][0], at(1, "big"));
    EXPECT_EQ(rows(70000 - 65536)[0][0], pic("small", 5));
}

TEST_F(AlbumFixture, AFailureInTheMiddleLeavesTheAlbumAsItWas) {
    // The engine refuses the second row's rewrite, after the first was rewritten.
    db.Execute("CREATE TRIGGER refuse BEFORE UPDATE ON CONTACTDATA WHEN NEW.PIC2SORTNUM = 8 "
               "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // Stored in reverse, so a rewrite of this row that was not undone would show up in the
    // comparison.
    const Row first = {pic("f", 6), pic("e", 5), pic("d", 4),
                       pic("c", 3), pic("b", 2), pic("a", 1)};
    // Six slots go to the first row, so h gets number 8 in the second slot of this one, which is
    // exactly what the trigger refuses. The first row's second slot gets 2 and passes.
    const Row second = {pic("g", 7), pic("h", 8)};
    addRow(4, first);
    addRow(4, second);
    const std::vector<Row> before = rows(4);

    EXPECT_THROW(RepackPictureAlbum(4), VbError);
    EXPECT_EQ(rows(4), before);
}

TEST_F(AlbumFixture, OutOfRangeSortNumbersAndOtherProgramsStopBeforeAnyChange) {
    // 40000 is above 32767, the largest value of a 16-bit sort number.
    addRow(5, {pic("a", 40000), pic("b", 1)});
    const std::vector<Row> before = rows(5);
    EXPECT_THROW(RepackPictureAlbum(5), VbError);
    EXPECT_EQ(rows(5), before);
    CurrentCategory = "R";
    EXPECT_THROW(RepackPictureAlbum(5), VbError);
}

TEST_F(AlbumFixture, ImportAppliedTwiceAddsNothingTheSecondTime) {
    CurrentCategory = "P";
    CurrentRecordID = 9;
    const QString kept = picture("kept.jpg");
    const QString fresh = picture("fresh.jpg");
    const QString other = picture("other.JPG");
    addRow(9, {pic(kept, 4, "mine"), pic(folder.file("gone.jpg"), 1, "lost")},
           {{"USERNAME", "Bob"}});

    // Only fresh and other are new. The upper-case path repeats a picture of the album,
    // vanished.jpg does not exist and fake.jpg holds no picture. The album's own gone.jpg has no
    // file either, so it is dropped and kept moves from number 4 to 1.
    const QStringList checked = {fresh, kept.toUpper(), folder.file("vanished.jpg"), other,
                                 notAPicture("fake.jpg")};
    EXPECT_EQ(AddPicturesToAlbum(checked), 2); // a text named fake.jpg is no picture
    const std::vector<Row> once = rows(9);
    EXPECT_EQ(once, (std::vector<Row>{
                        {at(1, kept, "mine"), at(2, fresh), at(3, other), at(4), at(5), at(6)}}));
    // The same list again: the two files added before now count as pictures of the album, so
    // nothing is added and no number moves.
    EXPECT_EQ(AddPicturesToAlbum(checked), 0);
    EXPECT_EQ(rows(9), once);
    EXPECT_EQ(columnOf(9, "USERNAME"), "Bob");
}

// The import keeps the order it reads: rows by their sort numbers where the
// program lists them so, else as stored; slots in slot order.
TEST_F(AlbumFixture, ImportReadsTheRowsInTheProgramsOrder) {
    const QString first = picture("first.jpg");
    const QString second = picture("second.jpg");
    const struct {
        const char* category;
        bool bySortNumbers;
    } cases[] = {{"P", true}, {"L", true}, {"Q", true}, {"O", false}, {"MV", false}, {"Z", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        CurrentCategory = c.category;
        CurrentRecordID = 4;
        // Each round reuses record 4, so rows left by an earlier category in the same table would
        // mix with the new ones. The table is looked up after CurrentCategory is set, because it
        // depends on it.
        db.Execute(QStringLiteral("DELETE FROM [%1]").arg(album().table));
        addRow(4, {pic(first, 9)}); // stored first, numbered last
        addRow(4, {pic(second, 2)});
        // Even with no file checked, the album is read and packed: two rows become one, and the
        // result is 0 because only added pictures count. Both files exist on disk, as the import
        // would otherwise drop them.
        EXPECT_EQ(AddPicturesToAlbum({}), 0);
        const std::vector<Row> album = rows(4);
        ASSERT_EQ(album.size(), 1u);
        EXPECT_EQ(album[0][0], at(1, c.bySortNumbers ? second : first));
        EXPECT_EQ(album[0][1], at(2, c.bySortNumbers ? first : second));
    }
}

TEST_F(AlbumFixture, ImportIntoAnEmptyAlbumWritesRowsOfTheCheckedFiles) {
    CurrentCategory = "Z";
    CurrentRecordID = 2;
    QStringList files;
    for (int i = 1; i <= 8; ++i)
        files << picture(QStringLiteral("p%1.jpg").arg(i));
    EXPECT_EQ(AddPicturesToAlbum(files), 8);
    const std::vector<Row> album = rows(2);
    ASSERT_EQ(album.size(), 2u);
    // Six slots to a row: files[6] and files[7], the seventh and eighth picture, open the second
    // row, and its four empty slots are numbered on to 12.
    EXPECT_EQ(album[1], (Row{at(7, files[6]), at(8, files[7]), at(9), at(10), at(11), at(12)}));
}

} // namespace
