/*
 * Runs the real preview window on small recorded reports and checks what it shows and what reaches
 * a test printer. A report is recorded first, and EndReport then opens the preview and blocks
 * until it closes, so the tests act through timers queued beforehand. Printed pages are recognised
 * by the position of a black square, which lets a test state its result as page numbers grouped by
 * document. The print range, mail server name and scroll geometry are globals shared with the
 * window.
 */
#include "shared/dialogs/frmPreview.h"

#include "platform/forms/Twips.h"
#include "shared/dialogs/frmPreviewPages.h"
#include "shared/reports/PlayScript.h"
#include "shared/reports/basReports.h"
#include "tests/shared/reports/ReportDoubles.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

// Each page carries a black square at a column of its own, so a printed page
// tells its number.
void recordReport(int pages, bool booklet = false, short orientation = 1) {
    StartReport(QString(), 0, 0, orientation);
    for (int page = 1; page <= pages; ++page) {
        // A page break goes between pages, not before the first, so the report has exactly the
        // number of pages asked for.
        if (page > 1)
            StartNewPage();
        // Page 2 has its square from 20 to 25 mm across and 5 to 10 mm down. printed() looks at
        // the middle of these squares, so the two must be changed together.
        DrawLine(10 * page, 5, QString(), 10 * page + 5, 10, QStringLiteral("0"),
                 QStringLiteral("BF"));
        SetCurrentY(20);
        PrintAt(20, QStringLiteral("L"), QStringLiteral("Page %1 of the report").arg(page), 1);
        DrawRule();
    }
    if (booklet)
        ShowBookButton();
}

QString screenshotPath(const QString& name) {
    const QString folder = QDir::temp().filePath(QStringLiteral("velmo-screenshots"));
    QDir().mkpath(folder);
    return QDir(folder).filePath(name);
}

} // namespace

class PreviewWindowTest : public ReportTest {
protected:
    // Puts the real preview window behind the factory, and starts with no mail server so that the
    // Email button is absent unless a test names one.
    PreviewWindowTest() : real_(factory_) { MailServerName.clear(); }
    ~PreviewWindowTest() override { MailServerName.clear(); }

    // Runs the report's preview; `inWindow` runs once the window is showing.
    void preview(int pages, const std::function<void(frmPreview&)>& inWindow, bool booklet = false,
                 short orientation = 1) {
        recordReport(pages, booklet, orientation);
        // Must be queued before EndReport, which blocks in the preview's event loop. Capturing by
        // reference works because this function is still on the stack when the timer fires.
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<frmPreview*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            QApplication::setActiveWindow(window);
            inWindow(*window);
            // Closes the window if the test's own steps have not; EndReport would otherwise go on
            // waiting.
            if (window->isVisible())
                window->cmdExit->click();
        });
        EndReport();
    }

    // Answers the page-range dialog once it shows.
    void onPagesDialog(const std::function<void(frmPreviewPages&)>& answer) {
        // To be called before the click that opens the dialog. The answer is copied into the timer
        // because this function returns before it fires.
        QTimer::singleShot(0, [answer] {
            auto* dialog = qobject_cast<frmPreviewPages*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            QApplication::setActiveWindow(dialog);
            answer(*dialog);
        });
    }

    // The page numbers of each printed document.
    std::vector<std::vector<int>> printed() {
        std::vector<std::vector<int>> documents;
        for (const auto& pages : printer().documents) {
            documents.emplace_back();
            for (const QImage& page : pages)
                for (int n = 1; n <= 6; ++n) {
                    // The middle of square n in pixels at 144 dots per inch. For n = 2 that is
                    // 22.5 mm, or pixel 128, on row 43 for 7.5 mm. Numbers 1 to 6 are tried, so a
                    // longer report needs a higher limit.
                    const int x = qRound((10 * n + 2.5) * 144 / 25.4);
                    if (page.pixel(x, qRound(7.5 * 144 / 25.4)) == qRgb(0, 0, 0))
                        documents.back().push_back(n);
                }
        }
        return documents;
    }

