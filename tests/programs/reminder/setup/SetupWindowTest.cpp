/*
 * Drives the setup window by clicks, keys, list choices and direct handler calls, then checks both
 * its widgets and what it leaves on disk. A test opens the window through the fixture's open(),
 * acts on it and, where storage matters, calls close(), which saves the settings before they are
 * read back. Two stores are involved: setting() reads the program's settings, accountsField() the
 * business details in the accounts database. Whatever the window reads while loading must be in
 * place before open(), whereas a dialog's answer need only be set before the click that asks for
 * it.
 */
#include "tests/programs/reminder/setup/SetupFixture.h"

#include "platform/forms/Twips.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/Shortcuts.h"

#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <cstdlib>

namespace {

class SetupWindowTest : public SetupFixture {};

// A check box is clicked on its square, wherever its layout stretches it.
void clickBox(QCheckBox* box) {
    // QTest clicks the centre of a widget by default, and in a box stretched much wider than its
    // caption that point can miss the area that toggles it. Six pixels from the left at half
    // height lands on the square.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

TEST_F(SetupWindowTest, FiveTabsWithTheFeaturesHeadingOnlyOnItsOwn) {
    frmSetup& w = open();
    ASSERT_EQ(w.SSTab1->count(), 5);
    EXPECT_EQ(w.SSTab1->tabText(0), "&Databases and Files");
    EXPECT_EQ(w.SSTab1->tabText(4), "Accounts");
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);
    // isHidden() tells only whether the label itself was hidden. isVisible() would also be false
    // when a parent is not showing, so it could not prove that the tab change switched the label.
    EXPECT_TRUE(w.lblFeatures->isHidden());
    w.SSTab1->setCurrentIndex(3);
    EXPECT_FALSE(w.lblFeatures->isHidden());
    EXPECT_EQ(w.chkFeature[5]->text(), "Contacts");
    EXPECT_EQ(w.chkFeature[25]->text(), "Select All");
    // Each box is the switch of its caption, whatever the switches' own order.
    for (const auto& [index, feature, caption] : {std::tuple{15, Feature::Gifts, "Gifts"},
                                                  {16, Feature::Shopping, "Shopping List"},
                                                  {18, Feature::Golf, "Golf"},
                                                  {23, Feature::Vehicle, "Motor Vehicle"}}) {
        // Checks the box number against both the feature it switches and its caption, so
        // renumbering one side without the other fails here.
        EXPECT_EQ(SetupFeatureOfBox(index), feature);
        EXPECT_EQ(w.chkFeature[index]->text(), caption);
    }
}

// The card's picture carries its own caption in a corner: the banner shows
// all of it, and the banner stands centred across the window.
TEST_F(SetupWindowTest, BannerShowsTheCardsPictureWholeAndCentred) {
    // The red blocks of 40 by 20 touch the card's edges (860 + 40 = 900, 110 + 20 = 130). A banner
    // that cut off a whole corner block would lose its mark, while mere scaling keeps all four.
    QImage card(900, 130, QImage::Format_RGB32);
    card.fill(QColor(245, 238, 224));
    for (const QPoint corner : {QPoint(0, 0), QPoint(860, 0), QPoint(0, 110), QPoint(860, 110)})
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 20; ++y)
                card.setPixel(corner + QPoint(x, y), qRgb(255, 0, 0));
    frmSetup& w = open(QPixmap::fromImage(card));
    // Lets pending layout and resize events run before the banner's picture is read.
    QApplication::processEvents();
    const QImage shown = w.picLogo->pixmap().toImage();
    ASSERT_FALSE(shown.isNull());
    // Searches one quarter of the shown picture, starting at the given corner, for a pixel that is
    // still clearly red.
    const auto marked = [&shown](int left, int top) {
        for (int x = left; x < left + shown.width() / 2; ++x)
            for (int y = top; y < top + shown.height() / 2; ++y) {
                const QColor pixel = shown.pixelColor(x, y);
                // Both margins are needed to tell a mark from the cream ground: 245, 238, 224
                // passes the blue test (21 over) but fails the green one (7 over). They are loose
                // enough for a mark blended by scaling, as half red and half cream is about 250,
                // 119, 112.
                if (pixel.red() > pixel.green() + 25 && pixel.red() > pixel.blue() + 15)
                    return true;
            }
        return false;
    };
    // Halves round down, which keeps the search inside the picture: at a width of 301 the right
    // half covers columns 150 to 299 and leaves out the last.
    const int midX = shown.width() / 2;
    const int midY = shown.height() / 2;
    EXPECT_TRUE(marked(0, 0));
    EXPECT_TRUE(marked(midX, 0));
    EXPECT_TRUE(marked(0, midY));
    EXPECT_TRUE(marked(midX, midY));

