// The replay as the hub runs it: the first command that cannot be carried
// out ends the replay with a message, and a page move shows the new page
// from its left edge; the preview's caption and E-Mail are set per report.

#include "tests/shared/reports/ReportDoubles.h"

#include "shared/reports/PlayScript.h"
#include "shared/reports/basReports.h"

#include <QImage>

namespace {

// Switches the global StopReplayAtFailure on for the length of a test. The destructor switches it
// off again, or later tests in the same program would also stop at a failing command.
class HubReplay : public ReportTest {
protected:
    HubReplay() { StopReplayAtFailure = true; }
    ~HubReplay() override { StopReplayAtFailure = false; }

    // Writes a real file and hands back its path, so that a test can delete the picture between
    // recording and replay.
    QString picture() {
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        const QString path = folder.file(QStringLiteral("logo.png"));
        image.save(path);
        return path;
    }

    // A two-page landscape report with a picture on page 1.
    void recordLandscapeReport(const QString& pictureFile) {
        StartReport(QStringLiteral("Arial"), 10, 1, 2);
        DrawPicture(pictureFile, 100, 100);
        PrintAt(100, QStringLiteral("L"), QStringLiteral("page one"), 1);
        StartNewPage();
        PrintAt(100, QStringLiteral("L"), QStringLiteral("page two"), 1);
    }
};

// One script line that cannot be carried out, with the name its test is shown under.
struct FailingCommand {
    const char* name;
    const char* line;
};

// TEST_P needs a fixture that is both a test and a source of parameters; HubReplay brings the
// first through ReportTest.
class FailingCommands : public HubReplay, public ::testing::WithParamInterface<FailingCommand> {};

} // namespace

TEST_P(FailingCommands, EndTheReplayAtThatCommand) {
    ResetPrinter();
    Page().resize(QSize(400, 300));
    PreviewScale = 2;
    // The failing line stands between two texts. The replay has to return false and leave one
    // message, and the text at Y 2000 must not be drawn.
    openScript({"SCALEMODE = 1", "LPRINT 10,10, \"before\"", QString::fromLatin1(GetParam().line),
                "LPRINT 10,2000, \"after\"", "ENDDOC"});
    EXPECT_FALSE(PlayScript(QStringLiteral("SCREEN")));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.startsWith(
        QStringLiteral("The report could not be shown or printed: ")));
    // Nothing after the failing command is drawn: the lower half is blank.
    const QImage& page = Page().image();
    // The bottom left pixel is taken as the paper's colour. ASSERT ends the test at the first
    // pixel that differs instead of reporting thousands.
    const QRgb background = page.pixel(0, page.height() - 1);
    for (int y = page.height() / 2; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            ASSERT_EQ(page.pixel(x, y), background) << x << "," << y;
}

// The closing lambda makes each case's name part of its test name, so the names must differ and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Hub, FailingCommands,
    ::testing::Values(FailingCommand{"MissingPicture", "PAINTPICTURE [gone.jpg](0)<0>"},
                      FailingCommand{"TextOutsideTheTable", "LPRINT 10,200, [7]"},
                      FailingCommand{"BoxColourOutsideThePalette", "LINE (0,0)-(50,50),16,BF"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HubReplay, OtherProgramsPassOverAFailingCommand) {
    // Undoes the fixture's setting. The same missing picture that ends the replay in the
    // MissingPicture case is now skipped, with success and no message.
    StopReplayAtFailure = false;
    openScript({"SCALEMODE = 1", "PAINTPICTURE [gone.jpg](0)<0>", "LPRINT 10,10, \"after\""});
    EXPECT_TRUE(PlayScript(QStringLiteral("SCREEN")));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(HubReplay, PictureDeletedBeforeTheReplayGivesAMessageAndNoPreview) {
    const QString file = picture();
    recordLandscapeReport(file);
    // The recording holds just the path of the picture, so deleting the file now makes the replay
    // inside EndReport fail.
    QFile::remove(file);
    EndReport();
    EXPECT_EQ(windows.record.modalShows, 0);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.contains(QStringLiteral("logo.png")));
    EXPECT_EQ(ScriptFile, nullptr); // the recording is closed all the same
}

TEST_F(HubReplay, AFailureInAPageMoveLeavesThePreviewOpen) {
    const QString file = picture();
    recordLandscapeReport(file);
    // Runs while the preview is open. The picture was still there for the first drawing, so only
    // the drawing asked for by ShowPage(0) fails; that gives a message but must not unload the
    // window.
    windows.record.whileShown = [&] {
        QFile::remove(file);
        ShowPage(0);
    };
    EndReport();
    EXPECT_EQ(windows.record.modalShows, 1);
    EXPECT_FALSE(windows.record.unloaded);
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(HubReplay, ANextPageShowsFromItsLeftEdge) {
    recordLandscapeReport(picture());
    // Neither value can be -1 after a correct move, so the checks at the end also fail if the
    // callback does not run or is left early by its ASSERT, which returns from the lambda alone.
    double leftAfterMove = -1;
    int barAfterMove = -1;
    windows.record.whileShown = [&] {
        SetScrollValue(PreviewGeometry.horizontal, 600);
        // Proves that the page really was scrolled; without it, a left edge of 0 after the move
        // would show nothing.
        ASSERT_EQ(PreviewGeometry.page.left(), -600);
        ShowPage(2);
        leftAfterMove = PreviewGeometry.page.left();
        barAfterMove = PreviewGeometry.horizontal.value;
    };
    EndReport();
    EXPECT_EQ(leftAfterMove, 0);
    EXPECT_EQ(barAfterMove, 0);
    EXPECT_EQ(windows.record.captions.back(), QStringLiteral("Page 2 of 2"));
}

TEST_F(HubReplay, CaptionAndEMailAreSetForOneReportOnly) {
    StartReport(QStringLiteral("Arial"), 10, 1, 1);
    // Both settings are made after StartReport and belong to this report. The second report sets
    // neither and must get "Print Preview" and a visible E-Mail again.
    SetPreviewCaption(QStringLiteral("Velmo - REPORT"));
    SetPreviewEmailVisible(false);
    PrintAt(100, QStringLiteral("L"), QStringLiteral("one"), 1);
    EndReport();
    StartReport(QStringLiteral("Arial"), 10, 1, 1);
    PrintAt(100, QStringLiteral("L"), QStringLiteral("two"), 1);
    EndReport();
    ASSERT_EQ(windows.record.shown.size(), 2u);
    EXPECT_EQ(windows.record.shown[0].caption, QStringLiteral("Velmo - REPORT"));
    EXPECT_FALSE(windows.record.shown[0].email);
    EXPECT_EQ(windows.record.shown[1].caption, QStringLiteral("Print Preview"));
    EXPECT_TRUE(windows.record.shown[1].email);
}
