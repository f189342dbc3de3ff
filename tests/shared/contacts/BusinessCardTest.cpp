/*
 * Follows a business card from contact record to printed page: filling the card from a contact,
 * its limits on lines and width, fitting the picture, saving and loading, and printing copies in
 * columns. Each test adds contacts to a database in the fixture's folder and opens the card window
 * by the ID it gets back. Printed pages are checked by measuring the dark pixels in chosen areas.
 * File failures are brought about by real obstacles or by guards that last for one block, so
 * results are read after the guard is gone.
 */
#include "shared/contacts/frmBusinessCard.h"
#include "shared/contacts/frmNewContact.h"
#include "shared/contacts/frmPrintAddressBook.h"
#include "shared/contacts/frmPrintBusinessCard.h"

#include "platform/dao/DBEngine.h"
#include "platform/services/ProgramFolder.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "shared/library/frmModuleInformation.h"
#include "tests/shared/reports/ReportDoubles.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/RightClick.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <utility>

namespace {

using CardFields = std::initializer_list<std::pair<const char*, dao::Value>>;

// Points the suite's global settings and contacts paths into the fixture's folder, so windows
// opened by a test work on that folder's files.
class BusinessCard : public ReportTest {
protected:
    // The paths are set before the database is created, and before a test can open a window that
    // reads them. ASSERT cannot be used in a constructor, hence EXPECT.
    BusinessCard() {
        SettingsFilePath = folder.file("ZQM.ini");
        ContactsDBPath = folder.file("CONTACTS.MDB");
        EXPECT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Contacts), ContactsDBPath));
    }
    double addContact(CardFields fields) {
        dao::Database db = dao::DBEngine::OpenDatabase(ContactsDBPath);
        // Selecting on ID 0 opens a recordset to add through without reading the contacts already
        // there.
        dao::Recordset rs = db.OpenRecordset("SELECT * FROM [Contacts] WHERE [ID]=0");
        rs.AddNew();
        for (const auto& [name, value] : fields)
            rs.setValue(name, value);
        rs.Update();
        // After Update the new row is not the current one; moving to LastModified is what makes
        // the ID read below belong to it.
        rs.setBookmark(rs.LastModified());
        const double id = static_cast<double>(rs["ID"].toLong());
        db.Close();
        return id;
    }
    // A picture file of the given size in twips (15 a pixel at 96 DPI).
    QString picture(const char* name, int widthTwips, int heightTwips) {
        // 900 by 600 twips becomes an image of 60 by 40 pixels.
        QImage image(widthTwips / 15, heightTwips / 15, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        // 96 dots an inch is 3780 dots a metre, rounded. The resolution is set so that the file's
        // size in twips comes out as asked.
        image.setDotsPerMeterX(qRound(96 / 0.0254));
        image.setDotsPerMeterY(qRound(96 / 0.0254));
        const QString path = folder.file(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }
};

TEST_F(BusinessCard, TheFillFollowsTheContactsKindAndLeavesOutWhatIsEmpty) {
    struct Case {
        CardFields fields;
        QStringList lines;
    };
    // PRIVATE picks the home or the business fields. Ann is private, so her work street, work fax
    // and second work number are left out; Bo is not, so his work numbers show. The first case
    // also shows FULLNAME being trimmed.
    const Case cases[] = {
        {{{"FULLNAME", " ACME Pty "}, {"PRIVATE", false}}, {"ACME Pty"}},
        {{{"FIRSTNAME", "Ann"},
          {"LASTNAME", "Lee"},
          {"PRIVATE", true},
          {"HOMEADDRESSSTREET", "1 Main St"},
          {"HOMEADDRESSCITY", "Hull"},
          {"HOMEADDRESSPOSTALCODE", "4000"},
          {"BUSINESSADDRESSSTREET", "9 Work Rd"},
          {"HOMEFAXNUMBER", "111"},
          {"BUSINESSFAXNUMBER", "222"},
          {"BUSINESS2TELEPHONENUMBER", "333"}},
         {"Ann Lee", "1 Main St Hull", ", 4000", "FAX: 111"}}, // no state: the separator stays
        {{{"FIRSTNAME", "Bo"},
          {"PRIVATE", false},
          {"BUSINESSADDRESSSTATE", "QLD"},
          {"BUSINESSTELEPHONENUMBER", "444"},
          {"BUSINESS2TELEPHONENUMBER", "555"},
          {"BUSINESSFAXNUMBER", "222"},
          {"WEBPAGE", "www.bo.example"}},
         {"Bo", "QLD", "WORK: 444", " OR 555", "FAX: 222", "WEB: www.bo.example"}},
    };
    for (const Case& c : cases) {
        frmBusinessCard w(addContact(c.fields));
        EXPECT_EQ(w.cardLines(), c.lines);
        EXPECT_TRUE(w.cmdPrint->isEnabled());
    }
    // An ID with no contact gives an empty card that cannot be printed.
    frmBusinessCard missing(9999);
    EXPECT_TRUE(missing.cardLines().isEmpty());
    EXPECT_FALSE(missing.cmdPrint->isEnabled());
}

TEST_F(BusinessCard, TheContactWindowsOpenInTheMiddleOfTheScreenNotOfTheirOwner) {
    QWidget owner;
    // A small owner in the corner has its centre near (150, 100), far enough from the screen's
    // centre to tell the two apart.
    owner.setGeometry(0, 0, 300, 200);
    owner.show();
    const double id = addContact({{"FIRSTNAME", "Al"}});
    frmBusinessCard card(id, &owner);
    frmPrintAddressBook book(&owner);
    frmNewContact newContact(true, &owner);
    for (QWidget* window : std::initializer_list<QWidget*>{&card, &book, &newContact}) {
        window->show();
        const QPoint offCentre = window->geometry().center() - owner.screen()->geometry().center();
        // Two pixels either way allow for halves lost when sizes are divided.
        EXPECT_LE(std::abs(offCentre.x()), 2) << window->windowTitle().toStdString();
        EXPECT_LE(std::abs(offCentre.y()), 2) << window->windowTitle().toStdString();
        window->hide();
    }
}

TEST_F(BusinessCard, AFullCardHasTwelveLinesInRedAndIsRefused) {
    // Fourteen fields make twelve lines: first and last name share one, and PRIVATE prints
    // nothing.
    CardFields full = {{"FIRSTNAME", "Al"},
                       {"LASTNAME", "Full"},
                       {"PRIVATE", true},
                       {"HOMEADDRESSSTREET", "1 St"},
                       {"HOMEADDRESSSTATE", "QLD"},
                       {"HOMETELEPHONENUMBER", "1"},
                       {"MOBILETELEPHONENUMBER", "2"},
                       {"BUSINESSTELEPHONENUMBER", "3"},
                       {"BUSINESS2TELEPHONENUMBER", "4"},
                       {"HOMEFAXNUMBER", "5"},
                       {"EMAIL1ADDRESS", "a@x"},
                       {"EMAIL2ADDRESS", "b@x"},
                       {"EMAIL3ADDRESS", "c@x"},
                       {"WEBPAGE", "w"}};
    frmBusinessCard w(addContact(full));
    EXPECT_EQ(w.lblLines->text(), "12");
    EXPECT_EQ(w.lblLines->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_FALSE(w.printCheck());
    EXPECT_EQ(dialogs.messages.back().prompt,
              "You have exceeded the maximum (8) lines.\r\nEnsure you have no blank lines .. "
              "Click at the end of the last line and press the delete key to remove\r\nPlease "
              "remove before printing");
}

// The right button over the card pops up the Format menu, not the standard
// edit menu.
TEST_F(BusinessCard, TheRightButtonOverTheCardShowsTheFormatMenu) {
    frmBusinessCard w(addContact({{"FIRSTNAME", "Al"}}));
    EXPECT_EQ(PopUpOfRightClick(w.rtbDetails->viewport()), FormatMenuOwner().mnuFormat);
}

TEST_F(BusinessCard, BesideAPictureTheFirstFourLinesKeepTo37Characters) {
    // One character over the limit of 37.
    const QString long38(38, 'x');
    frmBusinessCard w(addContact({{"FIRSTNAME", "Al"}, {"FILENAME", picture("p.png", 900, 600)}}));
    w.rtbDetails->setPlainText("Al\nline\n" + long38);
    EXPECT_FALSE(w.printCheck());
    EXPECT_EQ(dialogs.messages.back().prompt,
              long38 + "\r\nThe above line has exceed 37 characters and may run into your picture");
    // The long text is now the fifth line, below the picture, where the rule no longer applies.
    w.rtbDetails->setPlainText("Al\n2\n3\n4\n" + long38);
    EXPECT_TRUE(w.printCheck());
    // The text refused above is put back, so the pass below can come just from removing the
    // picture.
    w.rtbDetails->setPlainText("Al\nline\n" + long38);
    QTest::mouseClick(w.picImage, Qt::RightButton); // lifts the picture and the rule
    EXPECT_TRUE(w.cardPicture().isNull());
    EXPECT_TRUE(w.printCheck());
}

TEST_F(BusinessCard, PicturesAreFittedInto900Twips) {
    // Pairs of size and expected result. The longer side is brought down to 900 and the other
    // follows in proportion, so 1800 by 600 is halved to 900 by 300. A picture that already fits
    // is not enlarged.
    const std::pair<QSize, QSize> cases[] = {{{1800, 600}, {900, 300}},
                                             {{600, 1800}, {300, 900}},
                                             {{600, 400}, {600, 400}},
                                             {{900, 900}, {900, 900}}};
    for (const auto& [size, shown] : cases)
        EXPECT_EQ(CardPictureSize(size), shown) << size.width() << "x" << size.height();
    frmBusinessCard w(addContact({{"FIRSTNAME", "Al"}, {"FILENAME", picture("w.png", 1800, 600)}}));
    EXPECT_EQ(w.cardPictureTwips(), QSize(900, 300));
    // 900 and 300 twips at 15 a pixel.
    EXPECT_EQ(w.picImage->size(), QSize(60, 20));
    // In the card's top right corner, over the text.
    w.show();
    // QRect's right edge is left + width - 1, so a picture flush with the border ends at width -
    // 1.
    EXPECT_EQ(w.picImage->geometry().topRight(), QPoint(w.width() - 1, 0));
    // childAt returns the topmost child at a point, which shows that the text box does not cover
    // the picture.
    EXPECT_EQ(w.childAt(w.picImage->geometry().center()), w.picImage);
}

TEST_F(BusinessCard, SaveAndLoadKeepTextFormatAndPictureAndTwoContactsOfOneNameShowTheirOwn) {
    const QString pic = picture("p.png", 600, 400);
    const double first = addContact(
        {{"SORTNAME", "LEE, Al"}, {"FIRSTNAME", "Al"}, {"LASTNAME", "Lee"}, {"FILENAME", pic}});
    // Same names and sort name as the first contact; just the web line tells them apart, so a
    // lookup by name could show the wrong card.
    const double second = addContact(
        {{"SORTNAME", "LEE, Al"}, {"FIRSTNAME", "Al"}, {"LASTNAME", "Lee"}, {"WEBPAGE", "w"}});
    EXPECT_EQ(frmBusinessCard(second).cardLines(), QStringList({"Al Lee", "WEB: w"}));

    // One Yes is for the save, the other for the load further down.
    dialogs.answer(vbYes).answer(vbYes);
    frmBusinessCard w(first);
    w.cmdSave_Click();
    EXPECT_TRUE(QFile::exists(folder.file("StickyCard.txt")));
    QFile saved(folder.file("StickyCardPic.txt"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), '"' + pic + "\"\r\n");

    frmBusinessCard other(second);
    other.cmdLoad_Click();
    // The loaded card replaces the second contact's own text, so its web line is gone.
    EXPECT_EQ(other.cardLines(), QStringList({"Al Lee"}));
    EXPECT_EQ(other.cardPicturePath(), pic);
    EXPECT_FALSE(other.cardPicture().isNull());
    QTextCursor cursor(other.rtbDetails->document());
    // charFormat describes the character before the cursor, so the cursor first steps past the
    // opening letter.
    cursor.movePosition(QTextCursor::NextCharacter);
    EXPECT_TRUE(cursor.charFormat().font().bold());
}

TEST_F(BusinessCard, ACardFileThatCannotBeWrittenIsNamed) {
    // A folder of that name stops the write whatever rights the user running the test has.
    ASSERT_TRUE(QDir(folder.path()).mkdir("StickyCard.txt")); // a folder in the file's place
    dialogs.answer(vbYes);
    frmBusinessCard w(addContact({{"FIRSTNAME", "Al"}}));
    w.cmdSave_Click();
    // The first message is the question before saving, the second the failure.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_TRUE(dialogs.messages[1].prompt.contains(folder.file("StickyCard.txt")));
}

TEST_F(BusinessCard, ACardTheDiskRefusesKeepsTheSavedOneAndSaysWhy) {
    const QString card = folder.file("StickyCard.txt");
    putWholeFile(card, "{\\rtf1 earlier card}");
    dialogs.answer(vbYes);
    frmBusinessCard w(addContact({{"FIRSTNAME", "Al"}, {"FILENAME", picture("p.png", 600, 400)}}));
    {
        // Files may not grow past 64 bytes while this object lives. The block ends before the
        // checks, so the limit covers the save alone.
        const FileSizeLimit limit(64);
        w.cmdSave_Click();
    }
    // The earlier card must survive byte for byte, so a failed save may not have cut or
    // overwritten it.
    EXPECT_EQ(wholeFileBytes(card), "{\\rtf1 earlier card}");
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].prompt,
              "The Business Card could not be saved to\r\n" + card + "\r\nFile too large");
}

