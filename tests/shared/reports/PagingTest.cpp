/*
 * Checks how a recorded report is sized for the preview, turned page by page, closed and printed.
 * Many tests record pages first and then call EndReport, which replays the script to the target
 * chosen with SetOutputTarget; others pass a script to RunScript or PlayScript themselves. Page
 * moves are made in windows.record.whileShown, which runs while the preview is open. Results are
 * read from shared globals such as PreviewGeometry, ShownPage and ScriptFile, and from the
 * recorded windows, messages and printed documents.
 */
#include "tests/shared/reports/ReportDoubles.h"

#include "platform/vb/InputLimits.h"
#include "shared/reports/PlayScript.h"

#include <QDir>

namespace {

// Breaks go between pages only, so the script has exactly the number asked for. The target is set
// to SCREEN here, so a test that wants another one must choose it after this call.
void recordPages(int pages) {
    SetOutputTarget(QStringLiteral("SCREEN"));
    SetScaleMode(6);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            StartNewPage();
        LPrint(QStringLiteral("Page %1").arg(page));
    }
}

} // namespace

// Adds nothing to ReportTest; it gives these tests a suite name of their own.
class Paging : public ReportTest {};

// The screen of 15,360 x 11,520 twips and Letter paper.
TEST_F(Paging, PortraitAndLandscapeLayoutsOnTheExampleScreen) {
    struct Case {
        int orientation;
        double pageWidth, pageHeight, pageLeft;
        double frameWidth, frameHeight;
        int hMax, hSmall, hLarge, vMax, vSmall, vLarge;
        bool horizontalShown;
        double scale;
    };
    // The figures hang together. A bar's maximum is page less frame: 24889.8 - 15005 gives 9885
    // across and 19233 - 10395 gives 8838 down. The small change is a sixtieth of the page, 15010
    // / 60 = 250, and the large change is the frame. In portrait the page is only 5 twips wider
    // than the frame, and the horizontal bar stays hidden.
    const Case cases[] = {
        {1, 15010, 19424.7, 0, 15005, 10650, 5, 250, 15005, 8775, 324, 10650, false, 1.2263},
        {2, 24889.8, 19233, 0, 15005, 10395, 9885, 415, 15005, 8838, 321, 10395, true, 1.5713},
    };
    for (const Case& c : cases) {
        printer().setOrientation(c.orientation);
        // Orientation and screen size are inputs to the three calls that follow, so they are set
        // first, and again for each case.
        PreviewGeometry.screenWidth = 15360;
        PreviewGeometry.screenHeight = 11520;
        SizePreviewPage();
        PlacePreviewControls();
        LayoutPreviewPage();
        const PreviewLayout& g = PreviewGeometry;
        EXPECT_NEAR(g.page.width(), c.pageWidth, 0.1) << c.orientation;
        EXPECT_NEAR(g.page.height(), c.pageHeight, 0.1);
        EXPECT_NEAR(g.page.left(), c.pageLeft, 0.1);
        EXPECT_EQ(g.vertical.left, 15005);
        EXPECT_EQ(g.horizontal.top, 10895);
        EXPECT_EQ(g.frame.width(), c.frameWidth);
        EXPECT_EQ(g.frame.height(), c.frameHeight);
        EXPECT_EQ(
            std::tie(g.horizontal.maximum, g.horizontal.smallChange, g.horizontal.largeChange),
            std::tie(c.hMax, c.hSmall, c.hLarge));
        EXPECT_EQ(std::tie(g.vertical.maximum, g.vertical.smallChange, g.vertical.largeChange),
                  std::tie(c.vMax, c.vSmall, c.vLarge));
        EXPECT_TRUE(g.vertical.visible);
        EXPECT_EQ(g.horizontal.visible, c.horizontalShown);
        // The scale is preview width over paper width: in portrait 15010 / 12240 = 1.2263.
        EXPECT_NEAR(g.page.width() / printer().pageSizeTwips().width(), c.scale, 0.0001);
    }
}

