// The printouts of one note, journal entry and how-to entry, recorded on
// the Letter test printer and compared with their golden scripts, and a
// long entry whose frame must close on every page it covers.

#include "tests/programs/reminder/reports/ReportsFixture.h"

#include "shared/reports/EntryPrintouts.h"
#include "shared/reports/Preview.h"

#include <QRegularExpression>

namespace {

class EntryPrintouts : public HubReportTest {
protected:
    void expectGolden(const char* name) {
        EXPECT_EQ(windows.record.modalShows, 1);
        EXPECT_EQ(scriptBody().join('\n').toStdString(), golden(name).join('\n').toStdString());
    }
    // The vertical frame lines recorded on each page, "x:y1:dy".
    std::vector<QStringList> framesByPage() {
        std::vector<QStringList> pages(1);
        static const QRegularExpression vertical(
            QStringLiteral(R"(^LINE \((\d+),([\d.]+)\)-STEP\(0,([\d.]+)\),0,$)"));
        for (const QString& line : scriptBody()) {
            if (line == "NEWPAGE")
                pages.emplace_back();
            else if (const auto m = vertical.match(line); m.hasMatch())
                pages.back() << m.captured(1) + ":" + m.captured(2) + ":" + m.captured(3);
        }
        return pages;
    }
};

TEST_F(EntryPrintouts, ANote) {
    PrintNoteEntry({"NOTES", "09/03/2005", "Ann", "Buy bread\r\nand milk for the weekend", false});
    expectGolden("NoteEntry");
}

TEST_F(EntryPrintouts, AJournalEntry) {
    PrintNoteEntry({"JOURNAL - ANN", "09/03/2005", "", "Dear diary, a quiet day.", true});
    expectGolden("JournalEntry");
}

TEST_F(EntryPrintouts, AThreeParagraphHowToEntry) {
    PrintHowToEntry({"Car", "Change a tyre",
                     "Loosen the nuts.\r\nJack the car up and take the wheel off.\r\n"
                     "Fit the spare and tighten the nuts in a star pattern."});
    expectGolden("HowToEntry");
    // The paragraphs run on as one, blanks where the line breaks were.
    EXPECT_EQ(scriptBody()
                  .filter(QRegularExpression(R"(^LPRINT 100,[\d.]+, "Loosen the nuts\.  Jack)"))
                  .size(),
              1);
}

TEST_F(EntryPrintouts, AnEntryOverSeveralPagesIsFramedOnEveryPage) {
    QString note;
    for (int i = 0; i < 120; ++i)
        note += QString("Line %1 of a long journal entry\r\n").arg(i);
    PrintNoteEntry({"JOURNAL - ANN", "09/03/2005", "", note, true});
    const auto pages = framesByPage();
    ASSERT_GE(pages.size(), 3u);
    for (std::size_t p = 0; p < pages.size(); ++p) {
        // the left and right edges and the line before the note column
        ASSERT_EQ(pages[p].size(), 3) << p;
        for (const QString& frame : pages[p]) {
            const double top = frame.section(':', 1, 1).toDouble();
            const double length = frame.section(':', 2, 2).toDouble();
            EXPECT_GT(length, 0) << p;
            EXPECT_LE(top + length, GetScaleHeight() + 1) << p;
            if (p > 0) {
                EXPECT_LE(top, 250) << p; // a further page's frame starts at its first line
            }
        }
    }
}

TEST_F(EntryPrintouts, NoPrinterRecordsNothing) {
    printers.installed = 0;
    PrintHowToEntry({"Car", "x", "y"});
    EXPECT_EQ(windows.record.modalShows, 0);
}

} // namespace
