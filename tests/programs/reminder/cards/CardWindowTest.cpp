/*
 * Drives the main window's card area: the tree, the card drawn for a record, the picture strip and
 * the category and source views. CurrentCategory picks the module and has to be set before a tree
 * is filled or a card is asked for. A record's key goes into lblVBM, SetToolTip reads it there,
 * and the drawn lines stay in cardLines, where the tests find them. LastShownRecordID remembers
 * the card on show, so a reminder already shown is not drawn again until another one has taken its
 * place. Modules with a database of their own need that file created first.
 */
#include "CardsFixture.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/Twips.h"
#include "programs/reminder/cards/CardPictures.h"
#include "programs/reminder/list/MainScreenArea.h"
#include "shared/library/DateTexts.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/pictures/frmDataPath.h"
#include "shared/pictures/frmPicture.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QToolTip>
#include <QTreeWidget>

#include <algorithm>

namespace {

class CardWindow : public CardsFixture {
protected:
    // HoverDetails lets the pointer change the card, and a click on a record switches it off. It
    // is set here so that a test can begin by pointing.
    std::unique_ptr<frmMain> openWindow() {
        auto w = openMainWindow();
        w->HoverDetails = true;
        return w;
    }

    // The card's lines as "text|x|y|colour|bold|size".
    static QStringList printed(const frmMain& w) {
        QStringList lines;
        for (const frmMain::CardLine& line : w.cardLines)
            lines << QStringLiteral("%1|%2|%3|%4|%5|%6")
                         .arg(line.text)
                         .arg(line.x)
                         .arg(line.y)
                         .arg(line.colour)
                         .arg(line.bold ? "B" : "-")
                         .arg(line.size);
        return lines;
    }
    // Leaves out places and sizes, for checks that are about content only.
    static QStringList texts(const frmMain& w) {
        QStringList lines;
        for (const frmMain::CardLine& line : w.cardLines)
            lines << line.text;
        return lines;
    }
    // Asks for a card without moving the pointer. The key is a kind letter and the record's
    // number, such as A1 for the first appointment, or a bare number.
    static void hover(frmMain& w, const QString& key) {
        w.lblVBM->setText(key);
        w.SetToolTip();
    }
    static int node(frmMain& w, const QString& text) { return w.TreeView->findNode(text); }
    // Two pixels in from the corner lies in the first visible row, so this tells what the tree is
    // scrolled to.
    static int topNode(frmMain& w) { return w.TreeView->nodeAt(QPoint(2, 2)); }
    // Fourteen letters with four books each give 14 headers and 56 books, 70 nodes in all, enough
    // to make the tree scroll. The IDs run on through the letters, so "B book 2" is record 4 + 2 =
    // 6.
    void booksTree(frmMain& w) {
        create(SuiteFile::Books);
        for (char letter = 'A'; letter <= 'N'; ++letter)
            for (int i = 1; i <= 4; ++i)
                add(SuiteFile::Books, "INSERT INTO BOOKS ([TITLE],[CATEGORY]) VALUES (?,?)",
                    {QStringLiteral("%1 book %2").arg(QChar(letter)).arg(i),
                     i % 2 ? QStringLiteral("Crime") : QStringLiteral("Travel")});
        CurrentCategory = "K";
        w.FillList(); // builds the books' tree and places it
    }
    // A picture file of the program folder.
    QString picture(const QString& name, int width = 120, int height = 80) {
        // The file has to exist as a readable image, because the picture list leaves out files
        // that are missing.
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = folder_.file(name);
        image.save(path, "JPG");
        return path;
    }
};

TEST_F(CardWindow, AKeyOrAListEntryBringsItsHeaderToTheTop) {
    auto w = openWindow();
    booksTree(*w);
    ASSERT_EQ(w->TreeView->nodeCount(), 14 * 5);
    w->TreeView_KeyDown(Qt::Key_C, Qt::NoModifier);
    EXPECT_EQ(topNode(*w), node(*w, "C"));
    EXPECT_EQ(w->TreeView->currentNode(), -1); // a key selects nothing
    // Too few nodes follow the last header: the view ends with the last node.
    w->TreeView_KeyDown(Qt::Key_N, Qt::NoModifier);
    QScrollBar* bar = w->TreeView->verticalScrollBar();
    EXPECT_EQ(bar->value(), bar->maximum());
    // A letter without a group and a number-pad digit change nothing.
    w->TreeView_KeyDown(Qt::Key_C, Qt::NoModifier);
    w->TreeView_KeyDown(Qt::Key_Q, Qt::NoModifier);
    w->TreeView_KeyDown(Qt::Key_7, Qt::KeypadModifier);
    EXPECT_EQ(topNode(*w), node(*w, "C"));

    w->lstCategories->addItems({"F", "B"});
    // Choosing an entry scrolls to the header and also selects it, whereas a key only scrolls.
    w->lstCategories->setCurrentRow(0);
    EXPECT_EQ(topNode(*w), node(*w, "F"));
    EXPECT_EQ(w->TreeView->currentNode(), node(*w, "F"));
    // A click on the entry already chosen, after the tree was scrolled away,
    // brings its header back to the top.
    w->lstCategories->show();
    w->TreeView_KeyDown(Qt::Key_B, Qt::NoModifier);
    ASSERT_EQ(topNode(*w), node(*w, "B"));
    // The clicked row is already the current one, so Qt signals no change of row and the list has
    // to react to the click itself.
    const QRect chosen = w->lstCategories->visualItemRect(w->lstCategories->item(0));
    QTest::mouseClick(w->lstCategories->viewport(), Qt::LeftButton, {}, chosen.center());
    EXPECT_EQ(topNode(*w), node(*w, "F"));
}

TEST_F(CardWindow, AClickFixesTheRecordAndAHeaderClickEmptiesTheKey) {
    auto w = openWindow();
    booksTree(*w);
    w->TreeView->setCurrentNode(node(*w, "B book 2"));
    w->TreeView_Click();
    // Four books under A come first, so the second one under B is record 6.
    EXPECT_EQ(CurrentRecordID, 6);
    EXPECT_EQ(w->lblVBM->text(), "6"); // the number, without the kind letter
    EXPECT_FALSE(w->HoverDetails);
    // A header has no record: its click sets the number to 0 and empties the key. An empty tree,
    // where no node is current, must end the same way.
    w->TreeView->setCurrentNode(node(*w, "B"));
    w->TreeView_Click();
    EXPECT_EQ(CurrentRecordID, 0);
    EXPECT_EQ(w->lblVBM->text(), "");
    w->TreeView->clear();
    w->TreeView_Click();
    EXPECT_EQ(w->lblVBM->text(), "");
}

TEST_F(CardWindow, ThePointerOnARecordDrawsItsCardOnceAndAClickedRecordStays) {
    auto w = openWindow();
    booksTree(*w);
    auto pointAt = [&](const QString& text) {
        // Calls the handler with the middle of the node's row, as a pointer resting on that row
        // would give it.
        w->TreeView_MouseMove(w->TreeView->nodeRect(node(*w, text)).center());
    };
    pointAt("A book 2");
    EXPECT_EQ(w->LastShownRecordID, "2");
    EXPECT_EQ(w->HoverText, "A book 2");
    EXPECT_EQ(CurrentRecordID, 2);
    EXPECT_EQ(w->Label7->toolTip(), " 2 ");
    // A click fixes it; over the same record the card stays, over a header too.
    w->TreeView->setCurrentNode(node(*w, "A book 2"));
    w->TreeView_Click();
    // Pointing at the clicked record again must not switch hovering back on.
    pointAt("A book 2");
    EXPECT_FALSE(w->HoverDetails);
    // A header resets CurrentRecordID, but the key stays "2", so the card on show still belongs to
    // the clicked book.
    pointAt("B");
    EXPECT_EQ(CurrentRecordID, 0);
    EXPECT_EQ(w->lblVBM->text(), "2");
    // Another record takes the card again.
    pointAt("A book 3");
    EXPECT_TRUE(w->HoverDetails);
    EXPECT_EQ(w->LastShownRecordID, "3");
}

// The grey of the darkest pixel inside the tool tip the widget shows.
int darkestTipPixel(QWidget* owner) {
    // The tip is a private window of Qt, so it can only be found by its class name among the
    // top-level widgets, and only while it is shown.
    QToolTip::showText(owner->mapToGlobal(QPoint(2, 2)), owner->toolTip(), owner);
    QWidget* tip = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible())
            tip = top;
    // 255 is white. With no tip found the result stays 255, so the caller's check for a value
    // below 100 fails instead of passing unnoticed.
    int darkest = 255;
    if (tip) {
        const QImage shown = tip->grab().toImage();
        // Three pixels are left out on each side, so that a dark border is not taken for text.
        for (int y = 3; y < shown.height() - 3; ++y)
            for (int x = 3; x < shown.width() - 3; ++x)
                darkest = std::min(darkest, qGray(shown.pixel(x, y)));
    }
    // Hidden before the next owner is measured, so that this tip is not found in its place.
    QToolTip::hideText();
    return darkest;
}