TEST_F(Paging, LandscapePageIsCentredUntilTheFirstLandscapeLayout) {
    printer().setOrientation(2);
    PreviewGeometry.screenWidth = 15360;
    PreviewGeometry.screenHeight = 11520;
    SizePreviewPage();
    // Half of what the screen leaves over: (15360 - 24889.8) / 2 = -4764.9. LayoutPreviewPage, not
    // called here, moves the left edge to 0 in the test above.
    EXPECT_NEAR(PreviewGeometry.page.left(), -4764.9, 0.1);
}

TEST_F(Paging, OpensOnPageOneAndTurnsPagesWithinTheReport) {
    recordPages(5);
    std::vector<short> shown;
    windows.record.whileShown = [&] {
        // The typed text is put in place before ShowPage, because code 4 asks for a page number.
        // ShownPage counts from 0, so page 3 is noted as 2.
        const auto turn = [&](short code, const char* typed = "") {
            windows.record.typedPage = QString::fromLatin1(typed);
            ShowPage(code);
            shown.push_back(ShownPage);
        };
        turn(1); // previous on the first page
        turn(2); // next
        turn(3); // last
        turn(2); // next on the last page
        turn(9); // an unknown code draws the page again
        turn(0); // first
        // Numbers past the end are held to the last page, index 4, even 99999, which does not fit
        // in a short. Zero, negative numbers and text that is no number go to the first page.
        turn(4, "3");
        turn(4, "7");
        turn(4, "99999");
        turn(4, "0");
        turn(4, "-2");
        turn(4, "abc");
        turn(4, "");
        turn(4, "2.5"); // 1.5 rounds to 2: page 3
        CancelPreview();
    };
    EndReport();
    EXPECT_EQ(shown, (std::vector<short>{0, 1, 4, 4, 4, 0, 2, 4, 4, 0, 0, 0, 0, 2}));
    // Caption 0 comes from opening the preview and caption 1 from the move back that stayed on
    // page 1, so the first real move is caption 2.
    ASSERT_GE(windows.record.captions.size(), 3u);
    EXPECT_EQ(windows.record.captions[0], "Page 1 of 5");
    EXPECT_EQ(windows.record.captions[2], "Page 2 of 5");
    EXPECT_EQ(TotalPages, 5);
    EXPECT_EQ(windows.record.modalShows, 1);
}

TEST_F(Paging, ExitDeletesTheScriptAndAnotherCloseLeavesItClosed) {
    recordPages(2);
    windows.record.whileShown = [] { CancelPreview(); };
    EndReport();
    EXPECT_TRUE(windows.record.unloaded);
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("PRINT.TMP"))));
    EXPECT_EQ(ScriptFile, nullptr);
    EXPECT_EQ(GetCurrentX(), 0);

    // Without the callback nothing calls CancelPreview, so the window closes another way: the
    // script is closed but its file stays on the disk.
    windows.record.whileShown = nullptr;
    recordPages(1);
    EndReport();
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("PRINT.TMP"))));
    EXPECT_EQ(ScriptFile, nullptr);
    EXPECT_EQ(ShownPage, 0);
}

TEST_F(Paging, MissingScriptShowsNothing) {
    // No script has been recorded, so there is no file at this path; the call must end quietly,
    // without even a message.
    RunScript(folder.file(QStringLiteral("PRINT.TMP")), {QString()}, QStringLiteral("SCREEN"));
    EXPECT_EQ(windows.record.modalShows, 0);
    EXPECT_TRUE(windows.record.captions.empty());
    EXPECT_TRUE(dialogs.messages.empty());
}

