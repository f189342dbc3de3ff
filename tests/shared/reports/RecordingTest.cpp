/*
 * Checks what the report calls write to the script file and where they leave the print position. A
 * test makes the calls, forces the buffered lines out with FlushScript or EndReport, reads the
 * file back and compares its lines, in several tests skipping the four header lines. The position,
 * font and scale carry over from one call to the next, so the order of calls within a test decides
 * the expected coordinates. Further tests cover text encoding, a disk that refuses writes, and the
 * small helpers CheckPrinter and IsOdd.
 */
#include "tests/shared/reports/ReportDoubles.h"

#include "shared/reports/basReports.h"

#include "platform/vb/Format.h"
#include "shared/reports/PlayScript.h"
#include "shared/reports/ReportScript.h"
#include "tests/support/FileSizeLimit.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {

// The header is four lines: two rules of asterisks around the time and the program's name. A
// script with nothing after it gives an empty list.
QStringList afterHeader(const QStringList& lines) {
    return lines.mid(4);
}

// The report used for the golden script: every recording call and routine.
void recordEveryCommand() {
    // An empty name and zeros ask for the defaults, which the script shows as Arial, size 10,
    // orientation 1 and scale mode 6.
    StartReport(QString(), 0, 0, 0);
    // The last argument says whether the line ends. With 0 the next text stays at the same Y; with
    // 1 it moves down by one line, here 3.940697.
    PrintAt(20, QStringLiteral("L"), QStringLiteral("Total"), 0);
    PrintAt(100, QStringLiteral("C"), QStringLiteral("Say \"hi\""), 1);
    PrintAt(190, QStringLiteral("R"), QStringLiteral("He said \"no\""), 1);
    // An unknown alignment records no text but still ends the line, so the next text is at three
    // line heights, 11.82209, and not at two.
    PrintAt(50, QStringLiteral("X"), QStringLiteral("not printed"), 1);
    PrintStringAt(10, QStringLiteral("L"), QStringLiteral("tab\there"), 0);
    PrintDateAt(60, QStringLiteral("L"), QStringLiteral("03/05/2024"), 0);
    // An empty date likewise leaves no line in the script yet moves down, which puts the amounts
    // at 15.76279, four line heights.
    PrintDateAt(90, QStringLiteral("L"), QString(), 1);
    PrintMoneyAt(190, QStringLiteral("R"), Currency::fromDouble(-1234.5), 0);
    PrintMoneyAt(150, QStringLiteral("R"), Currency(), 1);
    PrintWrapped(QStringLiteral("L"), 20, 10, QStringLiteral("abcd efgh ijkl"));
    // Empty and blank-only lines are dropped and take no height: "first" is at 27.58488 and
    // "second" just one line lower, at 31.52557.
    PrintWrapped(QStringLiteral("L"), 20, 40, QStringLiteral("first\r\n\r\n  \r\nsecond"));
    ReportBold(1);
    ReportFontSize(12);
    SetForeColor(255);
    // The position is nine lines down, 35.46627, and the rule is recorded half a unit lower, at
    // 35.96627.
    DrawRule();
    DrawLineStep(10, 20, 30, 0);
    DrawLine(100, 40, QString(), 580, 125, QStringLiteral("0"), QStringLiteral("B"));
    // The word "step" is accepted in lower case and makes the second pair of numbers a distance
    // instead of an end point.
    DrawLine(0, 50, QStringLiteral("step"), 190, 10, QStringLiteral("14"), QStringLiteral("BF"));
    DrawPicture(QStringLiteral("C:\\Pics\\logo (1).jpg"), 300, 100);
    DrawPicture(QStringLiteral("C:\\Pics\\logo.jpg"), 12.5f, 20, {40, 30});
    SetScaleWidth(100);
    SetScaleMode(6);
    ReportBold(0);
    StartNewPage();
    // Puts the position one and a half lines above the bottom, so "b" still starts on the page and
    // "c" starts below its end. No break comes between the lines of one call; the next call starts
    // the new page.
    SetCurrentY(GetScaleHeight() - 1.5f * GetTextHeight(QStringLiteral("A")));
    LPrint(QStringLiteral("a\r\nb\r\nc"));
    LPrint(QStringLiteral("after the break"));
    EndReport();
}

} // namespace