// The left and top edge of the ink inside the area (10 twips a pixel).
QRect cardInk(const QImage& page, const QRect& area) {
    // A null rectangle united with another gives the other, so an area without ink returns null;
    // later checks rely on that.
    QRect ink;
    // bottom() and right() are the last row and column inside the area, hence the inclusive loops.
    // Pixels with a grey of 200 or more count as paper, which leaves out faint edges.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(page.pixel(x, y)) < 200)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST_F(BusinessCard, TenCopiesFillTwoColumnsOfFiveAndTheSettingsFollowAPrint) {
    QImage photo(60, 40, QImage::Format_RGB32);
    photo.fill(Qt::black);
    frmPrintBusinessCard print({{"Al Lee", "WEB: w"}, photo, QSize(900, 600)}, SettingsFilePath);
    print.Form_Load();
    EXPECT_EQ(print.cboTopMargin->currentText(), "700");
    EXPECT_EQ(print.cboLeftMargin->currentText(), "1000");
    EXPECT_EQ(print.cboCopies->currentText(), "10");
    // 25 is not accepted as a number of copies, and the box keeps 10.
    print.cboCopies->setEditText("25");
    EXPECT_EQ(print.cboCopies->currentText(), "10");
    print.cmdPrint_Click();
    ASSERT_EQ(printer().documents.size(), 1u);
    const QImage& page = printer().documents[0].at(0);
    for (int row = 0; row < 5; ++row) {
        // The top margin of 700 twips is 70 pixels at 10 twips each, and cards follow 3000 twips
        // apart: rows start at 70, 370, 670, 970 and 1270.
        const int y = 70 + row * 300;
        // The left margin of 1000 twips is x 100; the second column starts 5420 twips further
        // right.
        for (const int x : {100, 642}) {
            // The area begins 5 pixels left of the text, so ink that starts too early is seen as
            // well.
            const QRect text = cardInk(page, QRect(x - 5, y, 250, 80));
            EXPECT_NEAR(text.left(), x, 3) << row;
            EXPECT_NEAR(text.top(), y, 5) << row;
            const QRect pic = cardInk(page, QRect(x + 290, y - 5, 200, 120));
            // The picture starts 3000 twips right of the text. Its 135 by 90 pixels are 1350 by
            // 900 twips, one and a half times the 900 by 600 given.
            EXPECT_EQ(pic, QRect(x + 300, y, 135, 90)) << row;
        }
    }
    EXPECT_EQ(ReadIniValue(SettingsFilePath, "Settings", "Copies", "-"), "10");

    frmPrintBusinessCard three({{"Al"}, QImage(), QSize()}, SettingsFilePath);
    three.Form_Load();
    // Three copies go down the first column: with a top margin of 500 the third starts at 500 + 2
    // * 3000 = 6500 twips.
    three.cboCopies->setEditText("3");
    three.cboTopMargin->setEditText("500");
    three.cmdPrint_Click();
    const QImage& second = printer().documents.at(1).at(0);
    EXPECT_FALSE(cardInk(second, QRect(95, 645, 200, 60)).isNull()); // third card at y 6500
    EXPECT_TRUE(cardInk(second, QRect(95, 950, 200, 60)).isNull());  // no fourth
    EXPECT_TRUE(cardInk(second, QRect(600, 0, 600, 1584)).isNull()); // no second column
    // A new window on the same settings file shows that the values were stored, not just kept in
    // the window that printed.
    frmPrintBusinessCard reopened({{"Al"}, QImage(), QSize()}, SettingsFilePath);
    reopened.Form_Load();
    EXPECT_EQ(reopened.cboCopies->currentText(), "3");
    EXPECT_EQ(reopened.cboTopMargin->currentText(), "500");
}

