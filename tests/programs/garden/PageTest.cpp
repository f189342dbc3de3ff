/*
 * Checks the HTML page made for one plant, both as a list of lines and as the file written from
 * them. A shared request supplies awkward text, a picture that exists and one that does not, and
 * the tests vary single fields of it. GardenPageLines is compared by line position or by searching
 * for a known line, while WriteGardenPage is compared with stored pages and tried against a path
 * it cannot write.
 */
#include "programs/garden/GardenPage.h"

#include "shared/library/HtmlPage.h"
#include "tests/support/Doubles.h"
#include "tests/support/Golden.h"

#include "platform/vb/VbError.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// gtest builds a new fixture object for each test, so files left in folder_ by one test are not
// seen by the next.
class GardenPageTest : public ::testing::Test {
protected:
    GardenPageRequest request() {
        // The image's pixels are never set, because the tests need only a picture file that
        // exists. The sizes on the page come from the twips in the request, not from these 8 by 8
        // pixels.
        QImage(8, 8, QImage::Format_RGB32).save(folder_.file("rose.jpg"));
        GardenPageRequest r;
        r.pictureFile = folder_.file("rose.jpg");
        r.pictureWidth = 2405;
        r.pictureHeight = 1800;
        r.plantName = "<&\"'\u00e9>";
        r.category = "Roses";
        r.website = "www.x.org/a b";
        r.notes = "one\r\ntwo\r\n\r\nfour\r\n";
        // The braces empty all slots first. Slot 1 stays empty between two used ones, so the page
        // has to pass over a gap and not stop at it.
        PageAlbumRow row{};
        row[0] = {folder_.file("rose.jpg"), "first\r\nsecond", 1000, 500};
        row[2] = {folder_.file("gone.jpg"), "gone", 1000, 500};
        r.albumRows = {row, row};
        return r;
    }
    TempProgramFolder folder_;
};

TEST_F(GardenPageTest, ThePageHoldsTheEscapedPlantAndItsAlbum) {
    const GardenPageRequest r = request();
    const QStringList lines = GardenPageLines(r);
    const QString picture = htmlPictureReference(r.pictureFile);
    // 0.1 of 2405 twips is 240.5: a whole number, the half to even.
    EXPECT_EQ(lines[0],
              "<p><img border='0' src=" + picture + " width=240 height=180 align='right'></i></p>");
    EXPECT_EQ(lines[4], "<span style='font-style: Normal'>GARDEN</span></address>");
    EXPECT_EQ(lines[12], "<address><span style='font-style: normal'><font face='Arial' "
                         "size='2>CATEGORY</font></b></address>");
    // The apostrophe and the accented letter come through unchanged; the other four markup
    // characters become entities.
    EXPECT_EQ(lines[16], QString("&lt;&amp;&quot;'\u00e9&gt;"));
    EXPECT_TRUE(lines.contains("<span style='font-style: normal'>Roses </span>"));
    EXPECT_TRUE(lines.contains("WEB PAGE  :www.x.org/a b<address>"));
    const qsizetype notes = lines.indexOf("<span style='font-style: normal'>one</address> "
                                          "<address>");
    // indexOf gives -1 when the line is missing, so this stops the test before the offsets below
    // are read from the wrong place.
    ASSERT_GT(notes, 0);
    EXPECT_EQ(lines[notes + 2], "<span style='font-style: normal'></address> <address>");
    EXPECT_EQ(lines[notes + 3], "<span style='font-style: normal'>four</address> <address>");
    // The blank third line of the notes has its own entry, but the closing CR LF adds none: the
    // entry after "four" already ends the block.
    EXPECT_EQ(lines[notes + 4], "</address>");
    // Two rows of a picture with two caption lines and a missing one.
    EXPECT_EQ(lines.filter("align='center'").size(), 4);
    // The missing file keeps its place and size with an empty src. Album pictures take 0.2 of
    // their twips: 1000 by 500 gives 200 by 100.
    EXPECT_TRUE(lines.contains("<p><img border='0' src= width=200 height=100 align='center'>"
                               "</ADDRESS>"));
    EXPECT_EQ(lines.last(), "<p>");
}

TEST_F(GardenPageTest, AMaximisedWindowShrinksThePictures) {
    GardenPageRequest r = request();
    r.maximised = true;
    const QStringList lines = GardenPageLines(r);
    // Maximised, the plant's picture takes 0.08 instead of 0.1: 192.4 becomes 192, and 1800 gives
    // 144. Album pictures go from 0.2 to 0.1.
    EXPECT_TRUE(lines[0].contains(" width=192 height=144 "));
    EXPECT_TRUE(lines.filter(" width=100 height=50 align='center'").size() == 4);
}

// The category under its label, or blank lines where it is empty or only
// spaces; the OTHER heading follows either way.
TEST_F(GardenPageTest, ABlankCategoryLeavesBlankLinesInsteadOfItsLabel) {
    const QStringList blank{"<address>", "&nbsp;</address>", "&nbsp;</address>"};
    const struct {
        QString category;
        QStringList lines;
    } cases[] = {
        {"Roses",
         {"<p>", "<span style='font-style: Normal'>CATEGORY</span></address>", "</b>", "<address>",
          "<span style='font-style: normal'>Roses </span>", "<address>", "<address>"}},
        {"", blank},
        {"   ", blank},
    };
    for (const auto& c : cases) {
        GardenPageRequest r = request();
        r.category = c.category;
        const QStringList lines = GardenPageLines(r);
        // The line looked for comes just before the part that varies. If it is missing, -1 + 1
        // gives 0 and the check below ends the test.
        const qsizetype after = lines.indexOf("<font face=Arial size='2' >") + 1;
        ASSERT_GT(after, 0);
        EXPECT_EQ(lines.mid(after, c.lines.size()), c.lines) << c.category.toStdString();
        // The start of this comparison moves with the case: seven lines after the marker for a
        // category, three for a blank one.
        EXPECT_EQ(
            lines.mid(after + c.lines.size(), 3),
            QStringList({"<address>", "&nbsp;</address>", "<b>OTHER</b></address> <address>"}))
            << c.category.toStdString();
    }
}

// The file as written, byte for byte: notes of three lines with a blank one
// and a closing CR LF, a web site with blanks around it, markup characters
// and an accent, two album rows with a missing file; normal and maximised.
TEST_F(GardenPageTest, ThePageFileAsWritten) {
    GardenPageRequest r = request();
    r.website = "  www.x.org/a b  ";
    r.notes = "one\r\ntwo\r\n\r\nthree\r\n";
    // Both pages go to the same file name, so each is compared before the next one is written.
    for (const bool maximised : {false, true}) {
        r.maximised = maximised;
        WriteGardenPage(r);
        expectGolden(neutralFileText(folder_.path(), QStringLiteral("GARDEN.HTML")),
                     QStringLiteral("tests/programs/garden/page/") +
                         (maximised ? "maximised.html" : "normal.html"));
    }
}

TEST_F(GardenPageTest, APageThatCannotBeWrittenNamesItsPath) {
    QFile::remove(folder_.file("GARDEN.HTML"));
    // A folder with the page's name makes opening it for writing fail. Any file of that name has
    // to go first, as mkdir fails on an existing path.
    ASSERT_TRUE(QDir().mkdir(folder_.file("GARDEN.HTML")));
    try {
        WriteGardenPage(request());
        // Reached only if the write raised no error. An exception of another type is not caught
        // here, and gtest reports it as a failure.
        FAIL() << "written";
    } catch (const VbError& error) {
        EXPECT_EQ(error.source(), folder_.file("GARDEN.HTML"));
    }
}

} // namespace