// A damaged or planted script beyond what any report records: one message,
// no window, no page, nothing printed.
TEST_F(Paging, ScriptBeyondTheCapsShowsCannotShowThisReportAndNoPage) {
    const QByteArray line = "LPRINT 1,1, \"x\"\r\n";
    // Each case goes just past one cap. The first repeats a 17-byte line once more than fits
    // whole: a cap of 100 would give 6 lines, 102 bytes. The second has a text as long as the cap
    // before the command word is counted. In the third, as many page breaks as pages allowed make
    // one page too many.
    const QByteArray cases[] = {
        QByteArray(InputLimits::ReportScriptBytes / line.size() + 1, 'x').replace("x", line),
        "LPRINT 1,1, \"" + QByteArray(InputLimits::ReportScriptLineLength, 'y') + "\"\r\n",
        QByteArray("NEWPAGE\r\n").repeated(InputLimits::ReportScriptPages),
    };
    for (const QByteArray& bytes : cases) {
        QFile file(folder.file(QStringLiteral("PRINT.TMP")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        // Cleared for each script, so that exactly two messages remain, one for the screen and one
        // for the printer.
        dialogs.messages.clear();
        for (const char* target : {"SCREEN", "PRINTER"})
            RunScript(file.fileName(), {QString()}, QString::fromLatin1(target));
        ASSERT_EQ(dialogs.messages.size(), 2u) << bytes.size();
        EXPECT_EQ(dialogs.messages[0].prompt, "cannot show this report");
        EXPECT_EQ(windows.record.windowsMade, 0);
        EXPECT_TRUE(printer().documents.empty());
        EXPECT_EQ(ScriptFile, nullptr);
    }
}

TEST_F(Paging, ReferencesReadTheListRunScriptWasGiven) {
    openScript({"LPRINT 1,1, [2]"});
    // Closes the script that openScript left open, so that RunScript opens the file itself by its
    // path.
    ScriptFile.reset();
    RunScript(ScriptPath, {"zero", "one", "two"}, QStringLiteral("EMAIL"));
    EXPECT_EQ(ReplayTexts, (QStringList{"zero", "one", "two"}));
    // References count from 0, so [2] is the third text of the list.
    EXPECT_EQ(ReadPrintText("LPRINT 1,1, [2]"), "two");
}

TEST_F(Paging, PrinterTargetPrintsEveryPageWithoutAWindow) {
    recordPages(3);
    SetOutputTarget(QStringLiteral("PRINTER"));
    EndReport();
    ASSERT_EQ(printer().documents.size(), 1u);
    EXPECT_EQ(printer().documents[0].size(), 3u);
    EXPECT_EQ(windows.record.windowsMade, 0);
    // These page numbers count from 1, unlike ShownPage.
    EXPECT_EQ(FirstPrintPage, 1);
    EXPECT_EQ(LastPrintPage, 3);
}

TEST_F(ReportTest, PdfPrinterWritesTheChosenPagesAndOpensTheFile) {
    RecordingLauncher launcher;
    dialogs.answer(vbYes); // open the printout
    std::unique_ptr<QtPrinter> pdf = makePdfPrinter(folder.path());
    // Makes the PDF printer the current one while this object lives. printer_ is declared before
    // override_ so that it is bound by the time the override takes effect, and the object is
    // destroyed before the printer it refers to.
    struct PdfPrinters final : PrinterProvider {
        explicit PdfPrinters(Printer& p) : printer_(p), override_(*this) {}
        bool hasPrinter() override { return true; }
        Printer& printer() override { return printer_; }
        Printer& printer_;
        PrinterSeam::Override override_;
    } printers(*pdf);

    recordPages(4);
    SetOutputTarget(QStringLiteral("EMAIL")); // record without showing anything
    EndReport();
    openScript(scriptLines(), 4);
    // Chosen after the script is reopened and before it is played: pages 2 and 3 of 4, hence two
    // pages in the file.
    FirstPrintPage = 2;
    LastPrintPage = 3;
    PlayScript(QStringLiteral("PRINTER"));

    ASSERT_EQ(launcher.opened.size(), 1u);
    const QString path = launcher.opened[0].toLocalFile();
    EXPECT_EQ(QFileInfo(path).dir(), QDir(folder.path()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdfBytes = file.readAll();
    EXPECT_TRUE(pdfBytes.startsWith("%PDF"));
    // The character after the word is part of each pattern, because the page tree's own "/Type
    // /Pages" would otherwise be counted as a page.
    EXPECT_EQ(pdfBytes.count("/Type /Page\n") + pdfBytes.count("/Type /Page\r") +
                  pdfBytes.count("/Type /Page "),
              2);
}