// The card is printed; margins the settings file refuses are told and the
// window stays open with them.
TEST_F(BusinessCard, ARefusedSettingsWriteAfterAPrintIsToldAndKeepsTheWindowOpen) {
    frmPrintBusinessCard print({{"Al Lee"}, QImage(), QSize()}, SettingsFilePath);
    print.Form_Load();
    print.show();
    print.cboTopMargin->setEditText("500");
    {
        // Syncing the settings file fails with EIO inside this block, which is where the
        // "Input/output error" in the message comes from.
        const FailingCommit refused(FailingCommit::Call::Sync, EIO, "ZQM.ini");
        print.cmdPrint_Click();
    }
    EXPECT_EQ(printer().documents.size(), 1u);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, "The settings could not be saved to\r\n" +
                                              SettingsFilePath + "\r\nInput/output error");
    EXPECT_TRUE(print.isVisible());
    EXPECT_EQ(print.cboTopMargin->currentText(), "500");
    // "-" is the default handed in, so getting it back means that no Top value reached the file.
    EXPECT_EQ(ReadIniValue(SettingsFilePath, "Settings", "Top", "-"), "-");
}

TEST_F(BusinessCard, TheLogoOpensTheProductsPage) {
    // Never handed to the window, so it has to exist before the click for the opened address to
    // end up in its list.
    RecordingLauncher launcher;
    frmPrintBusinessCard print({}, SettingsFilePath);
    print.Image1->click();
    ASSERT_EQ(launcher.opened.size(), 1u);
    // Just the scheme is checked, which leaves the page's address free to change.
    EXPECT_EQ(launcher.opened[0].scheme(), "https");
}

} // namespace
