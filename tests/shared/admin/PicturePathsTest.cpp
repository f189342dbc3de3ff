/*
 * Checks how stored picture paths are moved from one folder to another, from the replacement in a
 * single text up to the button on the administration window. The first two tests need no database
 * and fix the matching rules and the folders that are accepted. PicturePathRewrite then fills the
 * picture tables with one set of paths, runs the rewrite over the suite and compares the stored
 * paths and the summary with what the rules predict. Two tests make single files fail, to show
 * that the others still go on.
 */
#include "shared/admin/PicturePaths.h"

#include "shared/admin/frmAdmin.h"
#include "tests/shared/admin/AdminFixture.h"

#include <QCryptographicHash>
#include <QLineEdit>

#include <sys/wait.h>
#include <unistd.h>

namespace {

// A match starts at the beginning of the path or after a separator, and ends at a separator or the
// end of the text. Every such place in a path is replaced, and the separator that follows is kept
// as stored, so a path can end up with both kinds.
TEST(ReplacePictureFolder, MatchesWholeFoldersIgnoringCaseAndKeepsTheRest) {
    const struct {
        const char* stored;
        const char* oldFolder;
        const char* expected;
    } cases[] = {
        {"C:\\Pics\\Anna.jpg", "C:\\Pics", "D:\\Photos\\Anna.jpg"},
        {"C:\\Pics2\\Anna.jpg", "C:\\Pics", "C:\\Pics2\\Anna.jpg"}, // another folder
        {"c:\\pics\\Anna.JPG", "C:\\Pics", "D:\\Photos\\Anna.JPG"}, // case ignored, rest kept
        {"C:\\Pics", "C:\\Pics", "D:\\Photos"},                     // up to the end
        {"C:\\Pics/Anna.jpg", "C:\\Pics", "D:\\Photos/Anna.jpg"},   // either separator
        {"C:\\Pics\\x\\C:\\Pics\\a.jpg", "C:\\Pics", "D:\\Photos\\x\\D:\\Photos\\a.jpg"},
        {"X:\\MyC:\\Pics\\a.jpg", "C:\\Pics", "X:\\MyC:\\Pics\\a.jpg"}, // not at a folder start
        {"C:\\My #[1] Pics\\a.jpg", "C:\\MY #[1] PICS", "D:\\Photos\\a.jpg"}, // plain text
        {"C:\\My #[1] Pics\\a.jpg", "C:\\My #1 Pics", "C:\\My #[1] Pics\\a.jpg"},
        {"/home/ann/pics/a.jpg", "/home/ann/pics", "D:\\Photos/a.jpg"},
        {"", "C:\\Pics", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReplacePictureFolder(c.stored, c.oldFolder, "D:\\Photos"), c.expected)
            << c.stored << " / " << c.oldFolder;
    }
}

// The shortest folder accepted here has five characters: "D:\Pi" passes and "D:\P" does not. Five
// blanks are long enough but are still refused, and the rules apply to the old folder and the new
// one alike.
TEST(PictureFoldersAcceptable, RefusesTrailingSeparatorsBlanksAndShortFolders) {
    const struct {
        const char* oldFolder;
        const char* newFolder;
        bool accepted;
    } cases[] = {
        {"C:\\Pics", "D:\\Photos", true},
        {"C:\\Pics\\", "D:\\Photos", false},
        {"C:\\Pics", "D:\\Photos/", false},
        {"     ", "D:\\Photos", false},
        {"C:\\Pics", "", false},
        {"C:\\Pics", "D:\\P", false},
        {"C:\\Pics", "D:\\Pi", true},
        {"C:", "D:\\Photos", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PictureFoldersAcceptable(c.oldFolder, c.newFolder), c.accepted)
            << c.oldFolder << " / " << c.newFolder;
    }
}

// Every table that keeps picture paths, with its file and its number of slots
// (0: the main picture).
struct PictureTableRow {
    SuiteFile file;
    const char* table;
    int slots;
};

// Tests pick rows by position, 0 for EVENTS and 6 for CONTACTDATA, so new rows belong at the end.
const PictureTableRow pictureTables[] = {
    {SuiteFile::Main, "EVENTS", 0},           {SuiteFile::Assets, "INVENTORY", 0},
    {SuiteFile::Books, "BOOKS", 0},           {SuiteFile::Movies, "MOVIES", 0},
    {SuiteFile::Music, "MUSIC", 0},           {SuiteFile::Contacts, "CONTACTS", 0},
    {SuiteFile::Contacts, "CONTACTDATA", 6},  {SuiteFile::HowTo, "HEALTH", 0},
    {SuiteFile::HowTo, "GENERALHEALTH", 10},  {SuiteFile::HowTo, "MOTORVEHICLE", 0},
    {SuiteFile::HowTo, "VEHICLEPICTURES", 6}, {SuiteFile::Recipe, "RECIPE", 0},
    {SuiteFile::Profile, "PROFILE", 0},       {SuiteFile::Profile, "PROFILEDATA", 6},
    {SuiteFile::Sports, "GENERAL", 0},        {SuiteFile::Sports, "PERSONAL", 10},
    {SuiteFile::Garden, "GARDEN", 0},         {SuiteFile::Garden, "GARDENDATA", 6},
};

// Fills the listed tables with the same paths, and works out from a table's slot count what a
// rewrite must leave in it.
class PicturePathRewrite : public AdminFixture {
protected:
    void SetUp() override {
        AdminFixture::SetUp();
        newFolder = folder.file("Photos");
        // The one picture that exists in the new folder. A main picture moves only if its file is
        // found there, so anna.jpg moves and gone.jpg stays.
        makeFile("Photos/anna.jpg");
        // Keeps one connection per file, as several tables share one. The name hides the fixture's
        // open, which is why the call below is qualified.
        std::map<SuiteFile, dao::Database> open;
        for (const PictureTableRow& t : pictureTables) {
            if (!open.count(t.file))
                open[t.file] = AdminFixture::open(t.file);
            const dao::Database& db = open[t.file];
            db.Execute(QStringLiteral("DELETE FROM [%1]").arg(t.table));
            // Main pictures take one row per path. An album has a single row with its paths spread
            // over the slots, and slots that are not named, such as PICFILE4, stay Null. None of
            // the album pictures exists, as album paths move without that check.
            if (t.slots == 0) {
                // moved (its file exists), missing file, another folder, Null, empty
                for (const dao::Value& path :
                     {dao::Value("C:\\Pics\\anna.jpg"), dao::Value("C:\\Pics\\gone.jpg"),
                      dao::Value("C:\\Pics2\\anna.jpg"), dao::Value(), dao::Value("")})
                    db.Execute(
                        QStringLiteral("INSERT INTO [%1] ([FILENAME]) VALUES (?)").arg(t.table),
                        {path});
            } else {
                // moved, moved in another case, another folder, Null, empty, the folder twice
                db.Execute(QStringLiteral("INSERT INTO [%1] ([PICFILE1],[PICFILE2],[PICFILE3],"
                                          "[PICFILE5],[PICFILE%2]) VALUES (?,?,?,?,?)")
                               .arg(t.table)
                               .arg(t.slots),
                           {"C:\\Pics\\a.jpg", "c:\\pics\\B.JPG", "C:\\Pics2\\c.jpg", "",
                            "C:\\Pics\\C:\\Pics\\z.jpg"});
            }
        }
    }