private:
    // Declared before the override that refers to it, so it is built earlier and destroyed later.
    struct RealWindows final : PreviewWindowFactory {
        std::unique_ptr<PreviewWindow> create() override { return std::make_unique<frmPreview>(); }
    } factory_;
    PreviewWindowSeam::Override real_;
};

using Docs = std::vector<std::vector<int>>;

TEST_F(PreviewWindowTest, ShowsThePageOnViewAndItsNumber) {
    MailServerName = QStringLiteral("smtp.example.org");
    preview(3, [&](frmPreview& w) {
        EXPECT_EQ(w.windowTitle(), "Print Preview");
        EXPECT_EQ(w.LBL_Page->text(), "Page 1 of 3");
        EXPECT_TRUE(w.cmdEmail->isVisible());
        EXPECT_FALSE(w.cmdBook->isVisible());
        EXPECT_TRUE(w.Page->isVisible());
        EXPECT_TRUE(w.VScroll1->isVisible());
        // An upright page fits the width of the window, so the horizontal bar stays hidden.
        EXPECT_FALSE(w.HScroll1->isVisible());
        w.CMD_Move[2]->click();
        EXPECT_EQ(w.LBL_Page->text(), "Page 2 of 3");
        w.grab().save(screenshotPath(QStringLiteral("preview-page2.png")));
        w.CMD_Move[3]->click();
        EXPECT_EQ(w.LBL_Page->text(), "Page 3 of 3");
        // Typing a number moves to that page at once, without Enter.
        w.txtPage->setText(QStringLiteral("1"));
        EXPECT_EQ(w.LBL_Page->text(), "Page 1 of 3");
    });
    // The recording's temporary file must be gone once the preview has closed.
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("PRINT.TMP"))));
}

TEST_F(PreviewWindowTest, EmailButtonOnlyWithAMailServer) {
    // A name made of blanks counts as no mail server.
    for (const char* server : {"", "   "}) {
        MailServerName = QString::fromLatin1(server);
        preview(1, [](frmPreview& w) { EXPECT_FALSE(w.cmdEmail->isVisible()); });
    }
}

TEST_F(PreviewWindowTest, EmailReplaysWithoutDrawingAndOpensTheEmailWindow) {
    MailServerName = QStringLiteral("smtp.example.org");
    int opened = 0;
    ShowEmailWindow = [&] { ++opened; };
    preview(2, [](frmPreview& w) { w.cmdEmail->click(); });
    // The function refers to a local counter, so it must not outlive this test.
    ShowEmailWindow = nullptr;
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(printer().documents.empty());
}

TEST_F(PreviewWindowTest, PrintPrintsTheWholeReportOnce) {
    preview(3, [](frmPreview& w) { w.cmdPrint->click(); });
    EXPECT_EQ(printed(), (Docs{{1, 2, 3}}));
}

TEST_F(PreviewWindowTest, BookletPrintsOddPagesThenEvenPagesEachAsADocument) {
    dialogs.answer(vbYes);
    preview(
        5,
        [](frmPreview& w) {
            EXPECT_TRUE(w.cmdBook->isVisible());
            w.cmdBook->click();
            EXPECT_EQ(FirstPrintPage, 1); // the range is kept for Print
            EXPECT_EQ(LastPrintPage, 0);
        },
        true);
    // Each page is a document of its own. The odd pages go first, the question about turning the
    // paper follows, and Yes releases the even ones.
    EXPECT_EQ(printed(), (Docs{{1}, {3}, {5}, {2}, {4}}));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, "Take out your Odd Printouts and re-align them in your "
                                          "Printer so the Even pages can be printed!");
    EXPECT_EQ(dialogs.messages[0].title, "Booklet Printing");
    EXPECT_EQ(dialogs.messages[0].flags, vbYesNo | vbCritical);
}