// The about label names the reminder's number in its tip. Its tip, and those
// of the search box and the backup marker, stay dark on pale yellow whatever
// colours their owners take.
TEST_F(CardWindow, TheAboutTipGivesTheNumberAndTipsCanBeRead) {
    auto w = openWindow();
    bill(day(2005, 3, 1), "Gas", 12);
    CurrentCategory = "All";
    // Only bill 1 exists. The tip takes its number from the key, whether or not the row is found.
    hover(*w, "B2");
    EXPECT_EQ(w->Label7->toolTip(), " 2 ");

    w->show();
    // Entering the label turns its own text white. A tip that took over this colour could not be
    // read on pale yellow, which the loop below checks.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(w->Label7, &enter);
    EXPECT_EQ(w->Label7->palette().color(QPalette::WindowText), QColor(Qt::white));
    for (QWidget* owner : {static_cast<QWidget*>(w->Label7), static_cast<QWidget*>(w->txtSearch),
                           static_cast<QWidget*>(w->panBackup)})
        EXPECT_LT(darkestTipPixel(owner), 100) << owner->objectName().toStdString();
}

TEST_F(CardWindow, RemindersPrintTheirCards) {
    auto w = openWindow();
    // Long enough to wrap at 50 characters: up to "house" it takes 49, and with "by" it would take
    // 52.
    appointment(day(2005, 12, 25), "10:00",
                "lunch with the whole family at the old farm house by the river");
    bill(day(2005, 3, 1), "Gas", 1234.5);
    // An amount of NULL has to print as an empty text, not as "0.00" the way a number would.
    db_.Execute("INSERT INTO BILLS ([DATE],[BILL],[AMOUNT]) VALUES (?,?,NULL)",
                {day(2005, 3, 2), "Water"});
    CurrentCategory = "All";
    // Reminder cards consist of drawn lines alone, so the name and the text box must keep what is
    // put in them here.
    w->lblName->setText("kept");
    w->rtbInfo->setPlainText("kept too");

    hover(*w, "A1");
    // From the third line on the heights are taken from the card itself, as only their order
    // matters. The checks that follow make sure that they grow downwards.
    EXPECT_EQ(
        printed(*w),
        QStringList({"DATE:|50|30|255|B|10", "Sunday 25/12/2005|1150|30|0|B|10",
                     QStringLiteral("APPOINTMENT:|50|%1|255|B|10").arg(w->cardLines[2].y),
                     QStringLiteral("lunch with the whole family at the old farm house|50|%1|0|B|8")
                         .arg(w->cardLines[3].y),
                     QStringLiteral("by the river|50|%1|0|B|8").arg(w->cardLines[4].y)}));
    EXPECT_GT(w->cardLines[2].y, 30);
    EXPECT_GT(w->cardLines[4].y, w->cardLines[3].y);

    hover(*w, "B1");
    EXPECT_EQ(texts(*w),
              QStringList({"DATE:", "Tuesday 01/03/2005", "BILL:", "Gas", "AMOUNT:", "1234.50"}));
    hover(*w, "B2");
    EXPECT_EQ(texts(*w).last(), "");
    EXPECT_EQ(w->lblName->text(), "kept");
    EXPECT_EQ(w->rtbInfo->toPlainText(), "kept too");

    // Number 0 belongs to no record. The card then opens with the heading for appointments instead
    // of a date.
    hover(*w, "A0");
    EXPECT_EQ(printed(*w).first(), "APPOINTMENTS or ENGAGEMENTS|50|30|16711680|B|10");

    // The same key again reads nothing; another key and back draws again.
    w->cardLines.clear();
    hover(*w, "A0");
    EXPECT_TRUE(w->cardLines.empty());
    hover(*w, "B1");
    hover(*w, "A0");
    EXPECT_FALSE(w->cardLines.empty());
    // A row that is gone keeps the card as it was.
    w->cardLines.clear();
    hover(*w, "A99");
    EXPECT_TRUE(w->cardLines.empty());
}

