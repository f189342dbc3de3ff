/*
 * Covers the wallpaper list file, a text file of quoted records, and handing a picture to the
 * desktop as a bitmap. The list tests compare exact bytes as well as the entries read back,
 * because the encoding and the line ends are part of the format. The desktop tests use
 * RecordingWallpaper, which notes the path it is given and can be told to refuse.
 */
#include "shared/library/WallpaperList.h"
#include "tests/support/Doubles.h"
#include "tests/support/FileSizeLimit.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

class WallpaperListFile : public ::testing::Test {
protected:
    QString write(const QByteArray& bytes) {
        QFile file(folder_.file("Wallpaper.txt"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    // The marker keeps a file that cannot be opened apart from one that exists but is empty.
    QByteArray bytesOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

    TempProgramFolder folder_;
};

TEST_F(WallpaperListFile, ReadsQuotedFields) {
    // In the last case the quote before hi closes the field, so the entry is "/p/say " with its
    // blank kept and the rest of the line dropped. Blanks around an unquoted name are trimmed
    // instead.
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList entries;
    } cases[] = {
        {"comma inside quotes", "\"/p/Sea, blue.jpg\"\r\n", {"/p/Sea, blue.jpg"}},
        {"blank and blank-only records", "\"\"\r\n\"   \"\r\n\r\n", {}},
        {"unquoted with trailing blanks", "  /p/a.jpg   \r\n", {"/p/a.jpg"}},
        {"unquoted ends at a comma", "/p/a.jpg,/p/b.jpg\r\n", {"/p/a.jpg", "/p/b.jpg"}},
        {"CR LF ends", "\"/p/a.jpg\"\r\n\"/p/b.jpg\"\r\n", {"/p/a.jpg", "/p/b.jpg"}},
        {"LF ends, last unended", "\"/p/a.jpg\"\n\"/p/b.jpg\"", {"/p/a.jpg", "/p/b.jpg"}},
        {"Windows-1252 byte", "\"/p/caf\xe9.jpg\"\r\n", {QString::fromUtf8("/p/café.jpg")}},
        {"doubled quote inside quotes", "\"/p/say \"\"hi\"\".jpg\"\r\n", {"/p/say \"hi\".jpg"}},
        {"a lone quote ends the field", "\"/p/say \"hi\".jpg\"\r\n", {"/p/say "}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadWallpaperList(write(c.bytes)), c.entries) << c.name;
    // A missing file reads as an empty list, not as an error.
    EXPECT_EQ(ReadWallpaperList(folder_.file("absent.txt")), QStringList());
}

TEST_F(WallpaperListFile, WritesQuotedRecordsInWindows1252WithoutBlankEntries) {
    const QString path = folder_.file("Wallpaper.txt");
    ASSERT_TRUE(
        WriteWallpaperList(path, {QString::fromUtf8("/p/café.jpg"), "  ", "/p/Sea, blue.jpg", ""}));
    EXPECT_EQ(bytesOf(path), QByteArray("\"/p/caf\xe9.jpg\"\r\n\"/p/Sea, blue.jpg\"\r\n"));
    EXPECT_EQ(ReadWallpaperList(path),
              (QStringList{QString::fromUtf8("/p/café.jpg"), "/p/Sea, blue.jpg"}));

    // Writing no entries still succeeds and empties the file, so the two earlier records must be
    // gone.
    ASSERT_TRUE(WriteWallpaperList(path, {}));
    EXPECT_EQ(bytesOf(path), QByteArray());

    EXPECT_FALSE(WriteWallpaperList(folder_.file("no folder/Wallpaper.txt"), {"/p/a.jpg"}));
}

// Names beyond Windows-1252 are written in UTF-8, each on its own line, so
// the others stay readable to installations that know only the code page.
TEST_F(WallpaperListFile, EveryFileNameReadsBackAsWritten) {
    const QString path = folder_.file("Wallpaper.txt");
    // The last name has a line break inside its quotes, so a reader that splits the file at line
    // ends before looking at quotes would break it in two.
    const QStringList names{QString::fromUtf8("/p/日本.jpg"),
                            QString::fromUtf8("/p/Фото.jpg"),
                            QString::fromUtf8("/p/Crème brûlée.jpg"),
                            QString::fromUtf8("/p/Ünïcode € 日.jpg"),
                            QString::fromUtf8("/p/say \"hi\", \"Γεια\".jpg"),
                            "/p/\"quoted\"",
                            QString::fromUtf8("/p/Ã© line\nbreak 🍰.jpg")};
    ASSERT_TRUE(WriteWallpaperList(path, names));
    EXPECT_EQ(ReadWallpaperList(path), names);
    // The literal is cut after \xe9 because a hex escape takes in as many hex digits as follow,
    // and the next letter, e, is one.
    EXPECT_TRUE(bytesOf(path).contains("\"/p/Cr\xe8me br\xfbl\xe9"
                                       "e.jpg\"\r\n"));
    EXPECT_TRUE(bytesOf(path).contains(QByteArray("\"" + names[0].toUtf8() + "\"\r\n")));
    EXPECT_TRUE(bytesOf(path).contains("\"/p/\"\"quoted\"\"\"\r\n"));
}

TEST_F(WallpaperListFile, TheDesktopGetsABitmapAtThePicturesPixelSize) {
    RecordingWallpaper desktop;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // Puts bytes that are no image where the bitmap belongs, so the signature and size checked
    // below prove that the old file was replaced.
    write("an old bitmap");
    ASSERT_TRUE(QFile::rename(folder_.file("Wallpaper.txt"), WallpaperBitmapPath()));

    const QString written = "The picture was written to " + folder_.file("TempWall.bmp") + ".";
    EXPECT_EQ(SetDesktopWallpaper(picture).report, (QStringList{written, "set"}));
    EXPECT_EQ(desktop.set, QStringList{folder_.file("TempWall.bmp")});
    EXPECT_EQ(bytesOf(WallpaperBitmapPath()).left(2), "BM");
    EXPECT_EQ(QImage(WallpaperBitmapPath()).size(), QSize(40, 30));

    desktop.succeeds = false;
    // The bitmap is written before the desktop is asked, so a refusal still reports the written
    // file, while changed is false.
    const WallpaperOutcome refused = SetDesktopWallpaper(picture);
    EXPECT_FALSE(refused.changed);
    EXPECT_EQ(refused.report, (QStringList{written, "refused"}));
    // Emptied so that the last check shows the desktop was not asked at all for a null picture.
    desktop.set.clear();
    EXPECT_FALSE(SetDesktopWallpaper(QImage()).changed);
    EXPECT_TRUE(desktop.set.isEmpty());
}

// A disk that fills up part-way: the list and the desktop's bitmap stay as
// they were, and neither write says it succeeded.
TEST_F(WallpaperListFile, WritesTheDiskRefusesKeepTheEarlierFiles) {
    RecordingWallpaper desktop;
    const QString list = write("\"/p/earlier.jpg\"\r\n");
    const QByteArray earlierBitmap(300, 'b');
    putWholeFile(WallpaperBitmapPath(), earlierBitmap);
    QStringList entries;
    // Ten records of 20 bytes and ten of 21, with quotes and line ends, make 410 bytes, so the
    // 200-byte limit strikes in the middle of the list.
    for (int i = 0; i < 20; ++i)
        entries << QString("/p/picture %1.jpg").arg(i);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    {
        // Set after the earlier files are in place, since the 300-byte bitmap would itself exceed
        // the limit.
        const FileSizeLimit limit(200);
        EXPECT_FALSE(WriteWallpaperList(list, entries));
        EXPECT_FALSE(SetDesktopWallpaper(picture).changed);
    }
    EXPECT_EQ(bytesOf(list), "\"/p/earlier.jpg\"\r\n");
    EXPECT_EQ(bytesOf(WallpaperBitmapPath()), earlierBitmap);
    EXPECT_TRUE(desktop.set.isEmpty());
}

TEST_F(WallpaperListFile, TiffPicturesAreRead) {
    QImage picture(12, 9, QImage::Format_RGB32);
    picture.fill(Qt::green);
    // The format is named explicitly, so the upper-case extension matters just for the reading
    // below.
    ASSERT_TRUE(picture.save(folder_.file("scan.TIF"), "TIFF"));
    write("not a picture");
    EXPECT_EQ(LoadWallpaperPicture(folder_.file("scan.TIF")).size(), QSize(12, 9));
    EXPECT_TRUE(LoadWallpaperPicture(folder_.file("Wallpaper.txt")).isNull());
    EXPECT_TRUE(LoadWallpaperPicture(folder_.file("absent.jpg")).isNull());
}

} // namespace
