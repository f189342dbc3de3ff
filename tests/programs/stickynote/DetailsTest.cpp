/*
 * Tests the contact card that the sticky note opens from its search box. The fixture writes a
 * contacts database of known names and points the settings to it before the note starts; a helper
 * then types into the note's box and returns the card. From there the tests follow the card
 * through refining the search, printing, saving and loading, the format menu, the picture window
 * and closing. Closing links the two windows again, because it gives the note its search box back.
 */
#include "StickyFixture.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/Twips.h"
#include "programs/stickynote/frmDetails.h"
#include "shared/contacts/frmPrintBusinessCard.h"
#include "shared/database/SchemaSync.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RichTextBox.h"
#include "shared/pictures/frmPicture.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// A contacts database whose sort names hold an apostrophe (stored as a
// back-quote) and the characters a LIKE pattern would read.
class Details : public StickyTest {
protected:
    // The base class has made the folder by now. Rows from the database's creation are removed,
    // since the tests compare the lists of names exactly. The path goes both into the global and
    // into the settings file.
    Details() {
        const QString contacts = folder_.file("CONTACTS.MDB");
        EXPECT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Contacts), contacts));
        dao::Database db = dao::DBEngine::OpenDatabase(contacts);
        db.Execute("DELETE FROM [CONTACTS]");
        db.Close();
        ContactsDBPath = contacts;
        QString path = contacts;
        WriteIniValue(folder_.file("ZQM.ini"), "Settings", "ContactsDBPath", path);
        add("SMITH, JOHN", "John", "Smith", picture("john.png"));
        add("SMYTHE, ANN", "Ann", "Smythe");
        add("O`BRIEN, PAT", "Pat", "O`Brien");
        add("BRACKET [X], AL", "Al", "Bracket");
        add("STAR*, BO", "Bo", "Star");
        add("JONES, MARY", "Mary", "Jones");
    }
    // Opens and closes the database for each row, so no connection of the fixture is left open
    // when the note searches. Every row is marked private, so the searches also show that private
    // contacts are listed.
    void add(const char* sortName, const char* first, const char* last, const QString& file = {}) {
        dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
        db.Execute("INSERT INTO [CONTACTS] ([SORTNAME],[FIRSTNAME],[LASTNAME],[FILENAME],"
                   "[HOMETELEPHONENUMBER],[PRIVATE]) VALUES (?,?,?,?,?,?)",
                   {sortName, first, last, file, "555 0101", true});
        db.Close();
    }
    QString picture(const char* name) {
        QImage image(60, 40, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        image.save(folder_.file(name));
        return folder_.file(name);
    }
    // The note started and Enter pressed on the text in its search box.
    frmDetails& search(frmSticky& note, const QString& text) {
        note.txtSearch->setText(text);
        QTest::keyClick(note.txtSearch, Qt::Key_Return);
        EXPECT_NE(note.details(), nullptr);
        return *note.details();
    }
    static QStringList listed(const frmDetails& card) {
        QStringList names;
        for (int i = 0; i < card.lstSearch->count(); ++i)
            names << card.lstSearch->item(i)->text();
        return names;
    }
};