TEST_F(CardWindow, TheDateFollowsTheUsersOrder) {
    vb::setLocaleDateOrder(DateOrder::MonthFirst);
    SetDateFormats();
    // Taken over after SetDateFormats has renewed ShortDateFormat. The card prints its date in
    // this format, so 25 December becomes 12/25/2005.
    DateDisplayFormat = ShortDateFormat;
    auto w = openWindow();
    appointment(day(2005, 12, 25), "10:00", "LUNCH");
    CurrentCategory = "A";
    hover(*w, "A1");
    EXPECT_EQ(texts(*w), QStringList({"DATE:", "Sunday 12/25/2005", "APPOINTMENT:", "LUNCH"}));
}

TEST_F(CardWindow, EventsGiveAgeTooltipsAndHintsWhereThereIsRoom) {
    auto w = openWindow();
    event(day(1960, 12, 25), "Birthday", "john's birthday");
    // Forty lines fill the card to its foot, which leaves no room for the hint.
    event(day(1990, 6, 1), "15", QString("line\r\n").repeated(40));
    CurrentCategory = "E";
    struct Case {
        // The tip is worked out from the text pointed at. A date in front gives the age, and
        // "Birthday" after it adds the star sign. Without a leading date there is no tip, even if
        // the text speaks of a birthday.
        const char* hoverText;
        QString tooltip;
    };
    const Case cases[] = {
        {"25/12/1960 Birthday john",
         GetStarSign(day(1960, 12, 25)) + " - " + AgeText(day(1960, 12, 25))},
        {"25/12/1960 Anniversary", AgeText(day(1960, 12, 25))},
        {"Birthday of john", ""},
    };
    for (const Case& c : cases) {
        // Each case asks for the same key E1. Without this the later cases would count as already
        // shown and the tip would stay that of the first.
        w->LastShownRecordID.clear();
        w->HoverText = c.hoverText;
        hover(*w, "E1");
        EXPECT_EQ(w->lv->toolTip(), c.tooltip) << c.hoverText;
    }
    const double height = pixelsToTwips(w->picDetails->height());
    // A text all in small letters is printed with a capital at the start of each word, but the s
    // after the apostrophe stays small.
    EXPECT_EQ(texts(*w).mid(4, 1), QStringList({"John's Birthday"}));
    EXPECT_EQ(printed(*w).last(), QStringLiteral(" in either Day or Date Order.|0|%1|16711680|B|9")
                                      .arg(w->cardLines.back().y));
    // The hint is placed from the foot of the card and not after the text: its first line stands
    // 500 twips above the lower edge.
    EXPECT_EQ(w->cardLines[w->cardLines.size() - 2].y, static_cast<float>(height - 500));
    EXPECT_EQ(texts(*w).at(3), "Birthday");

    // A long event reaches the foot of the card: no hint.
    hover(*w, "E2");
    EXPECT_EQ(texts(*w).at(3), "15"); // a number prints as stored
    EXPECT_FALSE(texts(*w).contains(" in either Day or Date Order."));
}