    EXPECT_EQ(w.picLogo->width(), w.width() - twipsToPixels(1500));
    const QWidget* page = w.picLogo->parentWidget();
    // QRect's right() is the last column inside the banner, hence the extra 1. With a page of 800
    // and a banner of 700 at x 50, right() is 749 and the right margin 800 - 749 - 1 = 50, equal
    // to the left. Two pixels are allowed for rounding.
    EXPECT_LE(std::abs(w.picLogo->x() - (page->width() - w.picLogo->geometry().right() - 1)), 2);
}

TEST_F(SetupWindowTest, ChangeElevenTimesComesBackToTheFirstPictureInBlack) {
    frmSetup& w = open();
    // Moves the colour away from black first, so that "Black" at the end shows the picture button
    // reset it.
    w.cboScreenFontColor->setCurrentIndex(4);
    for (int i = 0; i < 11; ++i)
        QTest::mouseClick(w.cmdDefaultScreen, Qt::LeftButton);
    EXPECT_EQ(w.lblPictureFile->text(), folder_.file("defaultscreen1.jpg"));
    EXPECT_EQ(w.cboScreenFontColor->currentText(), "Black");
    EXPECT_FALSE(w.cmdRemovePic->isHidden());
    ASSERT_TRUE(close());
    EXPECT_EQ(setting("SetupPicture"), folder_.file("defaultscreen1.jpg"));
    // The colour is stored as a number, not as the name shown in the list.
    EXPECT_EQ(setting("ScreenFontColour"), "0");
}

TEST_F(SetupWindowTest, RemovePictureHidesItselfAndShowsTheNotice) {
    frmSetup& w = open();
    QTest::mouseClick(w.cmdRemovePic, Qt::LeftButton);
    EXPECT_TRUE(w.cmdRemovePic->isHidden());
    EXPECT_FALSE(w.lblNoImage->isHidden());
    EXPECT_EQ(w.picImage->Width(), 4185);
    EXPECT_EQ(w.picImage->Left(), 150);
    ASSERT_TRUE(close());
    // An empty path is what gets stored for a removed picture. The next opening takes it as no
    // choice made, which is why the default picture returns.
    EXPECT_EQ(setting("SetupPicture"), "");
    // Opened again, the window offers the default picture once more.
    frmSetup& again = open();
    EXPECT_EQ(again.lblPictureFile->text(), folder_.file("defaultscreen8.jpg"));
}

TEST_F(SetupWindowTest, SelectAllTicksAndClearsEveryModuleBox) {
    frmSetup& w = open();
    w.SSTab1->setCurrentIndex(3);
    clickBox(w.chkFeature[25]); // ticks
    // Boxes 0 to 24 are the modules; 25 is Select All itself and stays out of the loop.
    for (int i = 0; i < 25; ++i)
        EXPECT_TRUE(w.chkFeature[i]->isChecked());
    clickBox(w.chkFeature[25]); // clears
    for (int i = 0; i < 25; ++i)
        EXPECT_FALSE(w.chkFeature[i]->isChecked());
    // With all boxes clear, one tick must stay on its own box and not spread to its neighbour.
    clickBox(w.chkFeature[3]);
    EXPECT_TRUE(w.chkFeature[3]->isChecked());
    EXPECT_FALSE(w.chkFeature[4]->isChecked());
    ASSERT_TRUE(close());
    // The "?" stands for a missing key, so reading "0" proves that unticked modules are written
    // out too instead of being left absent.
    EXPECT_EQ(ReadIniValue(SettingsFilePath, "Features", "HowTo", "?"), "1");
    EXPECT_EQ(ReadIniValue(SettingsFilePath, "Features", "ToDo", "?"), "0");
    EXPECT_EQ(ReadIniValue(SettingsFilePath, "Features", "Gifts", "?"), "0");
}

