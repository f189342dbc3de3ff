#include "tests/shared/reports/ReportDoubles.h"

#include "shared/reports/PlayScript.h"

#include <QColor>

namespace {

const QRgb white = qRgb(255, 255, 255);
const QRgb yellow = qRgb(255, 255, 0);
const QRgb red = qRgb(255, 0, 0);

// The columns of the leftmost and rightmost dark pixel in a band of rows.
std::pair<int, int> inkColumns(const QImage& image, int top, int bottom) {
    int left = image.width();
    int right = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

QString pictureFile(const QString& folder, int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.setDotsPerMeterX(3780); // 96 dots an inch: 15 twips a dot
    picture.setDotsPerMeterY(3780);
    const QString path = folder + QStringLiteral("/Red Square.png");
    picture.save(path);
    return path;
}

} // namespace

// The "SCREEN" replay on a preview page enlarged twice; the page's scale is
// pixels or twips (15 to a pixel), so positions can be checked in pixels.
class ScreenReplay : public ReportTest {
protected:
    ScreenReplay() {
        ResetPrinter();
        Page().setForeColor(0);
        Page().resize(QSize(400, 300));
        PreviewScale = 2;
    }
    const QImage& play(const QStringList& lines, short shown = 0, short pages = 1) {
        openScript(lines, pages);
        ShownPage = shown;
        PlayScript(QStringLiteral("SCREEN"));
        return Page().image();
    }
};

TEST_F(ScreenReplay, BoxesAndLinesLandWhereTheScaleSays) {
    const QImage& page = play({
        "SCALEMODE = 1",
        "LINE (150,150)-STEP(750,300),14,BF", // filled yellow: pixels 20-120 x 20-60
        "LINE (1500,150)-(2250,450),14,B",    // outline in RGB 14: pixels 200-300 x 20-60
        "SCALEMODE = 3",
        "LINE (10,100)-STEP(5,0),,", // the page's own colour, pixels 20-30 on row 200
        "ENDDOC",
    });
    EXPECT_EQ(page.pixel(70, 40), yellow);
    EXPECT_EQ(page.pixel(15, 40), white);
    EXPECT_EQ(page.pixel(125, 40), white);
    EXPECT_EQ(page.pixel(200, 40), qRgb(14, 0, 0));
    EXPECT_EQ(page.pixel(250, 40), white);
    EXPECT_EQ(page.pixel(25, 200), qRgb(0, 0, 0));
    EXPECT_EQ(page.pixel(35, 200), white);
}

TEST_F(ScreenReplay, TextAlignsOnItsColumnAtEachAlignment) {
    const QImage& page = play({
        "SCALEMODE = 1",
        "FONTNAME = \"Arial\"",
        "FONTSIZE = 10",
        "FORECOLOR = 0",
        "LPRINT 1500,150, \"Left edge\"",   // column 200 px, rows from 20
        "CPRINT 1500,750, \"Centred\"",     // rows from 100
        "RPRINT 1500,1350, \"Right edge\"", // rows from 180
        "ENDDOC",
    });
    const auto [left, leftEnd] = inkColumns(page, 20, 50);
    EXPECT_NEAR(left, 200, 3);
    const auto [centreLeft, centreRight] = inkColumns(page, 100, 130);
    EXPECT_NEAR((centreLeft + centreRight) / 2.0, 200, 3);
    const auto [rightStart, right] = inkColumns(page, 180, 210);
    EXPECT_NEAR(right, 200, 3);
    EXPECT_GT(leftEnd, left + 40); // 20-point text, as FONTSIZE times the scale
}

TEST_F(ScreenReplay, PicturesTakeTheirOwnLinesSizeAndTheScale) {
    const QString path = pictureFile(folder.path(), 10, 10);
    const QImage& page = play({
        "SCALEMODE = 1",
        "PAINTPICTURE [" + path + "](750)<750>",         // own size: 150 twips, 20 px shown
        "PAINTPICTURE [" + path + "](1500)<750,300,150", // 40 x 20 px
        "PAINTPICTURE [" + folder.path() + "/missing.png](0)<0>",
        "ENDDOC",
    });
    EXPECT_EQ(page.pixel(110, 110), red);
    EXPECT_EQ(page.pixel(118, 118), red);
    EXPECT_EQ(page.pixel(123, 110), white);
    EXPECT_EQ(page.pixel(235, 115), red);
    EXPECT_EQ(page.pixel(245, 115), white);
    EXPECT_EQ(page.pixel(235, 123), white);
    EXPECT_EQ(page.pixel(5, 5), white);
}

TEST_F(ScreenReplay, DrawsOnlyThePageOnViewWithTheStateOfThePagesBefore) {
    const QStringList script = {
        "SCALEMODE = 3",
        "LINE (0,0)-(50,50),0,BF", // page 1: black square
        "NEWPAGE",
        "FORECOLOR = 255",
        "NEWPAGE",
        "LINE (100,10)-(150,10),,", // page 3: a line in the colour page 2 set
        "ENDDOC",
    };
    const QImage& page = play(script, 2, 3);
    EXPECT_EQ(windows.record.captions.back(), "Page 3 of 3");
    EXPECT_EQ(page.pixel(25, 25), white);
    EXPECT_EQ(page.pixel(250, 20), red);
}

// The second page changes colour and scale after its line, so a page drawn in
// the state left by the page shown before it comes out different.
TEST_F(ScreenReplay, APageDrawsTheSamePixelsWhicheverPagesWereShownBefore) {
    const QStringList script = {
        "SCALEMODE = 3",
        "FORECOLOR = 255",
        "LINE (10,10)-(60,10),,",
        "NEWPAGE",
        "LINE (10,20)-(60,20),,", // red, in pixels
        "FORECOLOR = 65280",
        "SCALEMODE = 1",
        "NEWPAGE",
        "LINE (150,450)-(900,450),,", // green, in twips: pixels 20-120 on row 60
        "ENDDOC",
    };
    const QImage direct = play(script, 2, 3);
    EXPECT_EQ(direct.pixel(70, 60), qRgb(0, 255, 0));
    const QImage secondPage = play(script, 1, 3);
    EXPECT_EQ(secondPage.pixel(30, 40), red);

    const std::vector<std::vector<short>> orders = {{0, 2}, {1, 2}, {2, 2}, {2, 0, 1, 2}};
    for (std::size_t i = 0; i < orders.size(); ++i) {
        for (short shown : orders[i])
            play(script, shown, 3);
        EXPECT_EQ(Page().image(), direct) << "order " << i;
    }
    play(script, 2, 3);
    EXPECT_EQ(play(script, 1, 3), secondPage);
}

TEST_F(ScreenReplay, AReportRecordedAgainShowsItsNewPages) {
    // Two scripts of the same length, written straight after each other.
    play({"SCALEMODE = 3", "LINE (0,0)-(50,50),0,BF", "ENDDOC"});
    const QImage& page = play({"SCALEMODE = 3", "LINE (60,0)-(99,9),0,BF", "ENDDOC"});
    EXPECT_EQ(page.pixel(25, 25), white);
    EXPECT_EQ(page.pixel(150, 10), qRgb(0, 0, 0));
}

TEST_F(ScreenReplay, FontSizeOnThePageIsEnlargedButNotOnThePrinter) {
    PreviewScale = 2.5f;
    play({"FONTSIZE = 10", "ENDDOC"});
    EXPECT_FLOAT_EQ(Page().fontSize(), 25);
    EXPECT_FLOAT_EQ(printer().fontSize(), 10);
}

TEST_F(ScreenReplay, SkipsCommentsBlankLinesAndUnknownWords) {
    const QImage& page = play({
        "SCALEMODE = 3",
        "'LINE (0,0)-(50,50),0,BF",
        "",
        "   ",
        "SCALEWIDTH = 3",
        "CIRCLE (10,10),5",
        "LINE (0,0)-(50,50),0,BX",
        "LINE (0,0)-(50,50),16,BF",
        "line (0,0)-(10,10),12,BF",
        "ENDDOC",
    });
    EXPECT_EQ(Page().scaleMode(), 3);
    EXPECT_EQ(page.pixel(30, 30), white);
    EXPECT_EQ(page.pixel(5, 5), red); // keyword matched after upper-casing
}

TEST(PrintText, JoinsLiteralsAndReferencesUpToAComment) {
    ReplayTexts = {"zero", "one", "two"};
    const std::pair<const char*, const char*> cases[] = {
        {"LPRINT 20,35.5, \"Total\"", "Total"},
        {"LPRINT 1,2, \"A\";[0] [2] 'comment \"B\"", "Azerotwo"},
        {"CPRINT 1,2, [3]; [-1]; \"x\"", "x"},
        {"RPRINT 1,2, \"Say \xff"
         "hi\xff\"",
         "Say \"hi\""},
        {"LPRINT 1,2, \"unclosed", "unclosed"},
        {"LPRINT 1,2,", ""},
    };
    for (const auto& [line, text] : cases)
        EXPECT_EQ(ReadPrintText(QString::fromLatin1(line)), QString::fromLatin1(text)) << line;
    ReplayTexts = {QString()};
    EXPECT_EQ(ReadPrintText("LPRINT 1,2, \"a\" [0] [1]"), "a");
}

// The "PRINTER" replay of a three-page script whose pages carry a black
// square at a column of their own, so each printed page tells its number.
class PrinterReplay : public ReportTest {
protected:
    void SetUp() override {
        openScript(
            {
                "SCALEMODE = 3",
                "LINE (10,10)-(30,30),0,BF",
                "NEWPAGE",
                "LINE (50,10)-(70,30),0,BF",
                "NEWPAGE",
                "LINE (90,10)-(110,30),0,BF",
                "ENDDOC",
            },
            3);
    }
    std::vector<std::vector<int>> printed(short first, short last) {
        FirstPrintPage = first;
        LastPrintPage = last;
        PlayScript(QStringLiteral("PRINTER"));
        std::vector<std::vector<int>> documents;
        for (const auto& pages : printer().documents) {
            documents.emplace_back();
            for (const QImage& page : pages)
                for (int n = 1; n <= 3; ++n)
                    if (page.pixel(40 * n - 20, 20) == qRgb(0, 0, 0))
                        documents.back().push_back(n);
        }
        return documents;
    }
};

TEST_F(PrinterReplay, PrintsTheRangeAsOneDocument) {
    using Docs = std::vector<std::vector<int>>;
    EXPECT_EQ(printed(1, 0), (Docs{{1, 2, 3}}));
    EXPECT_EQ(LastPrintPage, 3);
    printer().documents.clear();
    EXPECT_EQ(printed(2, 2), (Docs{{2}}));
    EXPECT_EQ(printer().documents[0].size(), 1u); // no blank page after the range
    printer().documents.clear();
    EXPECT_EQ(printed(3, 2), (Docs{{3}}));
    printer().documents.clear();
    EXPECT_EQ(printed(2, 9), (Docs{{2, 3}}));
    EXPECT_EQ(LastPrintPage, 3);
}

TEST_F(PrinterReplay, PrintsNothingForAStartOutsideTheReport) {
    for (short first : {0, -1, 4}) {
        EXPECT_TRUE(printed(first, 0).empty()) << first;
    }
}

TEST_F(ReportTest, EmailReplayDrawsNothingAndLeavesThePrinterInTheScriptsState) {
    openScript({"FONTNAME = \"Courier New\"", "FONTSIZE = 14", "FONTBOLD = TRUE",
                "FONTUNDERLINE = TRUE", "SCALEMODE = 6", "ORIENTATION = 2",
                "LINE (0,0)-(50,50),0,BF", "NEWPAGE", "FONTBOLD = true", "ENDDOC", "FONTSIZE = 20"},
               2);
    PlayScript(QStringLiteral("EMAIL"));
    EXPECT_TRUE(printer().documents.empty());
    EXPECT_EQ(printer().fontName(), "Courier New");
    EXPECT_FLOAT_EQ(printer().fontSize(), 14);
    EXPECT_FALSE(printer().fontBold()); // "true" in lower case is off
    EXPECT_TRUE(printer().fontUnderline());
    EXPECT_EQ(printer().scaleMode(), 6);
    EXPECT_EQ(printer().orientation(), 2);
}