TEST_F(CardWindow, NotesJournalAndToDoEmptyTheCardAtEveryCall) {
    auto w = openWindow();
    for (const char* code : {"N", "J", "G"}) {
        CurrentCategory = code;
        // The second round repeats the same key. These modules must empty both fields again, where
        // a reminder would skip a key it has just shown.
        for (int call = 0; call < 2; ++call) {
            w->lblName->setText("old");
            w->rtbInfo->setPlainText("old");
            hover(*w, "5");
            EXPECT_EQ(w->lblName->text(), "") << code;
            EXPECT_EQ(w->rtbInfo->toPlainText(), "") << code;
        }
    }
}

TEST_F(CardWindow, AFailingFileLeavesTheCardAndTheHubRunsOn) {
    auto w = openWindow();
    appointment(day(2005, 12, 25), "10:00", "LUNCH");
    CurrentCategory = "A";
    hover(*w, "A1");
    const QImage shown = w->picDetails->pixmap().toImage();
    // Both connections are closed before the file is removed, so that nothing holds it and the
    // next read has to fail.
    SharedDatabase.Close();
    db_.Close();
    QFile::remove(DataPath);
    // The tag A2 differs from the A1 on show, so pointing at this node makes the window try to
    // read. The events are then processed to give the tree its layout before the row's place is
    // asked for.
    w->TreeView->fill({{"lunch", "A2"}});
    w->TreeView->show();
    QCoreApplication::processEvents();
    w->TreeView_MouseMove(w->TreeView->nodeRect(0).center());
    EXPECT_EQ(w->picDetails->pixmap().toImage(), shown);
    EXPECT_EQ(w->LastShownRecordID, "2"); // not tried again until another record shows

    // A module whose album file is missing: the strip is not reached.
    CurrentCategory = "Z";
    GardenDBPath = folder_.file("NONE.MDB");
    // A new tag makes the node count as another record. With the old one the move would be passed
    // over and the missing album never tried.
    w->TreeView->setNodeTag(0, "Z3");
    w->TreeView_MouseMove(w->TreeView->nodeRect(0).center());
    EXPECT_EQ(w->LastShownRecordID, "3");
}