class Recording : public ReportTest {};

TEST_F(Recording, GoldenScriptOfEveryCommand) {
    recordEveryCommand();
    const QStringList lines = scriptLines();
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("'") + QString(62, QLatin1Char('*')));
    EXPECT_EQ(lines[1], "'*      GENERATED: 03/05/2024 14:07:09");
    EXPECT_EQ(lines[2], "'* SOURCE PROGRAM: VelmoTest");
    EXPECT_EQ(lines[3], lines[0]);
    // A quotation mark inside a text is stored as ÿ, since a real one would end the text, and the
    // tab is stored as a blank. The long fractions depend on the measured height of the font.
    const QStringList expected = {
        "FONTNAME = \"Arial\"",
        "FONTSIZE = 10",
        "ORIENTATION = 1",
        "SCALEMODE = 6",
        "LPRINT 20,0, \"Total\"",
        "CPRINT 100,0, \"Say ÿhiÿ\"",
        "RPRINT 190,3.940697, \"He said ÿnoÿ\"",
        "LPRINT 10,11.82209, \"tab here\"",
        "LPRINT 60,11.82209, \"03/05/2024\"",
        "RPRINT 190,15.76279, \"($1,234.50)\"",
        "RPRINT 150,15.76279, \"$0.00\"",
        "LPRINT 20,19.70348, \"abcd efgh\"",
        "LPRINT 20,23.64418, \"ijkl\"",
        "LPRINT 20,27.58488, \"first\"",
        "LPRINT 20,31.52557, \"second\"",
        "FONTBOLD = TRUE",
        "FONTSIZE = 12",
        "FORECOLOR = 255",
        "LINE (0.5,35.9662704467773)-STEP(215.873,0),0,",
        "LINE (10,20)-STEP(30,0),0,",
        "LINE (100,40)-(580,125),0,B",
        "LINE (0,50)-STEP(190,10),14,BF",
        "PAINTPICTURE [C:\\Pics\\logo (1).jpg](300)<100>",
        "PAINTPICTURE [C:\\Pics\\logo.jpg](12.5)<20,40,30",
        "SCALEWIDTH = 100",
        "SCALEMODE = 6",
        "FONTBOLD = FALSE",
        "NEWPAGE",
        "LPRINT 0,272.2677, \"a\"", // three lines near the bottom stay on their page
        "LPRINT 0,276.9993, \"b\"",
        "LPRINT 0,281.7309, \"c\"",
        "NEWPAGE",
        "LPRINT 2.116402,0, \"after the break\"", // X is kept over an automatic break
        "ENDDOC",
    };
    // Both scripts are compared as one string, so a failure shows the whole difference rather than
    // the first unequal line.
    EXPECT_EQ(afterHeader(lines).join('\n').toStdString(), expected.join('\n').toStdString());
}

