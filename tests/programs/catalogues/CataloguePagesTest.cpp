/*
 * Checks the HTML page made from a catalogue record, from the request struct up to the buttons of
 * the real windows. ShowCataloguePage writes the page into the program folder and opens it through
 * the launcher; the fixture puts that folder in a temporary place, and launches and dialogs are
 * recorded for the checks. The tests read the written file back and compare it with a stored
 * golden page or with chosen lines. The window tests create a database first, load the window and
 * then click its buttons.
 */
#include "programs/catalogues/CataloguePages.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Cp1252.h"
#include "programs/catalogues/frmBooks.h"
#include "programs/catalogues/frmMovies.h"
#include "programs/catalogues/frmMusic.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "shared/template/CatalogueTree.h"
#include "tests/support/Doubles.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestRows.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

class CataloguePages : public ::testing::Test {
protected:
    // MovieDBPath is left alone here; the test that opens the movies window sets it itself.
    CataloguePages() {
        setProgramFolder(folder.path());
        SettingsFilePath = folder.file("ZQM.ini");
        BooksDBPath = folder.file("BOOKS.MDB");
        MusicDBPath = folder.file("MUSIC.MDB");
        DataPath = folder.file("VELMO.MDB");
    }

    QString picture() const {
        const QString path = folder.file("cover.jpg");
        // The 8 by 6 size does not reach the page: its width and height come from the request,
        // 3000 by 2250 giving 300 by 225.
        QImage(8, 6, QImage::Format_RGB32).save(path);
        return path;
    }

    // The written page as text, the folder's path put as FOLDER.
    QString page(const char* name) const {
        QFile file(folder.file(name));
        // A page that was not written gives this marker, while an absent golden file gives an
        // empty text, so the two cannot compare as equal.
        if (!file.open(QIODevice::ReadOnly))
            return "<missing>";
        // The folder differs from run to run, so its path is swapped out to keep golden pages
        // comparable. The file is read without text mode, so its CR LF line ends stay as written.
        return fromCp1252(file.readAll()).replace(folder.path(), "FOLDER");
    }

    static QString golden(const QString& name) {
        QFile file(qEnvironmentVariable("VELMO_SOURCE_DIR") + "/tests/programs/catalogues/golden/" +
                   name);
        return file.open(QIODevice::ReadOnly) ? fromCp1252(file.readAll()) : QString();
    }

    static void writeGolden(const QString& name, const QString& text) {
        QFile file(qEnvironmentVariable("VELMO_SOURCE_DIR") + "/tests/programs/catalogues/golden/" +
                   name);
        // Opening for writing empties the earlier golden file. The text already has FOLDER for the
        // path, so nothing of this run's folder gets stored.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(toCp1252(text));
    }

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    RecordingLauncher launcher;
};