TEST_F(SetupWindowTest, WallpaperBoxAndPeriodFollowEachOther) {
    frmSetup& w = open();
    w.SSTab1->setCurrentIndex(2);
    clickBox(w.chkWallpaper);
    EXPECT_EQ(w.cboWallpaper->currentText(), "Weekly");
    w.cboWallpaper->setCurrentIndex(0);
    // setCurrentIndex() does not send activated(), Qt's signal for a choice made by the user, so
    // the handler is called by hand after the index is set. Entry 0 means no wallpaper change and
    // clears the box; entry 5 ticks it again.
    w.cboWallpaper_Click();
    EXPECT_FALSE(w.chkWallpaper->isChecked());
    w.cboWallpaper->setCurrentIndex(5);
    w.cboWallpaper_Click();
    EXPECT_TRUE(w.chkWallpaper->isChecked());
    ASSERT_TRUE(close());
    EXPECT_EQ(setting("Wallpaper"), "TRUE");
    EXPECT_EQ(setting("WallpaperPeriod"), "Quarterly");
}

TEST_F(SetupWindowTest, StartPercentDefaultEntryStoresSixty) {
    frmSetup& w = open();
    w.pane->cboStartPercent->setCurrentIndex(2);
    // The handler turns the chosen default entry into the plain number 60, and that text is what
    // reaches the accounts row on closing.
    w.cboStartPercent_Click();
    EXPECT_EQ(w.pane->cboStartPercent->currentText(), "60");
    ASSERT_TRUE(close());
    EXPECT_EQ(accountsField("OtherStartPercent"), "60");
}

TEST_F(SetupWindowTest, RecipeFontAbove20ShowsAsNine) {
    // The font dialog's scripted answer. Its size of 24 is over the limit, so name and sample fall
    // back to 9 while the family is kept.
    common.font = FontChoice{"Liberation Serif", 24};
    frmSetup& w = open();
    QTest::mouseClick(w.cmdRecipeFont, Qt::LeftButton);
    EXPECT_EQ(w.lblRecipeFontName->text(), "Liberation Serif Size: 9");
    EXPECT_EQ(w.lblRecipeFontName->font().pointSizeF(), 9);
}

TEST_F(SetupWindowTest, TypedCalendarPicturePathIsNotKept) {
    // The path and an existing file are both set up before the window opens. Months count from 0
    // in the list, so index 2 below is March and reads MarPicFile.
    setting("MarPicFile", folder_.file("march.jpg"));
    QFile march(folder_.file("march.jpg"));
    ASSERT_TRUE(march.open(QIODevice::WriteOnly));
    march.close();
    frmSetup& w = open();
    w.cboMonth->setCurrentIndex(2);
    w.cboMonth_Click();
    EXPECT_EQ(w.txtCalPicturePath->text(), folder_.file("march.jpg"));
    // Text put straight into the box, without the file dialog, must not replace the stored path on
    // closing.
    w.txtCalPicturePath->setText(folder_.file("typed.jpg"));
    ASSERT_TRUE(close());
    EXPECT_EQ(setting("MarPicFile"), folder_.file("march.jpg"));
}

TEST_F(SetupWindowTest, FileDialogsOfferTheirFiltersAndCancelChangesNothing) {
    frmSetup& w = open();
    const QString before = w.txtDataPath->text();
    QTest::mouseClick(w.cmdDataFile, Qt::LeftButton); // cancelled
    EXPECT_EQ(w.txtDataPath->text(), before);
    files.answers.push_back(folder_.file("sound.wav"));
    QTest::mouseDClick(w.txtSoundFile, Qt::LeftButton);
    EXPECT_EQ(w.txtSoundFile->text(), folder_.file("sound.wav"));
    QTest::mouseClick(w.cmdContactsDB, Qt::LeftButton);
    w.SSTab1->setCurrentIndex(4);
    QTest::mouseDClick(w.pane->txtInvoiceLogo, Qt::LeftButton);
    // Requests are kept in the order the dialogs were opened: data file, sound, contacts, invoice
    // logo. The count is asserted first because the lines below index into the list.
    ASSERT_EQ(files.requests.size(), 4u);
    EXPECT_EQ(files.requests[0].filter, "Database(velmo.mdb)|velmo.mdb");
    EXPECT_EQ(files.requests[0].fileName, before);
    EXPECT_EQ(files.requests[1].filter, "Sound(*.wav)|*.wav");
    EXPECT_EQ(files.requests[2].filter, "Database(contacts.mdb)|contacts.mdb");
    EXPECT_EQ(files.requests[3].filter, "Pictures(*.bmp;*.jpg;*.gif)|*.bmp;*.jpg;*.gif");
}