TEST_F(PreviewWindowTest, BookletOfOnePageStillAsksAndNoPrintsNoEvenPages) {
    dialogs.answer(vbYes);
    preview(
        1, [](frmPreview& w) { w.cmdBook->click(); }, true);
    EXPECT_EQ(printed(), (Docs{{1}}));
    EXPECT_EQ(dialogs.messages.size(), 1u);

    // The second run starts with an empty printer, so its result stands alone. Answering No leaves
    // pages 2 and 4 unprinted.
    printer().documents.clear();
    dialogs.answer(vbNo);
    preview(
        4, [](frmPreview& w) { w.cmdBook->click(); }, true);
    EXPECT_EQ(printed(), (Docs{{1}, {3}}));
}

TEST_F(PreviewWindowTest, PageRangeDialogPrintsTheChosenRange) {
    preview(3, [&](frmPreview& w) {
        onPagesDialog([](frmPreviewPages& d) {
            EXPECT_EQ(d.windowTitle(), "Set Pages");
            EXPECT_EQ(d.TXT_From->text(), "1");
            EXPECT_EQ(d.TXT_To->text(), "3");
            EXPECT_TRUE(d.OPT_Pages[0]->isChecked());
            d.grab().save(screenshotPath(QStringLiteral("set-pages.png")));
            // Entering the box is enough to switch from the whole report to a range, and colours
            // the box while it has the focus.
            d.TXT_From->setFocus();
            EXPECT_TRUE(d.OPT_Pages[1]->isChecked());
            EXPECT_EQ(d.TXT_From->palette().color(QPalette::Base), QColor(0, 255, 255));
            d.TXT_From->setText(QStringLiteral("2"));
            // The range becomes 2 to 2, so one page is printed.
            d.TXT_To->setText(QStringLiteral("2.5")); // halves to even: 2
            d.CMD_OK->click();
        });
        w.cmdSetup->click();
        EXPECT_EQ(printed(), (Docs{{2}}));

        onPagesDialog([](frmPreviewPages& d) { d.CMD_OK->click(); }); // All
        w.cmdSetup->click();
        EXPECT_EQ(printed(), (Docs{{2}, {1, 2, 3}}));

        onPagesDialog([](frmPreviewPages& d) { d.CMD_OK->click(); }); // All again: the same range
        w.cmdSetup->click();
        // OK prints when the range differs from the one before. Going from page 2 to the whole
        // report printed a second document; the same choice again adds none.
        EXPECT_EQ(printer().documents.size(), 2u);
    });
}

TEST_F(PreviewWindowTest, CancellingThePageRangeClearsItAndPrintThenPrintsTheWholeReport) {
    const auto chooseSecondPage = [](frmPreviewPages& d) {
        d.OPT_Pages[1]->setChecked(true);
        d.TXT_From->setText(QStringLiteral("2"));
        d.TXT_To->setText(QStringLiteral("2"));
        d.CMD_OK->click();
    };
    const std::vector<std::function<void(frmPreviewPages&)>> cancels = {
        [](frmPreviewPages& d) { d.CDM_Cancel->click(); },
        [](frmPreviewPages& d) { QTest::keyClick(&d, Qt::Key_Escape); }};
    for (const auto& cancel : cancels) {
        // The printer is shared by both rounds of the loop, so its documents are cleared to let
        // the second way of cancelling start from nothing.
        printer().documents.clear();
        preview(3, [&](frmPreview& w) {
            onPagesDialog(chooseSecondPage);
            w.cmdSetup->click();
            ASSERT_EQ(printed(), (Docs{{2}}));
            onPagesDialog([&](frmPreviewPages& d) {
                d.TXT_From->setText(QStringLiteral("3"));
                cancel(d);
            });
            w.cmdSetup->click();
            // Cancel does not fall back to the earlier range of page 2: both ends become 0, which
            // the dialog shows as "0" next time and Print takes as the whole report.
            EXPECT_EQ(FirstPrintPage, 0);
            EXPECT_EQ(LastPrintPage, 0);
            EXPECT_EQ(printed(), (Docs{{2}})); // the cancelled range printed nothing
            onPagesDialog([](frmPreviewPages& d) {
                EXPECT_EQ(d.TXT_From->text(), "0");
                EXPECT_EQ(d.TXT_To->text(), "0");
                d.CDM_Cancel->click();
            });
            w.cmdSetup->click(); // cancelled again: the range stays, nothing is printed
            EXPECT_EQ(printer().documents.size(), 1u);
            w.cmdPrint->click();
            EXPECT_EQ(printed(), (Docs{{2}, {1, 2, 3}}));
        });
    }
}