    // Gives the paths row by row for a main picture and slot by slot for an album, the order
    // expectedPaths uses.
    QStringList storedPaths(const PictureTableRow& t) const {
        if (t.slots == 0)
            return column(t.file, QStringLiteral("SELECT [FILENAME] FROM [%1]").arg(t.table));
        QStringList slots;
        for (int n = 1; n <= t.slots; ++n)
            slots << column(t.file,
                            QStringLiteral("SELECT [PICFILE%1] FROM [%2]").arg(n).arg(t.table));
        return slots;
    }

    QStringList expectedPaths(const PictureTableRow& t) const {
        const QString moved = newFolder + QStringLiteral("\\");
        if (t.slots == 0)
            return {moved + "anna.jpg", "C:\\Pics\\gone.jpg", "C:\\Pics2\\anna.jpg", "", ""};
        QStringList slots = {moved + "a.jpg", moved + "B.JPG", "C:\\Pics2\\c.jpg", "", ""};
        // Fills the unused slots up to the last but one: none for 6 slots, four for 10. The last
        // slot holds the path that names the folder twice, where both places are replaced.
        while (slots.size() < t.slots - 1)
            slots << "";
        slots << moved + newFolder + "\\z.jpg";
        return slots;
    }

    // Hashes the whole file, so a write that leaves the stored paths the same would still show.
    QByteArray fileHash(SuiteFile file) const {
        QFile db(paths[file]);
        db.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(db.readAll(), QCryptographicHash::Sha256);
    }

