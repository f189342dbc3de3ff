/*
 * Drives the sticky note window through its start, typing, saving, printing, formatting and
 * placement, and checks what reaches the disk, the clipboard, the printer and the message boxes.
 * Most tests call start(), which loads and shows a note from a temporary program folder, act on it
 * through its widgets or handlers, then read the result back from Sticky.txt or the settings file.
 * A second RichTextBox does the reading where the text matters, so the file is judged and not the
 * live note. Only one note can be loaded at a time, so a test that starts again must first destroy
 * the earlier one.
 */
#include "StickyFixture.h"

#include "platform/forms/Twips.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/WallpaperList.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestPictures.h"
#include "tests/support/TextPrinter.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

using Note = StickyTest;

// Gives the window's place in twips, the unit the settings file uses. At 15 twips to the pixel a
// window of 255 by 200 pixels reads 3825 by 3000. The rounding turns the converted values into the
// whole numbers a QRect holds.
QRect twipsOf(const QWidget& window) {
    return {qRound(pixelsToTwips(window.x())), qRound(pixelsToTwips(window.y())),
            qRound(pixelsToTwips(window.width())), qRound(pixelsToTwips(window.height()))};
}

TEST_F(Note, AFirstStartStandsAtTheCornerInYellowWithAnEmptyNoteAndNoHubButton) {
    auto note = start();
    EXPECT_EQ(twipsOf(*note), QRect(0, 0, 3825, 3000));
    // Colours are kept as Visual Basic numbers with red in the lowest byte: 65535 is 0x00FFFF, so
    // red 255, green 255 and blue 0, which is yellow.
    EXPECT_EQ(note->noteColour(), 65535);
    EXPECT_EQ(note->rtbSticky->palette().color(QPalette::Base), colorFromVb(65535));
    EXPECT_TRUE(QFile::exists(folder_.file("Sticky.txt")));
    EXPECT_EQ(QFileInfo(folder_.file("Sticky.txt")).size(), 0);
    EXPECT_FALSE(note->cmdRR->isVisibleTo(note.get()));
    EXPECT_EQ(note->windowTitle(), " Velmo Sticky Note 2006");
    EXPECT_EQ(note->lblDate->text(), "Dec 15 2005");
    EXPECT_EQ(note->lblTime->text(), "09:05 am");
    EXPECT_EQ(note->tray, nullptr) << "the offscreen desktop has no tray";
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(Note, SettingsThatDoNotReadTakeTheirDefaults) {
    struct Case {
        const char* key;
        const char* value;
        QRect place;
        long colour;
    };
    // Each row sets one key and leaves the others absent. A height of 600 is turned down for the
    // default 3000, while 601 is taken: 601 / 15 is 40.07, so the window gets 40 pixels and reads
    // back as 600 twips. A number followed by words counts up to the words, so "4800.5 wide" gives
    // 320 pixels, or 4800 twips. 16711680 is 0xFF0000, blue in this byte order.
    const Case cases[] = {
        {"HEIGHT", "600", {0, 0, 3825, 3000}, 65535},
        {"HEIGHT", "601", {0, 0, 3825, 600}, 65535}, // kept, to the nearest pixel
        {"WIDTH", "3824", {0, 0, 3825, 3000}, 65535},
        {"WIDTH", "4800.5 wide", {0, 0, 4800, 3000}, 65535},
        {"WIDTH", "abc", {0, 0, 3825, 3000}, 65535},
        {"XLOCATION", "1500", {1500, 0, 3825, 3000}, 65535},
        {"BackColour", "abc", {0, 0, 3825, 3000}, 65535},
        {"BackColour", "16711680", {0, 0, 3825, 3000}, 16711680},
        {"BackColour", "", {0, 0, 3825, 3000}, 0xC0FFFF}, // the design colour
    };
    for (const Case& c : cases) {
        // The file is removed so that a key from the row before cannot colour the next result.
        QFile::remove(folder_.file("velmostickynotes.ini"));
        setIni(c.key, c.value);
        // The note lives for one pass only. Form_Load turns a second copy away while another is
        // loaded, so a note kept beyond its pass would spoil the next one.
        frmSticky note;
        note.Form_Load();
        EXPECT_EQ(twipsOf(note), c.place) << c.key << "=" << c.value;
        EXPECT_EQ(note.noteColour(), c.colour) << c.key << "=" << c.value;
    }
}

TEST_F(Note, TheStartChangesAWallpaperThatIsDue) {
    const QString picture = SaveTestPicture(folder_.file("beach.jpg"), {8, 6});
    ASSERT_TRUE(WriteWallpaperList(folder_.file("Wallpaper.txt"), {picture}));
    // Only the switch and the period are written. With no WallpaperDate on record a daily change
    // counts as due, and the start is then expected to set one picture and write the day of the
    // fixed clock, day first.
    for (const char* key : {"Wallpaper", "WallpaperPeriod"}) {
        QString value = key == QLatin1String("Wallpaper") ? "TRUE" : "Daily";
        WriteIniValue(folder_.file("ZQM.ini"), "Settings", key, value);
    }
    auto note = start();
    EXPECT_EQ(wallpaper_.set.size(), 1);
    EXPECT_EQ(ReadIniValue(folder_.file("ZQM.ini"), "Settings", "WallpaperDate", ""), "15/12/2005");
}

TEST_F(Note, ASecondCopyEndsWithoutAWord) {
    auto first = start();
    frmSticky second;
    // The first note is still alive here, which is what makes Form_Load return false. The refusal
    // is silent, so the caller has nothing but the return value to go by.
    EXPECT_FALSE(second.Form_Load());
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(Note, TheHubButtonShowsBesideTheHubAndStartsIt) {
    // An empty file is enough, because the button goes by the presence of the file beside the
    // note. It has to be there before start(), and the click ends in the recording launcher, so
    // nothing is run.
    QFile hub(folder_.file("VelmoReminderPro"));
    ASSERT_TRUE(hub.open(QIODevice::WriteOnly));
    hub.close();
    auto note = start();
    ASSERT_TRUE(note->cmdRR->isVisible());
    note->cmdRR->click();
    ASSERT_EQ(launcher_.started.size(), 1U);
    EXPECT_EQ(launcher_.started[0].program, folder_.file("VelmoReminderPro"));
}

// Without a tray the minimised note stays on the taskbar; either way the
// note and its place are saved.
TEST_F(Note, MinimisingWithoutATraySavesAndStaysMinimised) {
    setIni("BackColour", "65535");
    auto note = start();
    note->move(300, 150);
    note->rtbSticky->setPlainText("Buy milk");
    note->showMinimized();
    QCoreApplication::processEvents();
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->isMinimized());
    // 300 pixels across and 150 down, times 15, are 4500 and 2250 twips. The place saved is the
    // one the window had before it was minimised.
    EXPECT_EQ(ini("XLOCATION"), "4500");
    EXPECT_EQ(ini("YLOCATION"), "2250");
    EXPECT_EQ(ini("WIDTH"), "3825");
    EXPECT_EQ(ini("HEIGHT"), "3000");
    QTextDocument saved;
    RichTextBox reader;
    ASSERT_TRUE(reader.LoadFile(folder_.file("Sticky.txt")));
    EXPECT_EQ(reader.toPlainText(), "Buy milk");
}

TEST_F(Note, ClosingSavesTheNoteAndThePlace) {
    setIni("BackColour", "65535");
    auto note = start();
    note->move(150, 75);
    note->rtbSticky->setPlainText("Call Ann");
    note->close();
    EXPECT_EQ(ini("XLOCATION"), "2250");
    // The second note is built while the first still exists but is loaded only after reset(),
    // since loading is the step that refuses a second copy. It reads 2250 twips back as 150
    // pixels.
    auto again = std::make_unique<frmSticky>();
    note.reset();
    ASSERT_TRUE(again->Form_Load());
    EXPECT_EQ(again->pos(), QPoint(150, 75));
    EXPECT_EQ(again->rtbSticky->toPlainText(), "Call Ann");
}

// A new install keeps the note but not its place: the settings file is made
// by the colour button, the setup window or the card window, never by a save.
TEST_F(Note, ASaveWritesNoPlaceUntilTheSettingsFileExists) {
    auto note = start();
    note->move(150, 75);
    note->rtbSticky->setPlainText("Call Ann");
    note->close();
    EXPECT_FALSE(QFile::exists(folder_.file("velmostickynotes.ini")));
    RichTextBox reader;
    ASSERT_TRUE(reader.LoadFile(folder_.file("Sticky.txt")));
    EXPECT_EQ(reader.toPlainText(), "Call Ann");
}

// The buttons stand in a row at the top, the separator at 380 twips over the
// note's top edge at 350, the note filling the width down to the labels.
TEST_F(Note, TheSeparatorAndTheNoteStandUnderTheButtonRow) {
    auto note = start();
    note->resize(twipsToPixels(3825), twipsToPixels(3000));
    // The expected edges are computed with twipsToPixels and not written as pixel numbers, because
    // they do not fall on whole pixels: 350 twips are 23.33 pixels and 380 are 25.33. The note's
    // height is the window's 3000 twips less 650.
    EXPECT_EQ(note->rtbSticky->geometry(),
              QRect(0, twipsToPixels(350), note->width(), twipsToPixels(3000 - 650)));
    EXPECT_EQ(note->Line2->geometry(), QRect(0, twipsToPixels(380), note->width(), 1));
    EXPECT_EQ(note->cmdColour->geometry().topLeft(), QPoint(0, 0));
    // QRect::right() is the last column inside the rectangle, so a box flush with the window's
    // edge ends at width() - 1.
    EXPECT_EQ(note->txtSearch->geometry().right(), note->width() - 1);
}

// A note is kept on disk soon after typing stops, not only when minimised or
// closed: a program killed in the middle loses no more than that moment.
TEST_F(Note, TypingIsKeptOnDiskOnceItPauses) {
    auto note = start();
    EXPECT_FALSE(note->TypingPause.isActive()) << "loading the note is no typing";
    // Real key events are sent here, and each change to the text has to leave the TypingPause
    // timer running.
    QTest::keyClicks(note->rtbSticky, "Ring O'Brien");
    EXPECT_TRUE(note->TypingPause.isActive());
    // The slot is called directly so that the test need not wait for the timer. It must also stop
    // the timer, or the same text would be saved again when the pause ran out.
    note->KeepTypedNote(); // what the pause then runs
    EXPECT_FALSE(note->TypingPause.isActive());
    RichTextBox reader;
    ASSERT_TRUE(reader.LoadFile(folder_.file("Sticky.txt")));
    EXPECT_EQ(reader.toPlainText(), "Ring O'Brien");
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(Note, ANoteTheDiskRefusesKeepsTheSavedOneAndSaysWhy) {
    auto note = start();
    note->rtbSticky->setPlainText("Call Ann");
    note->SaveNote();
    const QString file = folder_.file("Sticky.txt");
    // The good file is kept byte for byte. The comparison after the refused save shows that the
    // old note was neither cut short nor partly overwritten.
    const QByteArray saved = wholeFileBytes(file);
    note->rtbSticky->setPlainText(QString(9000, 'x'));
    {
        // The file needs at least one byte for each of the 9000 characters, so it cannot fit in
        // 4096 bytes and the write fails. The limit ends with the block, before the file is read
        // again.
        const FileSizeLimit limit(4096);
        note->SaveNote();
    }
    EXPECT_EQ(wholeFileBytes(file), saved);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt,
              "The note could not be saved to\r\n" + file + "\r\nFile too large");
}

// Closing on a full disk says why and keeps the note open with what was
// typed; once there is room, closing saves it and ends.
TEST_F(Note, ANoteThatCannotBeSavedStaysOpenWithWhatWasTyped) {
    auto note = start();
    note->rtbSticky->setPlainText(QString(9000, 'x'));
    {
        const FileSizeLimit limit(4096);
        // close() returns false when the window refuses to close. The note must take that path
        // when its save fails, or the typed text would be lost with the window.
        EXPECT_FALSE(note->close());
    }
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->rtbSticky->toPlainText(), QString(9000, 'x'));
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_TRUE(dialogs_.messages[0].prompt.endsWith("File too large"));

    // The same window is closed again without any further edit. The limit is gone, so the text
    // still held in the box can be written in full.
    EXPECT_TRUE(note->close());
    RichTextBox reader;
    ASSERT_TRUE(reader.LoadFile(folder_.file("Sticky.txt")));
    EXPECT_EQ(reader.toPlainText(), QString(9000, 'x'));
}