TEST_F(PreviewWindowTest, LeavingABoxBringsAPageBeyondTheReportBackToTheLastPage) {
    preview(3, [&](frmPreview& w) {
        onPagesDialog([](frmPreviewPages& d) {
            d.TXT_From->setFocus();
            d.TXT_From->setText(QStringLiteral("50"));
            // The correction is made when the focus leaves the box, so the test moves on to the
            // other box before reading the text: 50 becomes 3 in a report of three pages.
            d.TXT_To->setFocus();
            EXPECT_EQ(d.TXT_From->text(), "3");
            EXPECT_EQ(d.TXT_From->palette().color(QPalette::Base), QColor(255, 255, 255));
            d.TXT_To->setText(QStringLiteral("-4")); // below 1 stays
            d.CMD_OK->setFocus();
            EXPECT_EQ(d.TXT_To->text(), "-4");
            d.CDM_Cancel->click();
        });
        w.cmdSetup->click();
    });
}

TEST_F(PreviewWindowTest, PagingKeysGoToTheScrollBars) {
    preview(2, [](frmPreview& w) {
        w.txtPage->setFocus();
        QTest::keyClick(w.txtPage, Qt::Key_PageDown);
        EXPECT_EQ(QApplication::focusWidget(), w.VScroll1);
        // The page step may be larger than the distance left to scroll, so the expected value is
        // capped at the bar's maximum.
        EXPECT_EQ(w.VScroll1->value(), std::min(w.VScroll1->pageStep(), w.VScroll1->maximum()));
        // Scrolling moves the page widget up inside its frame, so its position is the negative of
        // the scroll value, converted from twips to pixels.
        EXPECT_EQ(w.Page->y(), -twipsToPixels(PreviewGeometry.vertical.value));

        w.txtPage->setFocus();
        QTest::keyClick(w.txtPage, Qt::Key_Right); // portrait: no horizontal bar
        EXPECT_EQ(QApplication::focusWidget(), w.txtPage);
    });
}

TEST_F(PreviewWindowTest, APageMoveShowsAWidePageFromItsLeftEdgeWithTheBarAtItsStart) {
    preview(
        3,
        [](frmPreview& w) {
            ASSERT_TRUE(w.HScroll1->isVisible());
            // Without room to scroll, the bar would stand at 0 from the start and the checks below
            // would prove nothing.
            ASSERT_GT(w.HScroll1->maximum(), 0);
            // Moves 2 and 3 go forward from page 1, which leaves moves 1 and 0 pages to go back
            // to. The bar is pushed to its end before each one, so that the return to the left
            // edge can be seen.
            for (const int move : {2, 3, 1, 0}) {
                w.HScroll1->setValue(w.HScroll1->maximum());
                EXPECT_EQ(w.Page->x(), -twipsToPixels(w.HScroll1->maximum()));
                w.CMD_Move[move]->click();
                EXPECT_EQ(w.HScroll1->value(), 0) << move;
                EXPECT_EQ(w.Page->x(), 0) << move;
                EXPECT_EQ(PreviewGeometry.horizontal.value, 0) << move;
            }
            // The window laid out again (as when the window manager maximises
            // it) puts the page at the frame's corner, and the bars with it.
            w.HScroll1->setValue(w.HScroll1->maximum());
            w.VScroll1->setValue(w.VScroll1->maximum());
            // Resizing a widget to the size it already has sends no event, so one is delivered by
            // hand to make the window lay itself out again.
            QResizeEvent resized(w.size(), w.size());
            QApplication::sendEvent(&w, &resized);
            EXPECT_EQ(w.Page->pos(), QPoint(0, 0));
            EXPECT_EQ(w.HScroll1->value(), 0);
            EXPECT_EQ(w.VScroll1->value(), 0);
            w.grab().save(screenshotPath(QStringLiteral("preview-landscape.png")));
        },
        false, 2);
}