// One page per program: blank and filled boxes, a three-line list ending in
// a line break, an empty list, markup and accents, the picture at a tenth of
// its fitted size or no picture line.
TEST_F(CataloguePages, EachProgramWritesItsPage) {
    // The short last line shows whether a long comment reaches the page to its end; the check for
    // it is below.
    const QString longComment = QString(40000, 'r') + "\r\nlast line";
    const struct {
        const char* name;
        CataloguePageRequest request;
    } cases[] = {
        {"Book.HTML",
         {CatalogueKind::Books,
          programFile("DefaultS.jpg"),
          3000,
          2250,
          "Tom & Jerry <\"é\">",
          "   ",
          {},
          "First Author\r\nSecond Author\r\nThird Author\r\n",
          "",
          {},
          {},
          "Good.\r\nVery good."}},
        {"Movie.HTML",
         {CatalogueKind::Movies,
          picture(),
          3000,
          2250,
          "Amélie",
          "Comedy",
          "PG",
          "Audrey\r\n\r\nMathieu",
          "Claudie",
          "Jean-Pierre",
          {},
          longComment}},
        {"Music.HTML",
         {CatalogueKind::Music,
          folder.file("gone.jpg"),
          3000,
          2250,
          "Abbey Road",
          "Rock",
          {},
          "The Beatles",
          "Apple <Records>",
          {},
          {"Come Together", "Something & more"},
          ""}},
    };
    for (const auto& c : cases) {
        ShowCataloguePage(c.request, "Velmo");
        const QString written = page(c.name);
        // With the variable set, the golden file is rewritten before it is read, so the comparison
        // then passes by itself; the fixed checks after the loop still test the content.
        if (qEnvironmentVariableIsSet("VELMO_WRITE_GOLDEN"))
            writeGolden(c.name, written);
        EXPECT_EQ(written, golden(c.name)) << c.name;
        ASSERT_FALSE(launcher.opened.empty());
        EXPECT_EQ(launcher.opened.back(), QUrl::fromLocalFile(programFile(c.name)));
    }
    // Searching the split list matches whole lines, so the picture line must be exact; the
    // searches on page() match any part of the text.
    const QStringList movie = page("Movie.HTML").split("\r\n");
    EXPECT_TRUE(movie.contains("<p><img border='0' src='file://FOLDER/cover.jpg' width=300 "
                               "height=225 align='right'></i></p>"));
    EXPECT_TRUE(movie.contains("<span style='font-style: normal'>last line</address> <address>"));
    EXPECT_TRUE(page("Book.HTML").contains("Tom &amp; Jerry &lt;&quot;é&quot;&gt;"));
    EXPECT_FALSE(page("Book.HTML").contains("<img"));
    EXPECT_FALSE(page("Music.HTML").contains("<img"));
}

TEST_F(CataloguePages, MusicWithoutTracksKeepsTheTracksHeading) {
    CataloguePageRequest request;
    request.kind = CatalogueKind::Music;
    request.title = "Silence";
    const QStringList lines = CataloguePageLines(request);
    const qsizetype heading = lines.indexOf("<b>TRACKS</b></address> <address>");
    // indexOf gives -1 when the heading is absent, which would make the slice below meaningless.
    ASSERT_GT(heading, 0);
    // Five lines from two before the heading: the closing tags follow it at once, so no track line
    // stands between.
    EXPECT_EQ(lines.mid(heading - 2, 5),
              QStringList({"</address>", "&nbsp;</address>", "<b>TRACKS</b></address> <address>",
                           "</b>", "</ul>"}));
}

TEST_F(CataloguePages, TracksComeFromTheRecordsRows) {
    ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Music), MusicDBPath));
    // ID names the record a track belongs to, so it repeats: 4 has two rows and gets both in the
    // order added, 9 has none and gets an empty list.
    AddRow(MusicDBPath, "Tracks", {{"ID", 4}, {"TRACK", "Intro"}});
    AddRow(MusicDBPath, "Tracks", {{"ID", 5}, {"TRACK", "Other record"}});
    AddRow(MusicDBPath, "Tracks", {{"ID", 4}, {"TRACK", "Outro"}});
    EXPECT_EQ(CatalogueTrackTexts(MusicDBPath, 4), QStringList({"Intro", "Outro"}));
    EXPECT_EQ(CatalogueTrackTexts(MusicDBPath, 9), QStringList());
}

TEST_F(CataloguePages, APageThatCannotBeWrittenIsToldAndNotOpened) {
    QDir(folder.path()).mkpath("Book.HTML"); // a folder stands where the page goes
    // The empty request counts as a book: the message names Book.HTML.
    ShowCataloguePage({}, "Velmo Books");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.startsWith(
        "The page could not be written: " + programFile("Book.HTML") + "\r\n"));
    EXPECT_EQ(dialogs.messages[0].title, "Velmo Books");
    EXPECT_TRUE(launcher.opened.empty());
}

// A disk that fills up part-way: the earlier page stays whole and the
// message gives the system's reason.
TEST_F(CataloguePages, APageTheDiskRefusesKeepsTheEarlierOne) {
    const QByteArray earlier(200, 'e');
    putWholeFile(programFile("Book.HTML"), earlier);
    {
        // The limit ends with this block. The earlier page is 200 bytes, so a page written
        // straight over it would no longer equal those 200 letters.
        const FileSizeLimit limit(100);
        ShowCataloguePage({}, "Velmo Books");
    }
    EXPECT_EQ(wholeFileBytes(programFile("Book.HTML")), earlier);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt,
              "The page could not be written: " + programFile("Book.HTML") + "\r\nFile too large");
    EXPECT_TRUE(launcher.opened.empty());
}