TEST_F(Note, AColourChosenPaintsTheNoteAndIsKept) {
    auto note = start();
    // No colour has been scripted yet, so the dialog acts as cancelled and the key must not be
    // written at all.
    note->cmdColour_Click(); // cancelled
    EXPECT_EQ(ini("BackColour"), "<none>");
    common_.colour = 0x80FF80;
    note->cmdColour_Click();
    // The colour is stored as a decimal number: 0x80FF80 is written as 8454016.
    EXPECT_EQ(ini("BackColour"), QString::number(0x80FF80));
    EXPECT_EQ(note->lblInfo->palette().color(QPalette::Window), colorFromVb(0x80FF80));
}

TEST_F(Note, PrintAsksThenPrintsTheNote) {
    auto note = start();
    note->rtbSticky->setPlainText("Printed words");
    // The answers are used in order. The first click gets No and must print nothing, the second
    // gets Yes and prints one document.
    dialogs_.answer(vbNo).answer(vbYes);
    note->cmdPrint_Click();
    EXPECT_TRUE(printers_.recording().documents.empty());
    note->cmdPrint_Click();
    ASSERT_EQ(printers_.recording().documents.size(), 1U);
    EXPECT_EQ(dialogs_.messages[0].prompt, "Do you wish to Print this Note direct to the Printer?");
}