    QString newFolder;
};

// A main table has one path to change and an album three, in its first, second and last slots; the
// last counts once though its folder is replaced twice. CONTACTS therefore has 1 + 3 = 4, and
// HOWTO, with two tables of each kind, has 8.
TEST_F(PicturePathRewrite, EveryFileIsRewrittenByItsRules) {
    const std::vector<PicturePathOutcome> outcomes = RewritePicturePaths("C:\\Pics", newFolder);
    for (const PictureTableRow& t : pictureTables)
        EXPECT_EQ(storedPaths(t), expectedPaths(t)) << t.table;
    // The repeat that follows finds nothing, although gone.jpg still names the old folder, because
    // its file is not in the new one.
    EXPECT_EQ(PicturePathSummary(outcomes), "Picture paths by database file:\r\n\r\n"
                                            "VELMO.MDB: changed (1 path)\r\n"
                                            "ASSETS.MDB: changed (1 path)\r\n"
                                            "BOOKS.MDB: changed (1 path)\r\n"
                                            "MOVIES.MDB: changed (1 path)\r\n"
                                            "MUSIC.MDB: changed (1 path)\r\n"
                                            "CONTACTS.MDB: changed (4 paths)\r\n"
                                            "HOWTO.MDB: changed (8 paths)\r\n"
                                            "RECIPE.MDB: changed (1 path)\r\n"
                                            "PROFILE.MDB: changed (4 paths)\r\n"
                                            "SPORTS.MDB: changed (4 paths)\r\n"
                                            "GARDEN.MDB: changed (4 paths)");

    // A second run finds nothing more to change.
    EXPECT_EQ(PicturePathSummary(RewritePicturePaths("C:\\Pics", newFolder)),
              "Picture paths by database file:\r\n\r\n"
              "VELMO.MDB: nothing to change\r\nASSETS.MDB: nothing to change\r\n"
              "BOOKS.MDB: nothing to change\r\nMOVIES.MDB: nothing to change\r\n"
              "MUSIC.MDB: nothing to change\r\nCONTACTS.MDB: nothing to change\r\n"
              "HOWTO.MDB: nothing to change\r\nRECIPE.MDB: nothing to change\r\n"
              "PROFILE.MDB: nothing to change\r\nSPORTS.MDB: nothing to change\r\n"
              "GARDEN.MDB: nothing to change");
}

// Folders match without regard to case, so a rewrite of a folder to itself still has an effect:
// the upper-case folder stored here takes the case of the one given.
TEST_F(PicturePathRewrite, OldEqualToNewChangesOnlyTheCaseOfTheFolder) {
    const QString same = folder.path();
    execute(SuiteFile::Books,
            "UPDATE [BOOKS] SET [FILENAME]=? WHERE [FILENAME]='C:\\Pics\\gone.jpg'",
            {QString(same.toUpper() + "/Photos/anna.jpg")});
    RewritePicturePaths(same, same);
    // The stored folder takes the case typed, as its file is found there.
    EXPECT_TRUE(column(SuiteFile::Books, "SELECT [FILENAME] FROM [BOOKS]")
                    .contains(same + "/Photos/anna.jpg"));
    // Row 6 is the contacts album, whose paths lie under another folder and so stay as they were.
    EXPECT_EQ(storedPaths(pictureTables[6])[0], "C:\\Pics\\a.jpg");
}

TEST_F(PicturePathRewrite, AFileHeldOrTooLongIsLeftByteForByteAndTheOthersChange) {
    // Another program holds the books exclusively.
    int ready[2], release[2];
    // Two pipes keep the processes in step: the child reports on one that it holds the file, and
    // waits on the other until it may end.
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        dao::Database held = dao::DBEngine::OpenDatabase(paths[SuiteFile::Books], true);
        char byte = 1;
        (void)!write(ready[1], &byte, 1);
        (void)!read(release[0], &byte, 1);
        // _exit skips the destructors and exit handlers the child inherited, which would otherwise
        // remove the parent's temporary folders.
        _exit(0);
    }
    char byte = 0;
    // Waits until the child has the file open; without this the rewrite could reach the books
    // first and change them.
    ASSERT_EQ(read(ready[0], &byte, 1), 1);

