#include "platform/services/PictureFile.h"

#include "tests/support/TestPictures.h"
#include "tests/support/UnblockedFifo.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A pipe, a device or a folder under a picture's name reads as no picture,
// at once; a picture file reads as before.
TEST(PictureFile, OnlyARegularFileIsReadAsAPicture) {
    QTemporaryDir dir;
    const QString picture = SaveTestPicture(dir.filePath("photo.jpg"), {8, 6});
    EXPECT_EQ(ReadPicture(picture).size(), QSize(8, 6));
    EXPECT_TRUE(PictureReader(picture).canRead());

    const auto readsNothing = [](const QString& path) {
        EXPECT_TRUE(ReadPicture(path).isNull()) << path.toStdString();
        EXPECT_FALSE(PictureReader(path).canRead()) << path.toStdString();
        EXPECT_EQ(OpenRegularFile(path), nullptr) << path.toStdString();
    };
    EXPECT_TRUE(ReturnsWithoutAWriter(dir.filePath("pipe.jpg"),
                                      [&] { readsNothing(dir.filePath("pipe.jpg")); }));
    const QString device = dir.filePath("zero.jpg");
    ASSERT_TRUE(QFile::link("/dev/zero", device));
    readsNothing(device);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.jpg"));
    readsNothing(dir.filePath("folder.jpg"));
    readsNothing(dir.filePath("missing.jpg"));
}

} // namespace
