/*
 * Drives the progress window through ShowProgress and UpdateProgress and reads the result from the
 * panel of the form that ProgressForm returns. The form lives on when hidden and is shared by the
 * tests, so each test hides it again at its end.
 */
#include "shared/library/ProgressWindow.h"

#include "platform/forms/Twips.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

TEST(ProgressWindow, ShowsAnEmptyBlueBarAndHidesAgain) {
    ShowProgress(true);
    frmProgress& form = ProgressForm();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.size(), QSize(twipsToPixels(4815), twipsToPixels(360)));
    EXPECT_EQ(form.panInfo->toolTip(), "Click to View Messages");
    EXPECT_EQ(form.panInfo->FloodType(), 1);
    EXPECT_EQ(form.panInfo->FloodPercent(), 0);
    EXPECT_EQ(form.panInfo->FloodColor(), QColor(0, 0, 255));
    EXPECT_EQ(form.panInfo->ForeColor(), QColor(Qt::white));

    ShowProgress(false);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.panInfo->FloodType(), 0);
    EXPECT_EQ(form.panInfo->ForeColor(), QColor(Qt::black));
}

TEST(ProgressWindow, ANewJobStartsFromZero) {
    ShowProgress(true);
    UpdateProgress(2, 3);
    // 2 of 3 is 66.67 percent, which is cut to 66 and not rounded to 67.
    EXPECT_EQ(ProgressForm().panInfo->FloodPercent(), 66); // the whole part
    ShowProgress(false);
    ShowProgress(true);
    // Showing the window again has cleared the 66 left by the job before.
    EXPECT_EQ(ProgressForm().panInfo->FloodPercent(), 0);
    UpdateProgress(5, 0); // an empty table shows no progress rather than failing
    EXPECT_EQ(ProgressForm().panInfo->FloodPercent(), 0);
    ShowProgress(false);
}

TEST(ProgressWindow, Screenshot) {
    ShowProgress(true);
    UpdateProgress(45, 100);
    // The picture at 45 percent stays in the temporary folder for a person to look at; the test
    // itself checks only that it was saved. The folder is made first because save() does not
    // create one.
    const QString dir = QDir::temp().filePath("velmo-screenshots");
    QDir().mkpath(dir);
    EXPECT_TRUE(ProgressForm().grab().save(dir + "/progress-window.png"));
    ShowProgress(false);
}

} // namespace