// A search finds the text anywhere in the sort name, and the first name found fills the card. The
// typed apostrophe in o'br has to be turned into the stored back-quote, and [ and * must stand for
// themselves: as a wildcard, * would list all six names and not just STAR*, BO. The cases run in
// order, since the last one expects the card of the one before it.
TEST_F(Details, TheSearchMatchesTheTextAsTypedInAnyCase) {
    auto note = start();
    struct Case {
        const char* typed;
        QStringList names;
        const char* card; // the card's first line afterwards
    };
    const Case cases[] = {
        {"sm", {"SMITH, JOHN", "SMYTHE, ANN"}, "John Smith"},
        {"o'br", {"O`BRIEN, PAT"}, "Pat O`Brien"},
        {"[x", {"BRACKET [X], AL"}, "Al Bracket"},
        {"*", {"STAR*, BO"}, "Bo Star"},
        {"zzz", {}, "Bo Star"}, // no match: the card stays
    };
    for (const Case& c : cases) {
        frmDetails& card = search(*note, c.typed);
        EXPECT_TRUE(card.isVisible());
        EXPECT_FALSE(note->txtSearch->isVisible());
        EXPECT_EQ(listed(card), c.names) << c.typed;
        EXPECT_EQ(card.rtbDetails->toPlainText().section('\n', 0, 0), c.card) << c.typed;
        card.close();
    }
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(Details, TheCardsOwnBoxRefinesAtEveryKeyAndBlanksChangeNothing) {
    auto note = start();
    frmDetails& card = search(*note, "s");
    // SMITH, SMYTHE and STAR* start with the letter, and JONES contains it, which makes four.
    EXPECT_EQ(listed(card).size(), 4);
    card.txtSearch->setText("sm");
    EXPECT_TRUE(card.picImage->isVisible()) << "John Smith's picture";
    card.txtSearch->setText("smy");
    EXPECT_EQ(listed(card), QStringList{"SMYTHE, ANN"});
    EXPECT_FALSE(card.picImage->isVisible());
    // Blanks are no search: the earlier list stays, where an empty pattern would have matched
    // every name.
    card.txtSearch->setText("   ");
    EXPECT_EQ(listed(card), QStringList{"SMYTHE, ANN"});
    // A search without a match empties the list and switches printing off, but the text of the
    // last contact remains on the card.
    card.txtSearch->setText("nobody");
    EXPECT_TRUE(listed(card).isEmpty());
    EXPECT_FALSE(card.cmdPrint->isEnabled()) << "print waits for a contact";
    EXPECT_EQ(card.rtbDetails->toPlainText().section('\n', 0, 0), "Ann Smythe");
}

// The card's text spans the window's width right of the list, the picture
// over its top right corner; the list ends 100 twips above the bottom.
TEST_F(Details, TheCardsTextSpansTheWidthUnderThePicture) {
    auto note = start();
    frmDetails& card = search(*note, "smith");
    ASSERT_TRUE(card.picImage->isVisible());
    // The first pass measures the card as it opened, the second after a resize, so the layout has
    // to follow the width.
    for (const int wider : {0, 100}) {
        card.resize(card.width() + wider, card.height());
        EXPECT_EQ(card.picImage->geometry().topRight(), QPoint(card.width() - 1, 0));
        EXPECT_EQ(card.rtbDetails->geometry().right(), card.width() - 1);
        EXPECT_EQ(card.rtbDetails->geometry().top(), 0);
        // childAt returns the topmost child at a point. The picture overlaps the text, so the
        // stacking order decides which of them is seen and clicked.
        EXPECT_EQ(card.childAt(card.picImage->geometry().center()), card.picImage)
            << "the picture is over the text";
        // Computed by way of twips to get the same rounding. A card 189 pixels high has 2835
        // twips; less 100 that is 2735, a little over 182 pixels.
        EXPECT_EQ(card.lstSearch->height(), twipsToPixels(pixelsToTwips(card.height()) - 100));
    }
}

TEST_F(Details, AContactsFileThatDoesNotOpenIsNamed) {
    QFile broken(folder_.file("CONTACTS.MDB"));
    // The file is spoiled before the note starts, so the first search is what meets it.
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a database at all, just some words to fill a page of it");
    broken.close();
    auto note = start();
    search(*note, "sm");
    ASSERT_FALSE(dialogs_.messages.empty());
    EXPECT_TRUE(dialogs_.messages[0].prompt.contains(folder_.file("CONTACTS.MDB")));
}

// Each of the first four lines may have 37 characters and the card at most eight lines. So 38
// characters in the third line are refused, while 60 in the fifth pass. A refusal shows a message
// and makes no print window.
TEST_F(Details, PrintChecksTheFirstFourLinesAndTheLineCount) {
    auto note = start();
    frmDetails& card = search(*note, "jones");
    const QString line37(37, 'x');
    struct Case {
        QStringList lines;
        bool prints;
    };
    const Case cases[] = {
        {{line37, line37, line37, line37, "5", "6", "7", "8"}, true},
        {{"1", "2", "3", "4", "5", "6", "7", "8", ""}, false}, // a trailing empty line counts
        {{"1", "2", line37 + "y", "4"}, false},
        {{"1", "2", "3", "4", QString(60, 'z')}, true},
    };
    for (const Case& c : cases) {
        dialogs_.messages.clear();
        card.rtbDetails->setPlainText(c.lines.join('\n'));
        card.cmdPrint_Click();
        auto* print = card.findChild<frmPrintBusinessCard*>();
        EXPECT_EQ(print != nullptr, c.prints) << c.lines.join('|').toStdString();
        EXPECT_EQ(dialogs_.messages.empty(), c.prints);
        // Deleted so that findChild does not find this window again in the next case and take a
        // refused card for a printed one.
        delete print;
    }
}

// The print window is shared code, so this makes sure that its number of copies lands in the
// note's own settings and leaves ZQM.ini untouched.
TEST_F(Details, PrintSettingsGoToTheNotesOwnFile) {
    auto note = start();
    frmDetails& card = search(*note, "jones");
    card.cmdPrint_Click();
    auto* print = card.findChild<frmPrintBusinessCard*>();
    ASSERT_NE(print, nullptr);
    EXPECT_TRUE(print->isVisible());
    print->cboCopies->setCurrentText("3");
    print->cmdPrint_Click();
    EXPECT_EQ(ini("Copies"), "3");
    EXPECT_EQ(ReadIniValue(folder_.file("ZQM.ini"), "Settings", "Copies", "<none>"), "<none>");
    EXPECT_EQ(printers_.recording().documents.size(), 1U);
}

TEST_F(Details, ASavedCardLoadsBackWithItsTextAndPicture) {
    auto note = start();
    frmDetails& card = search(*note, "smith");
    card.rtbDetails->append("Met at the fair");
    // The answer has to be waiting before the save, which asks its question while it runs.
    dialogs_.answer(vbYes);
    card.cmdSave_Click();
    EXPECT_EQ(dialogs_.messages[0].prompt, "Do you wish to Save this Business Card?");
    // Brings up a contact without a picture, so the text and the picture found after loading can
    // only have come from the saved card.
    card.txtSearch->setText("jones");
    EXPECT_EQ(card.cardPicturePath(), "");
    card.cmdLoad_Click();
    EXPECT_TRUE(card.rtbDetails->toPlainText().endsWith("Met at the fair"));
    EXPECT_EQ(card.cardPicturePath(), folder_.file("john.png"));
    // The loaded card does not come from a search, so the list is empty.
    EXPECT_TRUE(listed(card).isEmpty());

    // A card saved without a picture rewrites the picture file: no stale picture.
    card.txtSearch->setText("mary");
    dialogs_.answer(vbYes);
    card.cmdSave_Click();
    card.cmdLoad_Click();
    EXPECT_EQ(card.cardPicturePath(), "");
}

TEST_F(Details, ClosingKeepsTheSizeAndGivesTheSearchBoxBack) {
    auto note = start();
    frmDetails& card = search(*note, "sm");
    // QRect's bottom is the last row inside the note's frame, so one more puts the card directly
    // below it.
    EXPECT_EQ(card.pos(), QPoint(note->x(), note->frameGeometry().bottom() + 1));
    EXPECT_EQ(card.width(), note->width()) << "the note's width the first time";
    EXPECT_EQ(card.height(), twipsToPixels(2835));
    card.resize(400, 150);
    card.close();
    // The size is stored in twips, 15 to the pixel: 400 becomes 6000 and 150 becomes 2250. The
    // second search below reads it back as the same pixels.
    EXPECT_EQ(ini("DETAILSWIDTH"), "6000");
    EXPECT_EQ(ini("DETAILSHEIGHT"), "2250");
    EXPECT_TRUE(note->txtSearch->isVisible());
    EXPECT_EQ(note->txtSearch->text(), "");
    frmDetails& again = search(*note, "sm");
    EXPECT_EQ(again.size(), QSize(400, 150));
}

// Copy takes the selection of the box the menu opened over, the card's here.
TEST_F(Details, TheFormatMenuOverTheCardActsOnTheCard) {
    auto note = start();
    note->rtbSticky->setPlainText("note text");
    // The note has a selection too, so a command that acted on the wrong box would copy or cut
    // this text and be noticed.
    note->rtbSticky->selectAll();
    frmDetails& card = search(*note, "jones");
    QTextCursor cursor(card.rtbDetails->document());
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    card.rtbDetails->setTextCursor(cursor);
    note->showFormatMenu(card.rtbDetails, {});
    note->mnuCopy_Click();
    EXPECT_EQ(QApplication::clipboard()->text(), "Mary Jones");
    note->mnuCut_Click();
    // Cutting the selected name leaves its line break, so the text now begins with an empty line.
    EXPECT_TRUE(card.rtbDetails->toPlainText().startsWith("\nHOME: "));
    EXPECT_EQ(note->rtbSticky->toPlainText(), "note text");
}

TEST_F(Details, ThePictureOpensInItsWindowTitledWithTheName) {
    auto note = start();
    frmDetails& card = search(*note, "smith");
    card.picImage_Click();
    auto* viewer = card.findChild<frmPicture*>();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    // The viewer does not block the card, so the card can be closed while it is open and has to
    // take the viewer along.
    EXPECT_FALSE(viewer->isModal());
    EXPECT_EQ(viewer->windowTitle(), "SMITH, JOHN");
    card.close();
    EXPECT_FALSE(viewer->isVisible()) << "closed with the card";
}

TEST_F(Details, TypingInTheNotesBoxClosesTheCard) {
    auto note = start();
    frmDetails& card = search(*note, "sm");
    // The box is hidden while a card is open, so it is shown again before text is put into it.
    note->txtSearch->show();
    note->txtSearch->setText("other");
    EXPECT_FALSE(card.isVisible());
}

} // namespace