    // A garden album slot whose new path would not fit its field.
    execute(SuiteFile::Garden, "UPDATE [GARDENDATA] SET [PICFILE4]=?",
            {QString("C:\\Pics\\" + QString(240, 'x') + ".jpg")});
    // Taken after the long path is stored, as that change would otherwise count as one made by the
    // rewrite.
    const QByteArray books = fileHash(SuiteFile::Books);
    const QByteArray garden = fileHash(SuiteFile::Garden);

    const QString summary = PicturePathSummary(RewritePicturePaths("C:\\Pics", newFolder));
    (void)!write(release[1], &byte, 1);
    // Waits for the child to end, so the books are no longer held when they are hashed again.
    waitpid(holder, nullptr, 0);

    EXPECT_TRUE(summary.contains("BOOKS.MDB: left as it was: another program is using it\r\n"))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains(
        "GARDEN.MDB: left as it was: a new path would be too long for its field in GARDENDATA"))
        << summary.toStdString();
    // The movies come after the books in the run, so a file that is held does not end it.
    EXPECT_TRUE(summary.contains("MOVIES.MDB: changed (1 path)"));
    EXPECT_EQ(fileHash(SuiteFile::Books), books);
    EXPECT_EQ(fileHash(SuiteFile::Garden), garden);
    // This path alone could have been moved, but it shares a file with the one that is too long: a
    // file is changed as a whole or not at all.
    EXPECT_EQ(storedPaths({SuiteFile::Garden, "GARDEN", 0})[0], "C:\\Pics\\anna.jpg");
}

// Each of the two files gets its own reason in the summary, and PROFILE, which comes after both,
// is still changed.
TEST_F(PicturePathRewrite, AMissingSettingOrTableIsReportedAndTheRestGoesOn) {
    setSetting("RecipeDBPath", "");
    execute(SuiteFile::Music, "DROP TABLE [MUSIC]");
    const QString summary = PicturePathSummary(RewritePicturePaths("C:\\Pics", newFolder));
    EXPECT_TRUE(summary.contains("MUSIC.MDB: left as it was: it has no table MUSIC\r\n"));
    EXPECT_TRUE(summary.contains("RECIPE.MDB: left as it was: its path setting RecipeDBPath is "
                                 "empty\r\n"));
    EXPECT_TRUE(summary.contains("PROFILE.MDB: changed (4 paths)"));
}

// Walks the button through three clicks: refused by the user, confirmed, and refused because of
// the folder typed.
TEST_F(PicturePathRewrite, ApplyAsksAndNoChangesNothing) {
    frmAdmin window({"Velmo Contacts", "2005", nullptr, false});
    window.txtOldPath->setText("C:\\Pics");
    window.txtNewPath->setText(newFolder);
    // The answer has to be set before the click, as the question is asked during it.
    dialogs.answer(vbNo);
    window.cmdApply_Click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt,
              "This option will automatically change those picture file paths that contained "
              "\r\nC:\\Pics\r\nand change it to the following path\r\n" +
                  newFolder + "\r\n\r\nProceed?");
    EXPECT_EQ(dialogs.messages[0].flags, vbYesNo | vbQuestion);
    EXPECT_EQ(storedPaths(pictureTables[0])[0], "C:\\Pics\\anna.jpg");

    dialogs.answer(vbYes);
    window.cmdApply_Click();
    // The total is three: the question of the first click, then the question and the summary of
    // the second. Answering No gave no summary.
    ASSERT_EQ(dialogs.messages.size(), 3u);
    EXPECT_TRUE(dialogs.messages[2].prompt.startsWith("Picture paths by database file:"));
    EXPECT_EQ(storedPaths(pictureTables[0])[0], newFolder + "\\anna.jpg");

    window.txtNewPath->setText(newFolder + "/"); // refused without a word
    window.cmdApply_Click();
    // The count is still three: a trailing separator stops the click before the question, with no
    // message.
    EXPECT_EQ(dialogs.messages.size(), 3u);
}

} // namespace