// The share of a page's pixels that are white, and whether any is dark.
double whiteShare(const QImage& page, bool& hasInk) {
    // After conversion every pixel is one 32-bit value, which is what lets a scan line be read as
    // an array of QRgb whatever format the page came in.
    const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
    qint64 white = 0;
    hasInk = false;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            // Only pure white counts as white, so the soft edges of letters do not. Ink needs a
            // grey below 128, so a faint tint alone is not taken for print.
            white += line[x] == qRgb(255, 255, 255) ? 1 : 0;
            hasInk = hasInk || qGray(line[x]) < 128;
        }
    }
    return double(white) / (qint64(rgb.width()) * rgb.height());
}

// A short note prints on white paper; a long one goes on as many pages as it
// needs, the last white below its text too.
TEST_F(Note, ThePrintoutIsTheNoteOnWhitePaperPageByPage) {
    auto note = start();
    for (const int lines : {1, 150}) {
        QStringList text;
        for (int i = 0; i < lines; ++i)
            text << QStringLiteral("Line %1 of the printed note").arg(i + 1);
        note->rtbSticky->setPlainText(text.join('\n'));
        // Earlier printouts are dropped, so documents[0] is the one made in this pass.
        printers_.recording().documents.clear();
        dialogs_.answer(vbYes);
        note->cmdPrint_Click();
        ASSERT_EQ(printers_.recording().documents.size(), 1U);
        const std::vector<QImage>& pages = printers_.recording().documents[0];
        // One line must stay on a single page and 150 lines must run over. Every page is then
        // checked by itself, so a last page with a dark or tinted background below its text fails
        // even when the others are white.
        EXPECT_EQ(pages.size() > 1, lines > 1) << lines;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            bool hasInk = false;
            EXPECT_GT(whiteShare(pages[p], hasInk), 0.75) << lines << " lines, page " << p + 1;
            EXPECT_TRUE(hasInk) << lines << " lines, page " << p + 1;
        }
    }
}