// A text beyond the code page is recorded on a line in UTF-8 and replays as
// typed, quotes included; a line the code page holds stays in Windows-1252.
TEST_F(Recording, EveryCharacterOfATextIsRecordedAndReplayedAsTyped) {
    // In Windows-1252 the two characters "Ã©" are the bytes C3 A9, which in UTF-8 spell "é". The
    // third text would come back changed if its line were read in the wrong encoding.
    const QStringList texts = {
        QString::fromUtf8("μέλι και κανέλα \"🍰\""),
        QString::fromUtf8("Γιαγιά Ελένη, Бабушка, 祖母の味 ☕"),
        QString::fromUtf8("Ã© is no é"),
        QString::fromUtf8("café €5 \"q\""),
    };
    OpenScript();
    for (const QString& text : texts)
        LPrint(text + "\r\n");
    FlushScript();
    QFile file(folder.file("PRINT.TMP"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // E9 is é, 80 the euro sign and FF the stored quotation mark. The literal is split after \x80
    // because the digit 5 would otherwise be read as part of the escape.
    EXPECT_TRUE(bytes.contains(", \"caf\xE9 \x80"
                               "5 \xFFq\xFF\"\r\n"));
    const ScriptLines lines(bytes);
    QStringList replayed;
    // The header lines carry no text to replay, so only the LPRINT lines are collected.
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (GetCommandWord(lines[i]) == "LPRINT")
            replayed << ReadPrintText(lines[i]);
    EXPECT_EQ(replayed, texts);
}

// Each call's lines after the header, and where it leaves the position.
TEST_F(Recording, TextCallsSplitAtLineBreaksAndMoveThePosition) {
    OpenScript();
    // Brings the header into the file before the first count of lines, so it is not taken for
    // output of the first case.
    FlushScript();
    printer().setScaleMode(6);
    const float h = GetTextHeight(QStringLiteral("A"));
    struct Case {
        void (*print)(const QString&);
        QString text;
        QStringList lines;
        float x, y; // after the call, from (10, 20); NAN: X past the text
    };
    // A CR LF sends X to 0 and Y down a line, and an empty line costs height without being
    // recorded: "two" stands at 20 + 2h. A lone CR or LF is only a blank. An empty text records
    // nothing with LPrint and RPrint, but CPrint writes an empty line.
    const Case cases[] = {
        {LPrint, "", {}, 10, 20},
        {LPrint, "abc\r\n", {"LPRINT 10,20, \"abc\""}, 0, 20 + h},
        {LPrint,
         "one\r\n\r\ntwo",
         {"LPRINT 10,20, \"one\"", "LPRINT 0," + ScriptNumber(20 + h + h).text() + ", \"two\""},
         NAN,
         20 + h + h},
        {LPrint, "lone\rcr\nlf", {"LPRINT 10,20, \"lone cr lf\""}, NAN, 20},
        {RPrint, "a\"b", {"RPRINT 10,20, \"a" + QString(ScriptQuote) + "b\""}, NAN, 20},
        {RPrint, QString(), {}, 10, 20},
        {CPrint, "Title\r\n", {"CPRINT 10,20, \"Title\""}, 0, 20 + h},
        {CPrint, "", {"CPRINT 10,20, \"\""}, 10, 20},
    };
    for (const Case& c : cases) {
        // The cases share one script, so only the lines added since this count belong to the case.
        const qsizetype before = scriptLines().size();
        SetCurrentX(10);
        SetCurrentY(20);
        c.print(c.text);
        FlushScript();
        EXPECT_EQ(scriptLines().mid(before), c.lines) << c.text.toStdString();
        // NAN marks the cases where X ends past the text and is not compared here; NAN equals
        // nothing, so a comparison would fail.
        if (!std::isnan(c.x)) {
            EXPECT_FLOAT_EQ(GetCurrentX(), c.x) << c.text.toStdString();
        }
        EXPECT_FLOAT_EQ(GetCurrentY(), c.y) << c.text.toStdString();
    }
}

// X moves past a text as it was printed, whatever changes before X is read.
TEST_F(Recording, XMovesPastTheTextInTheFontAndScaleItWasPrintedIn) {
    SetScaleMode(6);
    const QString text = QStringLiteral("Wide words 123");
    const struct {
        const char* change;
        void (*apply)();
        void (*undo)();
    } cases[] = {
        {"bold", [] { SetFontBold(true); }, [] { SetFontBold(false); }},
        {"size", [] { SetFontSize(20); }, [] { SetFontSize(10); }},
        {"name", [] { SetFontName(QStringLiteral("Courier New")); },
         [] { SetFontName(QStringLiteral("Arial")); }},
        {"orientation", [] { SetOrientation(2); }, [] { SetOrientation(1); }},
    };
    for (const auto& c : cases) {
        SetCurrentX(10);
        // Measured before the change is applied, because the new font or orientation could give
        // the same text another width.
        const float past = 10 + GetTextWidth(text);
        LPrint(text);
        c.apply();
        EXPECT_FLOAT_EQ(GetCurrentX(), past) << c.change;
        c.undo();
    }
    SetCurrentX(10);
    // Two texts are printed with no reading of X between them, so both widths have to be added up.
    // The change from millimetres to twips then converts the sum at 56.7 twips to the millimetre:
    // 10 becomes 567.
    const float past = 10 + GetTextWidth(text) + GetTextWidth(QStringLiteral("ab"));
    LPrint(text);
    RPrint(QStringLiteral("ab"));
    SetScaleMode(1);
    EXPECT_NEAR(GetCurrentX(), past * 56.7, 0.01);
}

TEST_F(Recording, CentredTextOfTwoLinesRecordsTheFirstAndMovesHalfTheWidestLine) {
    printer().setScaleMode(6);
    SetCurrentX(100);
    CPrint(QStringLiteral("ab\r\nlonger line"));
    FlushScript();
    EXPECT_EQ(afterHeader(scriptLines()), QStringList{"CPRINT 100,0, \"ab\""});
    // The move is taken from the widest line, although that is the second one and does not reach
    // the script.
    EXPECT_FLOAT_EQ(GetCurrentX(), 100 + GetTextWidth(QStringLiteral("longer line")) / 2);
}

TEST_F(Recording, PositionsAfterPagesAndLines) {
    SetScaleMode(6);
    EXPECT_EQ(GetPageCount(), 1);
    EXPECT_EQ(GetOutputTarget(), "PRINTER");
    // With STEP the last pair is a distance, so the line ends at 0.5 + 190 = 190.5 and the
    // position is left there. DrawLineStep below works the same way: 5 + 7 = 12 and 6 + 8 = 14.
    DrawLine(0.5, 10, QStringLiteral("STEP"), 190, 0);
    EXPECT_FLOAT_EQ(GetCurrentX(), 190.5f);
    EXPECT_FLOAT_EQ(GetCurrentY(), 10);
    StartNewPage();
    EXPECT_EQ(GetPageCount(), 2);
    EXPECT_EQ(std::make_pair(GetCurrentX(), GetCurrentY()), std::make_pair(0.0f, 0.0f));
    DrawLineStep(5, 6, 7, 8);
    EXPECT_EQ(std::make_pair(GetCurrentX(), GetCurrentY()), std::make_pair(12.0f, 14.0f));
}

TEST_F(Recording, SetFontSizeOfZeroRecordsThePrintersSize) {
    SetFontSize(8.25);
    // A size of 0 leaves the printer's size alone but still writes a line, with the size then in
    // force.
    SetFontSize(0);
    FlushScript();
    EXPECT_EQ(afterHeader(scriptLines()), (QStringList{"FONTSIZE = 8.25", "FONTSIZE = 8.25"}));
}

TEST_F(Recording, StartReportWithDefaultsRecordsItsFourLines) {
    StartReport(QString(), 0, 0, 0);
    FlushScript();
    EXPECT_EQ(afterHeader(scriptLines()), (QStringList{"FONTNAME = \"Arial\"", "FONTSIZE = 10",
                                                       "ORIENTATION = 1", "SCALEMODE = 6"}));
    // StartReport also chooses the target: a script begun without it goes to PRINTER, as the test
    // of positions shows.
    EXPECT_EQ(GetOutputTarget(), "SCREEN");
    EXPECT_EQ(GetScaleMode(), 6);
}

TEST_F(Recording, PrintAtWithAnUnknownAlignmentStillSetsXAndEndsTheLine) {
    printer().setScaleMode(6);
    PrintAt(50, QStringLiteral("X"), QStringLiteral("lost"), 0);
    EXPECT_FLOAT_EQ(GetCurrentX(), 50);
    // Alignment letters are matched in capitals, so "l" is as unknown as "X". X is set and the
    // line ends, but no text is recorded.
    PrintAt(50, QStringLiteral("l"), QStringLiteral("lost"), 1);
    EXPECT_FLOAT_EQ(GetCurrentY(), GetTextHeight(QStringLiteral("A")));
    FlushScript();
    EXPECT_TRUE(afterHeader(scriptLines()).isEmpty());
}

TEST_F(Recording, WrappedTextBreaksAtTheLastBlankWithinTheLimit) {
    struct Case {
        short limit;
        QString text;
        QStringList pieces;
    };
    // With a limit of 10, "abcd efgh ijkl" is cut at the blank after "efgh", and that blank is
    // dropped. Other blanks are kept, as in " lead ". Twelve letters without a blank are cut at 5,
    // 5 and 2. A limit of 0 turns wrapping off, but line ends still split the text.
    const Case cases[] = {
        {10, "abcd efgh ijkl", {"abcd efgh", "ijkl"}},
        {40, "fits whole with blanks", {"fits whole with blanks"}},
        {30, "", {}},
        {5, "abcdefghijkl", {"abcde", "fghij", "kl"}}, // a word longer than the limit
        {0, "no limit at all", {"no limit at all"}},
        {10, " lead  and trail ", {" lead ", "and trail "}},
        // Lines end at CR LF, as stored, or at a bare LF as typed.
        {40, "Zo\u00eb O'Brien\r\nJean Reno", {"Zo\u00eb O'Brien", "Jean Reno"}},
        {40, "Zo\u00eb O'Brien\nJean Reno", {"Zo\u00eb O'Brien", "Jean Reno"}},
        {0, "one\ntwo\r\nthree", {"one", "two", "three"}},
    };
    for (const Case& c : cases) {
        const qsizetype before = scriptLines().size();
        PrintWrapped(QStringLiteral("L"), 20, c.limit, c.text);
        FlushScript();
        QStringList pieces;
        // The cases move down one page after another, so other commands, such as a page break, may
        // come between; only the texts are compared.
        for (const QString& line : scriptLines().mid(before))
            if (line.startsWith(QLatin1String("LPRINT")))
                pieces.append(ReadPrintText(line));
        EXPECT_EQ(pieces, c.pieces) << c.text.toStdString();
    }
}

TEST_F(Recording, MoneyAndAmounts) {
    printer().setScaleMode(6);
    PrintMoneyAt(100, QStringLiteral("L"), Currency::fromDouble(1234567.891), 0);
    PrintCurrencyAt(100, QStringLiteral("L"), Currency::fromDouble(-2.5), 0);
    FlushScript();
    const QStringList lines = afterHeader(scriptLines());
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(ReadPrintText(lines[0]), "$1,234,567.89");
    // The expected text comes from the same formatting function instead of a literal, so the test
    // holds whatever way that format writes a negative amount.
    EXPECT_EQ(ReadPrintText(lines[1]), vb::Format(Currency::fromDouble(-2.5), "Currency"));
}

// A recording many times the size of the blocks it is written in reaches
// the file whole and in order, the last lines too.
TEST_F(Recording, ALongRecordingReachesTheFileWholeAndInOrder) {
    printer().setScaleMode(6);
    QStringList expected;
    for (int line = 0; line < 3000; ++line) {
        // Each line carries its own number, so a lost, repeated or misplaced block shows up in the
        // comparison. X and Y are set anew each time, which keeps the coordinates equal and the
        // position away from the bottom of the page.
        const QString text = QStringLiteral("line %1 of a long report").arg(line);
        SetCurrentX(10);
        SetCurrentY(20);
        LPrint(text);
        expected << "LPRINT 10,20, \"" + text + "\"";
    }
    FlushScript();
    EXPECT_EQ(afterHeader(scriptLines()), expected);
}

TEST_F(Recording, ScriptIsNewAndOwnerOnlyAndAFailedReportLeavesNoScript) {
    // A file left from an earlier report stands in the way: the new script must replace it, not
    // add to it.
    QFile old(folder.file(QStringLiteral("PRINT.TMP")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("stale report\r\n");
    old.close();
    LPrint(QStringLiteral("fresh"));
    FlushScript();
    EXPECT_FALSE(scriptLines().contains("stale report"));
    const QFileDevice::Permissions permissions = QFile::permissions(ScriptPath);
    EXPECT_TRUE(permissions.testFlags(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(permissions & 0x00FF, 0); // nothing for the group or others

    EXPECT_THROW(
        {
            ReportRecording recording;
            LPrint(QStringLiteral("half a report"));
            throw VbError(13, QStringLiteral("Type mismatch"));
        },
        VbError);
    EXPECT_EQ(ScriptFile, nullptr);
    EXPECT_FALSE(QFile::exists(ScriptPath));
}

// A disk that fills up while a report is recorded: a script whose last
// lines are refused is deleted, never replayed as the report, and the reason
// is told; lines refused while recording fail the report at once.
TEST_F(Recording, AScriptTheDiskRefusesIsNeverReplayed) {
    LPrint(QStringLiteral("a line of the report"));
    LPrint(QStringLiteral("another line of the report"));
    const QString refused = "The file " + ScriptPath + " cannot be written: File too large";
    {
        // The four header lines alone come to 192 characters before their line ends, so no line of
        // the report fits. The limit ends with this block, before the results are checked.
        const FileSizeLimit limit(200);
        EndReport();
    }
    EXPECT_EQ(ScriptFile, nullptr);
    EXPECT_FALSE(QFile::exists(ScriptPath));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, refused);
    EXPECT_EQ(windows.record.windowsMade, 0);
    EXPECT_TRUE(printer().documents.empty());

    // A thousand lines are more than is held back before writing, so here the refusal comes while
    // LPrint is still recording and has to surface as an error, not wait for EndReport.
    const FileSizeLimit limit(200);
    EXPECT_THROW(
        {
            ReportRecording recording;
            for (int line = 0; line < 1000; ++line)
                LPrint(QStringLiteral("a line of a long report"));
        },
        VbError);
    EXPECT_FALSE(QFile::exists(ScriptPath));
}

TEST_F(Recording, TextBeyondTheCodePageTravelsWhole) {
    StartReport(QString(), 0, 0, 0);
    PrintAt(20, QStringLiteral("L"), QStringLiteral("Caf\u00e9 \"\u03a9\u03bc\u03ad\u03b3\u03b1\""),
            1);
    PrintAt(20, QStringLiteral("L"), QStringLiteral("Caf\u00e9 \"only\""), 1);
    EndReport();
    QFile file(folder.file(QStringLiteral("PRINT.TMP")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const ScriptLines lines(file.readAll());
    ASSERT_GE(lines.size(), 6);
    // The line the code page cannot hold is read back whole; the other stays
    // byte for byte in the code page.
    EXPECT_EQ(lines[8], QStringLiteral("LPRINT 20,0, \"Caf\u00e9 "
                                       "\u00ff\u03a9\u03bc\u03ad\u03b3\u03b1\u00ff\""));
    EXPECT_EQ(lines.bytes(9), "LPRINT 20,3.940697, \"Caf\xe9 \xffonly\xff\"");
}

TEST_F(Recording, CheckPrinter) {
    EXPECT_TRUE(CheckPrinter());
    // Having no printer is only reported by the return value; the function itself shows no
    // message.
    printers.installed = 0;
    EXPECT_FALSE(CheckPrinter());
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST(ReportRoutines, IsOdd) {
    // Negative numbers matter because -3 % 2 is -1 in C++, so a test for a remainder of 1 would
    // call -3 even.
    const std::pair<long, bool> cases[] = {
        {-3, true}, {0, false}, {1, true}, {2, false}, {-4, false}};
    for (const auto& [n, odd] : cases)
        EXPECT_EQ(IsOdd(n), odd) << n;
}