TEST_F(SetupWindowTest, AccountsTabEditsTheAccountsRow) {
    frmSetup& w = open();
    w.SSTab1->setCurrentIndex(4);
    EXPECT_EQ(w.pane->txtTradingName->text(), "Shop");
    // Focus changes reach the boxes only in the active window, and the postcode is checked for
    // upper case once the focus has moved on.
    QApplication::setActiveWindow(&w);
    w.pane->txtPostcode->setFocus();
    w.pane->txtPostcode->setText("sw1a");
    w.pane->txtTradingName->setFocus();
    EXPECT_EQ(w.pane->txtPostcode->text(), "SW1A");
    // The percent boxes take numbers only.
    w.pane->txtGST->setFocus();
    w.pane->txtGST->selectAll();
    // Typed key by key, because setText() would bypass key handling and validators. The letters
    // are dropped and the point stays, giving 15.2; in the margin box below, the comma is dropped
    // rather than read as a decimal point, so "2,5cm" becomes 25.
    QTest::keyClicks(w.pane->txtGST, "1x5.a2");
    EXPECT_EQ(w.pane->txtGST->text(), "15.2");
    w.pane->txtInvoiceTopMargin->clear();
    QTest::keyClicks(w.pane->txtInvoiceTopMargin, "2,5cm");
    EXPECT_EQ(w.pane->txtInvoiceTopMargin->text(), "25");
    w.pane->cboStartPercent->lineEdit()->clear();
    QTest::keyClicks(w.pane->cboStartPercent->lineEdit(), "4o5");
    EXPECT_EQ(w.pane->cboStartPercent->currentText(), "45");
    ASSERT_TRUE(close());
    EXPECT_EQ(accountsField("Postcode"), "SW1A");
    EXPECT_EQ(accountsField("GSTDefault"), "15.2");
    EXPECT_EQ(accountsField("InvoiceTopMargin"), "25");
    EXPECT_EQ(accountsField("OtherStartPercent"), "45");
    // The tax rate is stored twice, in the accounts row and in the settings, and both must agree.
    EXPECT_EQ(setting("GSTRATE"), "15.2");
}

TEST_F(SetupWindowTest, ColourButtonsSetTheSamplesAndFocusShowsTheEditColour) {
    common.colour = 0xC0FFC0;
    frmSetup& w = open();
    w.SSTab1->setCurrentIndex(1);
    QTest::mouseClick(w.cmdDefault, Qt::LeftButton);
    EXPECT_EQ(vbFromColor(w.lblDefaultColour->palette().color(QPalette::Window)), 0xC0FFC0);
    common.colour.reset(); // cancelled: the sample stays
    QTest::mouseClick(w.cmdEdit, Qt::LeftButton);
    // Visual Basic colours hold blue, green and red from high byte to low, so 0xFFFF is yellow.
    EXPECT_EQ(vbFromColor(w.lblEditColour->palette().color(QPalette::Window)), 0xFFFF);

    w.SSTab1->setCurrentIndex(0);
    QApplication::setActiveWindow(&w);
    w.txtDataPath->setFocus();
    EXPECT_EQ(vbFromColor(w.txtDataPath->palette().color(QPalette::Base)), 0xFFFF);
    w.txtSoundFile->setFocus();
    EXPECT_EQ(vbFromColor(w.txtDataPath->palette().color(QPalette::Base)), 0xFFFFFF);
    ASSERT_TRUE(close());
    // Stored as decimal text, here 12648384, and also updated in the values held in memory.
    EXPECT_EQ(setting("DefaultColour"), QString::number(0xC0FFC0));
    EXPECT_EQ(values.DefaultColour, QString::number(0xC0FFC0));
}

TEST_F(SetupWindowTest, AppointmentWarningShowsItsMinuteLists) {
    setting("AppointmentWarning", "False");
    frmSetup& w = open();
    EXPECT_TRUE(w.cboBefore->isHidden());
    w.chkAppointWarning->setChecked(true);
    EXPECT_FALSE(w.cboBefore->isHidden());
    EXPECT_FALSE(w.lblWarningMinutes->isHidden());
}

