/*
 * Tests the about window's texts, product sheet, banner link and placement. The window takes the
 * program's name and version from Qt's application object and the sheet from the program folder,
 * so a test must set these up before it constructs the form.
 */
#include "shared/dialogs/frmAbout.h"

#include "platform/forms/Twips.h"
#include "shared/library/RichTextBox.h"
#include "tests/support/Doubles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class AboutTest : public ::testing::Test {
protected:
    void SetUp() override {
        QGuiApplication::setApplicationDisplayName("Velmo Reminder Pro");
        QCoreApplication::setApplicationVersion("7.2.0");
    }
    // The name and version belong to the whole process, so they are cleared to keep them from
    // reaching later tests.
    void TearDown() override {
        QGuiApplication::setApplicationDisplayName({});
        QCoreApplication::setApplicationVersion({});
    }
    TempProgramFolder folder;
};

// Version 7.2.0 gives 7 in the title and 0 as the build, its first and last parts.
TEST_F(AboutTest, NamesTheProgramWithItsMajorVersionAndBuild) {
    frmAbout about;
    EXPECT_EQ(about.windowTitle(), "About - Velmo Reminder Pro 7");
    EXPECT_EQ(about.lblTitle->text(), "Velmo Reminder Pro 7 Build #0");
    EXPECT_FALSE(about.lblVersion->text().isEmpty());
    EXPECT_TRUE(about.rtbProducts->toPlainText().isEmpty()); // no product sheet supplied
}

TEST_F(AboutTest, ShowsTheProductSheetOfTheProgramFolder) {
    // The sheet's file name is the program's display name without its spaces.
    QFile sheet(folder.file("VelmoReminderPro.RTF"));
    ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
    sheet.write("{\\rtf1\\ansi {\\b Velmo Contacts} and Velmo Accounts\\par}");
    sheet.close();
    frmAbout about;
    // The sheet's closing paragraph mark can leave a line break, hence the trim.
    EXPECT_EQ(about.rtbProducts->toPlainText().trimmed(), "Velmo Contacts and Velmo Accounts");
}

TEST_F(AboutTest, BannerOpensTheMakersSiteAndSpansTheWindow) {
    RecordingLauncher launcher;
    frmAbout about;
    about.show();
    QTest::mouseClick(about.picIcon, Qt::LeftButton);
    ASSERT_EQ(launcher.opened.size(), 1u);
    EXPECT_EQ(launcher.opened[0].scheme(), "https");
    EXPECT_EQ(about.picIcon->width(), twipsToPixels(pixelsToTwips(about.width()) - 100));
    // QRect::bottom is the last row inside the rectangle, so 1 is added to reach the edge.
    EXPECT_EQ(about.rtbProducts->y(),
              twipsToPixels(pixelsToTwips(about.txtDisclaimer->geometry().bottom() + 1) + 200));
    EXPECT_TRUE(about.grab().save(QDir::temp().filePath("frmAbout.png")));
}

} // namespace

TEST_F(AboutTest, OpensOnTheCentreOfTheScreenWhereverItsOwnerIs) {
    QWidget owner;
    // The owner sits in the screen's corner with its centre near 100, 50, so a window centred on
    // it would miss the screen's centre.
    owner.setGeometry(0, 0, 200, 100);
    owner.show();
    frmAbout about(&owner);
    about.show();
    const QPoint screenCentre = about.screen()->geometry().center();
    EXPECT_NEAR(about.geometry().center().x(), screenCentre.x(), 20);
    EXPECT_NEAR(about.geometry().center().y(), screenCentre.y(), 20);
}