TEST_F(CardWindow, TheAlbumListsTheMainPictureAndTheSlotsBySortNumber) {
    create(SuiteFile::Contacts);
    const QString main = picture("main.jpg");
    const QString two = picture("two.jpg");
    const QString five = picture("five.jpg");
    // Slot 3 sorts first but its file is missing, so it drops out. Slot 5 with "2" comes before
    // slot 2 with "10", which holds only if the sort numbers are compared as numbers. A caption
    // gets a blank on each side, and one made of blanks becomes empty.
    add(SuiteFile::Contacts,
        "INSERT INTO CONTACTDATA ([ID],[PICFILE2],[PICFILE2CAPTION],[PIC2SORTNUM],[PICFILE3],"
        "[PIC3SORTNUM],[PICFILE5],[PICFILE5CAPTION],[PIC5SORTNUM]) VALUES (?,?,?,?,?,?,?,?,?)",
        {7, two, "word", "10", folder_.file("missing.jpg"), "1", five, "   ", "2"});
    struct Case {
        const char* name;
        const char* category;
        int id;
        QString main;
        std::vector<CardListPicture> pictures;
    };
    // The main picture leads the list without a caption, or drops out if its file is gone. Contact
    // 8 has no album row and the books' file is not created here, so both of these leave the main
    // picture alone.
    const Case cases[] = {
        {"main and slots", "T", 7, main, {{main, ""}, {five, ""}, {two, " word "}}},
        {"missing main", "P", 7, folder_.file("gone.jpg"), {{five, ""}, {two, " word "}}},
        {"no album row", "X", 8, main, {{main, ""}}},
        {"no album", "K", 7, main, {{main, ""}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CardPictureList(c.category, c.id, c.main), c.pictures) << c.name;
}

TEST_F(CardWindow, TheStripShowsTheFirstPictureOrTheDefault) {
    create(SuiteFile::Contacts);
    picture("Defaultscreen8.jpg");
    const QString two = picture("two.jpg", 300, 200);
    add(SuiteFile::Contacts,
        "INSERT INTO CONTACTDATA ([ID],[PICFILE2],[PICFILE2CAPTION],[PIC2SORTNUM]) VALUES "
        "(?,?,?,?)",
        {7, two, "word", "1"});
    auto w = openWindow();
    CurrentCategory = "P";
    CurrentRecordID = 7;
    // Reads the category and record number set just above, fills the list and starts AlbumIndex at
    // 1. ShowPictureStrip works from that list, so it has to come second.
    w->LoadCardPictureList();
    EXPECT_EQ(w->CardPictureCount, 1);
    EXPECT_EQ(w->AlbumIndex, 1);
    w->ShowPictureStrip();
    EXPECT_EQ(SelectedFilePath, two);
    EXPECT_EQ(w->lblPicCaption->text(), " word ");
    EXPECT_FALSE(w->imgOther->isHidden());
    screenshot(*w, "card-strip");

    CurrentRecordID = 8;
    w->LoadCardPictureList();
    // With no album row the list falls back to the default picture. The strip then hides the
    // picture's own widget and explains itself in the caption.
    EXPECT_EQ(w->CardPictures, QStringList({folder_.file("Defaultscreen8.jpg")}));
    w->ShowPictureStrip();
    EXPECT_TRUE(w->imgOther->isHidden());
    EXPECT_TRUE(w->lblPicCaption->text().startsWith("There are no Pictures to View."));
}

TEST_F(CardWindow, AnEventPictureStandsAtTheCardsRightEdge) {
    auto w = openWindow();
    // The size is thought of in twips and divided by 15, the twips in one pixel at 96 dots per
    // inch, which gives 200 by 133 pixels.
    const QString file = picture("party.jpg", 3000 / 15, 2000 / 15);
    db_.Execute("INSERT INTO EVENTS ([DATE],[SUBJECT],[EVENT],[FILENAME]) VALUES (?,?,?,?)",
                {day(2005, 3, 9), "Party", "a party", file});
    CurrentCategory = "E";
    hover(*w, "E1");
    ASSERT_FALSE(w->picImage->isHidden());
    EXPECT_EQ(SelectedFilePath, file);
    // contentsRect leaves out the card's frame, so the picture ends at the inner edge and does not
    // cover it.
    EXPECT_EQ(w->picImage->geometry().right(), w->picDetails->contentsRect().right());
    EXPECT_EQ(w->picImage->y(), 0);
    screenshot(*w, "event-card");
    // Appointments keep the picture on the card.
    appointment(day(2005, 3, 9), "09:00", "meeting");
    CurrentCategory = "All";
    hover(*w, "A1");
    EXPECT_FALSE(w->picImage->isHidden());
    screenshot(*w, "appointment-card");
}

TEST_F(CardWindow, TheCategoryViewListsTheTreesHeadersAndSurvivesAResize) {
    create(SuiteFile::Recipe);
    // The apostrophes are deliberate: one put into a query unescaped would end the text there. Two
    // recipes share Baking, which must be listed once.
    for (const auto& [title, category, source] :
         std::vector<std::array<const char*, 3>>{{"pie", "Grandma's", "Home"},
                                                 {"bread", "Baking", "Mill's"},
                                                 {"cake", "Baking", "Home"}})
        add(SuiteFile::Recipe, "INSERT INTO Recipe ([TITLE],[CATEGORY],[SOURCE]) VALUES (?,?,?)",
            {QString(title), QString(category), QString(source)});
    auto w = openWindow();
    CurrentCategory = "R";
    w->FillCategoryTree();
    EXPECT_TRUE(w->CategoryListShown);
    QStringList entries;
    for (int i = 0; i < w->lstCategories->count(); ++i)
        entries << w->lstCategories->item(i)->text();
    EXPECT_EQ(entries, QStringList({"Baking", "Grandma's"}));
    for (const QString& entry : entries)
        EXPECT_GE(node(*w, entry), 0) << entry.toStdString();
    screenshot(*w, "recipe-category-view");
    add(SuiteFile::Recipe, "INSERT INTO Recipe ([TITLE],[CATEGORY]) VALUES ('soup','Soups')");
    // A resize fills the open category view again from the database, so the Soups row added just
    // before makes the third entry.
    w->resize(1100, 720);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->CategoryListShown);
    EXPECT_EQ(w->lstCategories->count(), 3);

    w->DisplayBySource();
    EXPECT_FALSE(w->CategoryListShown);
    // The two entries match the two sources, Home and Mill's; the soup was stored without one.
    EXPECT_EQ(w->lstCategories->count(), 2);
    EXPECT_GE(node(*w, "Mill's"), 0);
    w->resize(1000, 700);
    QCoreApplication::processEvents();
    EXPECT_GE(node(*w, "Mill's"), 0); // a resize never swaps in the category view

    // Opened again first, so that the alphabetical view has a category list to put away.
    w->FillCategoryTree();
    w->DisplayAlphabetically();
    EXPECT_FALSE(w->CategoryListShown);
    EXPECT_TRUE(w->lstCategories->isHidden());
    EXPECT_GE(node(*w, "B"), 0);     // the recipes by initial
    EXPECT_GE(node(*w, "bread"), 0); // as stored
}

// The category view gives the list a quarter of the width and the tree
// 35 per cent, and moves the text, the name, the toolbar and the pictures to
// their right; the source view runs the tree down to the status bar.
TEST_F(CardWindow, TheCategoryAndSourceViewsPlaceTheColumnsBesideTheList) {
    create(SuiteFile::Recipe);
    add(SuiteFile::Recipe, "INSERT INTO Recipe ([TITLE],[CATEGORY],[SOURCE]) "
                           "VALUES ('pie','Baking','Home')");
    auto w = openWindow();
    CurrentCategory = "R";
    w->FillList();
    const double sw = pixelsToTwips(w->mainArea->width());
    const auto twips = [](int pixels) { return pixelsToTwips(pixels); };
    // The layout is worked out in twips but widgets stand on whole pixels, so a value may be off
    // by one pixel. The extra half twip takes up rounding.
    const double onePixel = twips(1) + 0.5;
    w->FillCategoryTree();
    const QRect list = w->lstCategories->geometry();
    const QRect tree = w->TreeView->geometry();
    const QRect text = w->rtbInfo->geometry();
    EXPECT_NEAR(twips(list.x()), 25, onePixel);
    EXPECT_NEAR(twips(list.width()), sw * 0.25, onePixel);
    // Compared exactly and in pixels: the tree has to begin where the list ends, without gap or
    // overlap.
    EXPECT_EQ(tree.x(), list.x() + list.width());
    EXPECT_NEAR(twips(tree.width()), sw * 0.35, onePixel);
    EXPECT_EQ(list.height(), tree.height());
    EXPECT_NEAR(twips(text.x()), twips(tree.x() + tree.width()) + 50, onePixel);
    // The text starts 50 twips right of the tree and stops 100 twips short of the area's right
    // edge.
    EXPECT_NEAR(twips(text.width()), sw - twips(text.x()) - 100, onePixel);
    for (const QWidget* beside : {static_cast<QWidget*>(w->lblName), static_cast<QWidget*>(w->TB),
                                  static_cast<QWidget*>(w->picPictures)})
        EXPECT_EQ(beside->x(), text.x()) << beside->objectName().toStdString();
    // The recipe card stands over the text, 20 twips narrower.
    EXPECT_EQ(w->picDetails->x(), text.x());
    EXPECT_NEAR(twips(w->picDetails->width()), twips(text.width()) - 20, onePixel);

    w->DisplayBySource();
    const QRect sourceTree = w->TreeView->geometry();
    EXPECT_EQ(w->lstCategories->width(), list.width()); // the list keeps its width
    EXPECT_EQ(sourceTree.x(), list.x() + list.width());
    EXPECT_NEAR(twips(sourceTree.width()), sw / 2.5, onePixel);
    // QRect::bottom() gives top + height - 1, so 1 is added to get the edge that must meet the
    // status bar.
    EXPECT_EQ(sourceTree.bottom() + 1, w->mainArea->height() - w->panInfo->height());
    EXPECT_EQ(w->TB->x(), w->rtbInfo->x());
    EXPECT_EQ(w->picDetails->x(), w->rtbInfo->x());
    // Unlike in the category view, the card here runs right up to the edge of the area.
    EXPECT_EQ(w->picDetails->x() + w->picDetails->width(), w->mainArea->width());
}

TEST_F(CardWindow, HowToCategoriesAreSubjectsWithoutAStrip) {
    create(SuiteFile::HowTo);
    // This module has no category column in play: the list is made from SUBJECT, so "Cars" is the
    // entry expected.
    add(SuiteFile::HowTo, "INSERT INTO HowTo ([SUBJECT],[HOWTO]) VALUES ('Cars','fix a tyre')");
    auto w = openWindow();
    CurrentCategory = "Y";
    w->FillCategoryTree();
    ASSERT_EQ(w->lstCategories->count(), 1);
    EXPECT_EQ(w->lstCategories->item(0)->text(), "Cars");
    EXPECT_TRUE(w->picPictures->isHidden());
}

TEST_F(CardWindow, LabelWordsTurnRedWhereverTheyStand) {
    auto w = openWindow();
    CurrentCategory = "MV";
    w->rtbInfo->setPlainText("MAKE: Ford\r\nnote: the colour: blue");
    // Moved away from the start on purpose. The colouring must bring the cursor back to 0 and
    // leave no selection, which would prove nothing if it had been there all along.
    w->rtbInfo->moveCursor(QTextCursor::End);
    w->colourCardLabels();
    const QString text = w->rtbInfo->toPlainText();
    QString red;
    for (int i = 0; i < text.size(); ++i) {
        QTextCursor cursor(w->rtbInfo->document());
        // charFormat() describes the character in front of the cursor, so character i is read from
        // position i + 1.
        cursor.setPosition(i + 1);
        red += cursor.charFormat().foreground().color() == QColor(255, 0, 0) ? 'r' : '.';
    }
    // In the document the line end is a single character, so "colour:" starts at 10 + 1 + 10 = 21.
    // Places counted in the raw text with its two-character line end would colour one character
    // too far along.
    EXPECT_EQ(red.toStdString(), "rrrrr................rrrrrrr.....");
    EXPECT_EQ(w->rtbInfo->textCursor().position(), 0);
    EXPECT_FALSE(w->rtbInfo->textCursor().hasSelection());
}

TEST_F(CardWindow, AClickOnThePictureEnlargesIt) {
    auto w = openWindow();
    // The click takes its file from SelectedFilePath and the window's title from lblName, so both
    // are set before it.
    SelectedFilePath = picture("big.jpg", 400, 300);
    w->lblName->setText("Ford Focus");
    w->picImage_Click();
    frmPicture* shown = w->findChild<frmPicture*>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->windowTitle(), "Ford Focus");
    EXPECT_TRUE(shown->isVisible());
    shown->close();
}