// The note prints as text, so its printout can be searched and copied: the
// selection when there is one, else the whole note, page after page.
TEST_F(Note, ThePrintoutHoldsTheNotesWordsAsText) {
    auto note = start();
    // This printer double records words where the fixture's own records page images, so the
    // results are read from it and not from printers_.
    TextPrinters printers;
    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines << QStringLiteral("Line %1 of the Ελληνικά note").arg(i);
    note->rtbSticky->setPlainText(lines.join('\n'));
    dialogs_.answer(vbYes).answer(vbYes);
    note->cmdPrint_Click();
    ASSERT_EQ(printers.recording().documents.size(), 1U);
    EXPECT_GT(printers.recording().documents[0].size(), 1U);
    const QString words = printers.recording().words(0);
    EXPECT_TRUE(words.startsWith("Line 1 of the Ελληνικά note Line 2"))
        << words.left(80).toStdString();
    EXPECT_TRUE(words.endsWith("Line 150 of the Ελληνικά note")) << words.right(80).toStdString();

    QTextCursor chosen(note->rtbSticky->document());
    chosen.setPosition(5);
    chosen.setPosition(7, QTextCursor::KeepAnchor);
    note->rtbSticky->setTextCursor(chosen);
    note->cmdPrint_Click();
    ASSERT_EQ(printers.recording().documents.size(), 2U);
    EXPECT_EQ(printers.recording().words(1), "1");
}

