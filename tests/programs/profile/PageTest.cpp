#include "programs/profile/ProfilePage.h"

#include "platform/services/ProgramFolder.h"
#include "tests/support/Doubles.h"
#include "tests/support/Golden.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

class ProfilePage : public ::testing::Test {
protected:
    ProfilePage() { setProgramFolder(folder_.path()); }

    QString picture(const QString& name) {
        const QString path = folder_.file(name);
        QImage(40, 30, QImage::Format_RGB32).save(path, "JPG");
        return path;
    }
    TempProgramFolder folder_;
};

// Notes with an empty line, markup characters and an accent escaped, the
// default main picture left out, two album rows; the sizes of a normal and
// of a maximised window.
TEST_F(ProfilePage, TheProfileAsAPage) {
    ProfilePageRequest r;
    r.pictureFile = picture("DefaultL.jpg");
    r.pictureWidth = 3000;
    r.pictureHeight = 2250;
    r.surname = "Brennock";
    r.otherNames = "Edwin";
    r.category = QString::fromUtf8("<&\"'é");
    r.notes = "First\r\n\r\nThird\r\n";
    const QString one = picture("one.jpg");
    const QString two = picture("two.jpg");
    PageAlbumRow first{};
    first[0] = {one, "Caption one\r\nsecond line", 2816.5, 2180};
    first[2] = {folder_.file("gone.jpg"), "Missing", 100, 100};
    PageAlbumRow second{};
    second[1] = {two, "", 1500, 1125};
    r.albumRows = {first, second};
    for (const bool maximised : {false, true}) {
        r.maximised = maximised;
        WriteProfilePage(r);
        expectGolden(neutralFileText(folder_.path(), QStringLiteral("PROFILE.HTML")),
                     QStringLiteral("tests/programs/profile/page/") +
                         (maximised ? "maximised.html" : "normal.html"));
    }
    // A picture of its own is shown at the top.
    r.pictureFile = one;
    EXPECT_TRUE(ProfilePageLines(r).first().startsWith("<p><img border='0' src='file://"));
}

} // namespace