// Every view picture the panel can choose ships with the program.
TEST_F(CardWindow, AShippedViewPictureBecomesThePanelsBackground) {
    auto w = openWindow();
    const QString shipped = qEnvironmentVariable("VELMO_SOURCE_DIR") + "/assets/files/";
    for (const char* name : {"contactsview", "golfview"})
        for (int n = 1; n <= 4; ++n) {
            const QString file = QStringLiteral("%1%2.jpg").arg(QLatin1String(name)).arg(n);
            EXPECT_FALSE(QImage(shipped + file).isNull()) << file.toStdString();
            // The panel looks in the program folder and picks at random, so every picture it might
            // choose has to be there.
            QFile::copy(shipped + file, folder_.file(file));
        }
    for (const char* category : {"T", "Q"}) {
        CurrentCategory = category;
        const QBrush before = w->picPictures->palette().window();
        w->ShowRandomViewPicture();
        EXPECT_TRUE(w->picPictures->isVisible());
        // Which picture comes up is left to chance, so the test asks only that the background has
        // changed.
        EXPECT_NE(w->picPictures->palette().window(), before) << category;
    }
}

TEST_F(CardWindow, NamesTakeTheirCaseFromTheSettingAtTheStart) {
    for (const char* value : {"False", "True"}) {
        // Stored before the window is made, because the setting is read while the window starts.
        setting("ContactsUpperCase", value);
        UseUpperCaseNames = !UseUpperCaseNames;
        auto w = openWindow();
        EXPECT_EQ(UseUpperCaseNames, QString(value) == "True");
    }
}

TEST_F(CardWindow, BooksTreeAndCard) {
    auto w = openWindow();
    booksTree(*w);
    // The default picture has to be in the folder before the pointer reaches the book, as the
    // strip falls back on it for a record without pictures.
    picture("Defaultscreen8.jpg");
    w->TreeView_MouseMove(w->TreeView->nodeRect(node(*w, "A book 1")).center());
    screenshot(*w, "books-tree");
}

} // namespace