TEST_F(Note, WithoutAPrinterThePrintButtonStaysOff) {
    printers_.installed = 0;
    auto note = start();
    EXPECT_FALSE(note->cmdPrint->isEnabled());
}

// Formatting and a pasted picture survive a save and a new start.
TEST_F(Note, FormatsAndAPastedPictureSurviveSaveAndLoad) {
    // The picture has to be in the program folder, as the menu item changes nothing without it.
    deliver("IDEA.BMP");
    auto note = start();
    RichTextBox& box = *note->rtbSticky;
    box.setPlainText("bold red struck ");
    const auto select = [&box](int from, int to) {
        QTextCursor cursor(box.document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);
    };
    // The menu handlers take no box as an argument, so the menu is opened on the box first, as in
    // each test here that uses them.
    note->showFormatMenu(&box, {});
    // The text is 16 characters long: "bold" takes 0 to 4, "red" 5 to 8 and "struck" 9 to 15. The
    // last selection, 16 to 16, is empty and puts the picture at the very end.
    select(0, 4);
    note->mnuFontBold_Click();
    select(5, 8);
    // 255 has only the red byte set, so it must come back as Qt::red.
    common_.colour = 255;
    note->mnuFontColour_Click();
    select(9, 15);
    note->mnuStrikeout_Click();
    select(16, 16);
    note->mnuIdea->trigger();
    EXPECT_FALSE(QApplication::clipboard()->image().isNull()) << "the clipboard keeps the picture";
    note->SaveNote();

    note.reset();
    auto again = start();
    const QTextDocument& doc = *again->rtbSticky->document();
    // A cursor without a selection reports the format of the character before it. format(7) is
    // therefore the "e" of "red", and format(17) the picture, which is character 16.
    const auto format = [&doc](int position) {
        QTextCursor cursor(const_cast<QTextDocument*>(&doc));
        cursor.setPosition(position);
        return cursor.charFormat();
    };
    EXPECT_EQ(format(2).fontWeight(), QFont::Bold);
    EXPECT_EQ(format(7).foreground().color(), QColor(Qt::red));
    EXPECT_TRUE(format(12).fontStrikeOut());
    EXPECT_FALSE(format(6).fontStrikeOut());
    EXPECT_TRUE(format(17).isImageFormat()) << doc.toPlainText().toStdString();
}