TEST_F(CataloguePages, WebButtonsOpenTheMakersPages) {
    const struct {
        CatalogueKind kind;
        const char* address;
    } cases[] = {
        {CatalogueKind::Books, "https://www.velmo.example/"},
        {CatalogueKind::Movies, "https://www.velmo.example/films/"},
        {CatalogueKind::Music, "https://www.velmo.example/"},
    };
    for (const auto& c : cases) {
        OpenCatalogueWebPage(c.kind);
        EXPECT_EQ(launcher.opened.back(), QUrl(c.address));
    }
    EXPECT_TRUE(dialogs.messages.empty());
    // No browser opened it: the address is given to open by hand.
    launcher.openSucceeds = false;
    OpenCatalogueWebPage(CatalogueKind::Books);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.endsWith("https://www.velmo.example/"));
}

// The books window's buttons: the page holds what is typed but not saved.
TEST_F(CataloguePages, TheBooksWindowShowsItsUnsavedBook) {
    ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Books), BooksDBPath));
    AddRow(BooksDBPath, "BOOKS", {{"TITLE", "Saved"}, {"AUTHOR", "Someone"}});
    frmBooks w;
    w.Form_Load();
    w.show();
    w.tree->Timer3_Timer();
    w.txtTitle->setText("Typed, not saved");
    // Each line of the box becomes its own address line with a dash before it.
    w.txtAuthor->setPlainText("A. Writer\nB. Writer");
    // click() runs the handler before it returns, so the page can be read on the next line.
    w.cmdView->click();
    const QString written = page("Book.HTML");
    EXPECT_TRUE(written.contains("\r\nTyped, not saved\r\n"));
    EXPECT_TRUE(written.contains(" - A. Writer</address> <address>\r\n"
                                 "<span style='font-style: normal'> - B. Writer</address>"));
    EXPECT_EQ(launcher.opened.back(), QUrl::fromLocalFile(programFile("Book.HTML")));
    w.cmdWeb->click();
    EXPECT_EQ(launcher.opened.back(), QUrl("https://www.velmo.example/"));
}

// The movies window gives its own boxes; the music window its record's
// tracks, read from the file, never another record's.
TEST_F(CataloguePages, TheMoviesAndMusicWindowsShowTheirOwnFields) {
    MovieDBPath = folder.file("MOVIES.MDB");
    ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Movies), MovieDBPath));
    ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Music), MusicDBPath));
    {
        // The block destroys the movies window before the music window opens. No movie row was
        // added, so the director on the page comes from the box.
        frmMovies w;
        w.Form_Load();
        w.show();
        w.txtDirector->setPlainText("A. Director");
        w.cmdView->click();
        EXPECT_TRUE(page("Movie.HTML").contains("A. Director"));
        EXPECT_EQ(launcher.opened.back(), QUrl::fromLocalFile(programFile("Movie.HTML")));
        w.cmdWeb->click();
        EXPECT_EQ(launcher.opened.back(), QUrl("https://www.velmo.example/films/"));
    }
    const auto id = AddRow(MusicDBPath, "MUSIC", {{"TITLE", "An album"}});
    frmMusic w;
    w.Form_Load();
    w.show();
    ASSERT_EQ(w.currentId(), id);
    // Added after the window has loaded: the page can have this track only if the rows are read
    // later, at the click. No album with id + 1 was added.
    AddRow(MusicDBPath, "Tracks", {{"ID", id}, {"TRACK", "Opening track"}});
    AddRow(MusicDBPath, "Tracks", {{"ID", id + 1}, {"TRACK", "Another record's"}});
    w.cmdView->click();
    const QString written = page("Music.HTML");
    EXPECT_TRUE(written.contains("Opening track"));
    EXPECT_FALSE(written.contains("Another record's"));
}

} // namespace