TEST_F(SetupWindowTest, LockedAccountsDatabaseIsReportedAndLeftAlone) {
    accounts_.Close();
    // The fixture's own connection is closed first so that this one can open the file exclusively.
    // It must hold the file before open(), since the window reads the accounts row while loading.
    dao::Database holder = dao::DBEngine::OpenDatabase(SuitePaths[SuiteFile::Accounts], true);
    frmSetup& w = open();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.startsWith(
        "The business details of the accounts database cannot be shown"));
    EXPECT_FALSE(w.pane->fraAccounts->isEnabled());
    w.txtEmailName->setText("Bea");
    ASSERT_TRUE(close());
    EXPECT_EQ(setting("EmailName"), "Bea");
    // The tax keys, never shown, stay absent instead of taking empty boxes.
    EXPECT_EQ(setting("GSTRATE"), "<none>");
    EXPECT_EQ(setting("GST"), "<none>");
    // The lock has to go before the fixture reconnects to check that the row is unchanged.
    holder.Close();
    accounts_ = dao::DBEngine::OpenDatabase(SuitePaths[SuiteFile::Accounts]);
    EXPECT_EQ(accountsField("TradingName"), "Shop");
}

TEST_F(SetupWindowTest, RefusedAccountsWriteKeepsTheWindowOpenUntilTheUserLetsGo) {
    frmSetup& w = open();
    w.pane->txtTradingName->setText("New name");
    // The file refuses the write, as a file another program locks does.
    accounts_.Execute("CREATE TRIGGER refuse BEFORE UPDATE ON [Setup] "
                      "BEGIN SELECT RAISE(ABORT, 'The file is locked'); END");
    // No to the question means do not close, so close() fails and the window keeps the typed text
    // for another try.
    dialogs.answer(vbNo);
    EXPECT_FALSE(close());
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_TRUE(dialogs.messages.back().prompt.startsWith("These settings could not be saved:"));
    // The second button, No, is the default, so a hasty Enter keeps the unsaved details.
    EXPECT_EQ(dialogs.messages.back().flags, vbYesNo | vbExclamation | vbDefaultButton2);
    EXPECT_EQ(setting("EmailName"), "User") << "the other settings were saved";
    EXPECT_TRUE(
        dialogs.messages.back().prompt.contains("The business details (accounts database): "));
    accounts_.Execute("DROP TRIGGER refuse");
    EXPECT_TRUE(close());
    EXPECT_EQ(accountsField("TradingName"), "New name");
}

TEST_F(SetupWindowTest, ShortcutBoxesShowTheFilesAndActAtOnce) {
    QFile hub(folder_.file("VelmoReminderPro"));
    ASSERT_TRUE(hub.open(QIODevice::WriteOnly));
    hub.close();
    // QFile creates no folders, so the desktop folder must exist before the shortcut file can be
    // opened for writing.
    QDir().mkpath(shortcuts.desktop());
    QFile sticky(shortcuts.file("Desktop", "Velmo Sticky Note 2006.desktop"));
    ASSERT_TRUE(sticky.open(QIODevice::WriteOnly));
    sticky.close();
    frmSetup& w = open();
    EXPECT_TRUE(w.chkDesktopSticky->isChecked());
    EXPECT_FALSE(w.chkDesktop->isChecked());
    w.SSTab1->setCurrentIndex(2);
    clickBox(w.chkDesktop);
    EXPECT_TRUE(w.chkDesktop->isChecked());
    // Checked without closing the window: shortcut boxes act on the files as they are clicked, not
    // on saving.
    EXPECT_TRUE(QFile::exists(shortcuts.file("Desktop", "Velmo Reminder Pro.desktop")));
    clickBox(w.chkDesktopSticky);
    EXPECT_FALSE(w.chkDesktopSticky->isChecked());
    EXPECT_FALSE(sticky.exists());
}

TEST_F(SetupWindowTest, UnwritableShortcutFolderIsReportedAndTheBoxShowsTheTruth) {
    // A plain file where the autostart folder belongs.
    QFile blocker(shortcuts.autostart());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    frmSetup& w = open();
    w.SSTab1->setCurrentIndex(2);
    clickBox(w.chkStartup);
    EXPECT_FALSE(w.chkStartup->isChecked());
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.contains(shortcuts.autostart()));
}

} // namespace