TEST_F(Note, StrikeoutStrikesAPlainSelectionAndClearsAnyOther) {
    auto note = start();
    RichTextBox& box = *note->rtbSticky;
    struct Case {
        std::pair<int, int> struckBefore; // characters struck before
        bool struckAfter;
    };
    // In turn, none, all and the middle two of the six letters are struck before the whole word is
    // selected. A partly struck selection is cleared, not completed, so only wholly plain text
    // gains the line.
    const Case cases[] = {{{0, 0}, true}, {{0, 6}, false}, {{2, 4}, false}};
    for (const Case& c : cases) {
        box.setPlainText("sample");
        QTextCursor cursor(box.document());
        QTextCharFormat strike;
        strike.setFontStrikeOut(true);
        cursor.setPosition(c.struckBefore.first);
        cursor.setPosition(c.struckBefore.second, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(strike);
        cursor.select(QTextCursor::Document);
        box.setTextCursor(cursor);
        note->showFormatMenu(&box, {});
        note->mnuStrikeout_Click();
        // Each position reads the character before it, so these are letters 0, 2 and 5. In the
        // last row letter 2 was struck and the other two were not, and all must end alike.
        for (int position : {1, 3, 6}) {
            QTextCursor probe(box.document());
            probe.setPosition(position);
            EXPECT_EQ(probe.charFormat().fontStrikeOut(), c.struckAfter)
                << c.struckBefore.first << "-" << c.struckBefore.second << " at " << position;
        }
    }
}

TEST_F(Note, AMissingPictureChangesNeitherNoteNorClipboard) {
    auto note = start();
    note->rtbSticky->setPlainText("unchanged");
    QApplication::clipboard()->setText("kept");
    note->showFormatMenu(note->rtbSticky, {});
    // No picture was delivered to the folder. Inserting goes by way of the clipboard, so the
    // clipboard's earlier text is checked as well as the note.
    note->mnuIdea->trigger();
    EXPECT_EQ(note->rtbSticky->toPlainText(), "unchanged");
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
}

TEST_F(Note, CutKeepsTheTextOnTheClipboardAndPasteTakesTextOnly) {
    auto note = start();
    RichTextBox& box = *note->rtbSticky;
    box.setPlainText("keep this");
    QTextCursor cursor(box.document());
    // "this" is characters 5 to 8, so the cut leaves "keep " with the space. The paste then goes
    // in where the cut left the cursor and restores the text.
    cursor.setPosition(5);
    cursor.setPosition(9, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
    note->showFormatMenu(&box, {});
    note->mnuCut_Click();
    EXPECT_EQ(box.toPlainText(), "keep ");
    EXPECT_EQ(QApplication::clipboard()->text(), "this");
    note->mnuPaste_Click();
    EXPECT_EQ(box.toPlainText(), "keep this");

    // The clipboard takes ownership of the data object, so it must not be deleted here. The pixels
    // are left unset because only the kind of data matters: an image with no text is refused with
    // a message.
    auto* picture = new QMimeData;
    picture->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QApplication::clipboard()->setMimeData(picture);
    note->mnuPaste_Click();
    ASSERT_EQ(dialogs_.messages.size(), 1U);
    EXPECT_EQ(dialogs_.messages[0].prompt, "Clipboard contains unknown data type!");
    EXPECT_EQ(dialogs_.messages[0].title, "Error");
    EXPECT_EQ(dialogs_.messages[0].flags, vbCritical);
    EXPECT_EQ(box.toPlainText(), "keep this");
}

TEST_F(Note, KeepingOnScreenPullsTheNoteInsideTheFreeArea) {
    // The area ends at x 1366 and y 24 + 744 = 768. A note of 255 by 200 can therefore start no
    // further than 1366 - 255 = 1111 across and 768 - 200 = 568 down.
    const QRect area(0, 24, 1366, 744); // a panel along the top
    struct Case {
        QRect note;
        QSize card;
        QPoint noteAt;
    };
    // A card hangs below the note and must fit too, so the lowest start becomes 768 - 200 - 190 =
    // 378. In the last row note and card end at 490 and nothing moves. When the note is taller
    // than the area, the top edge wins over the bottom one.
    const Case cases[] = {
        {{-50, 100, 255, 200}, {}, {0, 100}},           // off the left edge
        {{1300, 100, 255, 200}, {}, {1111, 100}},       // off the right edge
        {{100, 0, 255, 200}, {}, {100, 24}},            // under the panel
        {{100, 700, 255, 200}, {}, {100, 568}},         // off the bottom
        {{100, 50, 255, 900}, {}, {100, 24}},           // taller than the area: its top shows
        {{100, 500, 255, 200}, {300, 190}, {100, 378}}, // the card lifts the note
        {{100, 100, 255, 200}, {300, 190}, {100, 100}},
    };
    for (const Case& c : cases) {
        const NotePlacement placed = KeepNoteOnScreen(c.note, c.card, area);
        EXPECT_EQ(placed.note.topLeft(), c.noteAt) << c.note.x() << "," << c.note.y();
        EXPECT_EQ(placed.note.size(), c.note.size());
        // The card is expected at the note's left edge, directly under its 200 pixels. Without a
        // card size the result must be a null rectangle.
        const QRect card =
            c.card.isEmpty() ? QRect() : QRect(QPoint(c.noteAt.x(), c.noteAt.y() + 200), c.card);
        EXPECT_EQ(placed.card, card);
    }
}

} // namespace
