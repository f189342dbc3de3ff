/*
 * Checks how album pictures are drawn small, laid out in a thumbnail grid and shown singly in a
 * window. The tests of DrawThumbnail write pictures to a temporary folder and measure the box that
 * differs from the background in the returned image. The album tests first set the CurrentCategory
 * and CurrentRecordID globals, add a row for that record where pictures are wanted, and only then
 * construct frmThumbs. Measured sizes are compared within one pixel, which leaves room for
 * rounding when a picture is scaled.
 */
#include "AlbumFixture.h"

#include "shared/library/RecordPicture.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/pictures/frmPicture.h"
#include "shared/pictures/frmThumbs.h"
#include "tests/support/UnblockedFifo.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>

namespace {

// Returns the path it was given, so the call can stand where a path is wanted. A second call with
// the same path overwrites the picture, which the loops over cases rely on.
QString saveImage(const QString& path, QSize size, QColor colour = Qt::darkBlue) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    picture.save(path, "JPG");
    return path;
}

// The box of the thumbnail that is not background.
QRect drawnArea(const QImage& thumb) {
    // The corner pixel stands for the background, so the result holds only while the drawing
    // leaves that corner free.
    const QRgb background = thumb.pixel(0, 0);
    // Uniting an empty rectangle with a pixel's rectangle gives the latter, so the box grows from
    // nothing; a thumbnail of one colour leaves it empty, with width 0.
    QRect area;
    for (int y = 0; y < thumb.height(); ++y)
        for (int x = 0; x < thumb.width(); ++x)
            if (thumb.pixel(x, y) != background)
                area |= QRect(x, y, 1, 1);
    return area;
}

TEST(DrawThumbnailTest, KeepsProportionsWithinTheCellAndNeverEnlarges) {
    QTemporaryDir dir;
    // Pictures must fit 102 by 82. For 400 x 200 the smaller factor is 102/400 = 0.255, giving 102
    // x 51; for 300 x 600 it is 82/600, giving 41 x 82. 103 x 82 is one pixel too wide and
    // shrinks, while 50 x 40 stays as it is.
    struct Case {
        QSize picture;
        QSize drawn;
    } cases[] = {
        {{400, 200}, {102, 51}}, {{300, 600}, {41, 82}}, {{50, 40}, {50, 40}},
        {{102, 82}, {102, 82}},  {{103, 82}, {102, 81}},
    };
    for (const Case& c : cases) {
        const QString path = saveImage(dir.filePath("p.jpg"), c.picture);
        const QRect area = drawnArea(DrawThumbnail(path));
        EXPECT_NEAR(area.width(), c.drawn.width(), 1) << c.picture.width();
        EXPECT_NEAR(area.height(), c.drawn.height(), 1) << c.picture.width();
        // The centre is the same for each case, so a small picture has to sit in the middle of the
        // cell, not in a corner.
        EXPECT_NEAR(area.center().x(), 52, 1);
        EXPECT_NEAR(area.center().y(), 42, 1);
    }
    EXPECT_TRUE(DrawThumbnail(dir.filePath("missing.jpg")).isNull());
}

TEST(DrawThumbnailTest, OnlyIconAndCursorFilesShowAtIconSizeInProportion) {
    QTemporaryDir dir;
    // This folder's name contains ".ico" and a file below contains ".cur". Looking for those
    // letters anywhere in the path would draw both photographs at icon size.
    QDir(dir.path()).mkpath("my.icons");
    struct Case {
        const char* name;
        const char* format;
        QSize picture;
        QSize drawn;
    } cases[] = {
        {"logo.ico", "ICO", {64, 16}, {32, 8}},
        {"LOGO2.ICO", "ICO", {16, 16}, {16, 16}},           // never enlarged
        {"holiday.cure.jpg", "JPG", {400, 200}, {102, 51}}, // a photograph
        {"my.icons/beach.jpg", "JPG", {400, 200}, {102, 51}},
    };
    for (const Case& c : cases) {
        QImage picture(c.picture, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        // Stops here if the picture cannot be written, since measuring a thumbnail of a missing
        // file would say nothing about its size.
        ASSERT_TRUE(picture.save(dir.filePath(c.name), c.format)) << c.name;
        const QRect area = drawnArea(DrawThumbnail(dir.filePath(c.name)));
        EXPECT_NEAR(area.width(), c.drawn.width(), 1) << c.name;
        EXPECT_NEAR(area.height(), c.drawn.height(), 1) << c.name;
    }
}

TEST_F(AlbumFixture, ThumbnailsNumberTheAlbumsPicturesInAGrid) {
    CurrentCategory = "Q";
    CurrentRecordID = 4;
    const QColor colours[] = {Qt::red,     Qt::darkGreen, Qt::blue, Qt::darkYellow,
                              Qt::magenta, Qt::darkCyan,  Qt::gray};
    // Seven real pictures plus a missing file placed after the fourth. The missing one must take
    // neither a cell nor a number: p4.jpg is still thumbnail 4, labelled 5.
    Row row;
    for (int i = 0; i < 7; ++i) {
        const QSize size = i % 2 ? QSize(300, 600) : QSize(800, 500);
        row.push_back(
            Slot::make(saveImage(folder.file(QStringLiteral("p%1.jpg").arg(i)), size, colours[i]),
                       i + 1, i == 2 ? "Harbour" : ""));
        if (i == 3)
            row.push_back(Slot::make(folder.file("missing.jpg"), 4.5));
    }
    addRow(4, row);

    frmThumbs thumbs;
    // The window comes up maximized on its own, so the state is cleared to let the resize below
    // decide the number of columns.
    thumbs.setWindowState(Qt::WindowNoState);
    thumbs.resize(3 * thumbs.optThumb[0]->width() + 40, 600);
    thumbs.show();
    ASSERT_EQ(thumbs.optThumb.size(), 7u);
    EXPECT_EQ(thumbs.sbrPanel1->text(), "Images: 7");
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(thumbs.optThumb[i]->text(), QString::number(i + 1));
    EXPECT_EQ(thumbs.optThumb[2]->toolTip(), " Harbour ");
    EXPECT_EQ(thumbs.optThumb[4]->property("Tag").toString(), folder.file("p4.jpg"));
    const int w = thumbs.optThumb[0]->width(), h = thumbs.optThumb[0]->height();
    // With three columns, index 6 = 2 * 3 + 0 falls in column 0 of row 2 and index 5 = 1 * 3 + 2
    // in column 2 of row 1. Seven thumbnails therefore need three rows.
    EXPECT_EQ(thumbs.optThumb[6]->pos(), QPoint(0, 2 * h));
    EXPECT_EQ(thumbs.optThumb[5]->pos(), QPoint(2 * w, h));
    EXPECT_EQ(thumbs.picSlide->height(), 3 * h);

    const QString shots = qEnvironmentVariable("VELMO_SCREENSHOTS");
    if (!shots.isEmpty())
        thumbs.grab().save(shots + "/thumbnails.png");
}

// A pipe put in place of an album picture blocks no window and no reader:
// it is shown as a picture that cannot be read.
TEST_F(AlbumFixture, APipeInPlaceOfAnAlbumPictureBlocksNothing) {
    CurrentCategory = "Q";
    CurrentRecordID = 4;
    const QString pipe = folder.file("pipe.jpg");
    addRow(4, {Slot::make(saveImage(folder.file("p.jpg"), {80, 50}), 1), Slot::make(pipe, 2)});
    // Opening a pipe for reading normally waits until something opens it for writing, so the
    // windows and the readers all run inside this call, which reports whether they came back.
    EXPECT_TRUE(ReturnsWithoutAWriter(pipe, [&] {
        frmThumbs thumbs;
        thumbs.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(thumbs.optThumb.size(), 1u); // no picture to show for the pipe
        EXPECT_TRUE(DrawThumbnail(pipe).isNull());
        EXPECT_FALSE(IsReadablePicture(pipe));
        EXPECT_FALSE(PictureFileSize(pipe).isValid());
        frmPicture shown;
        shown.ShowPicture(pipe);
    }));
}

TEST_F(AlbumFixture, ThumbnailsOfAnEmptyAlbum) {
    CurrentCategory = "P";
    CurrentRecordID = 1;
    frmThumbs thumbs;
    thumbs.show();
    EXPECT_TRUE(thumbs.isMaximized());
    EXPECT_EQ(thumbs.sbrPanel1->text(), "Images: 0");
    // The first thumbnail control exists even when the album has no pictures; its empty Tag shows
    // that it stands for none.
    EXPECT_TRUE(thumbs.optThumb[0]->property("Tag").toString().isEmpty());
    EXPECT_FALSE(thumbs.vsbSlide->isEnabled() && thumbs.vsbSlide->maximum() > 0);
}

TEST(PictureWindowTest, NaturalSizeHeldToFourFifthsOfTheScreenOnBothSides) {
    QTemporaryDir dir;
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    const int wl = qRound(0.8 * screen.width()), hl = qRound(0.8 * screen.height());
    // In the second case the width is twice its limit, so both sides are halved. In the last only
    // the height is over, by a tenth, so both sides shrink by 10/11.
    struct Case {
        QSize picture;
        QSize shown;
    } cases[] = {
        {{wl / 2, hl / 2}, {wl / 2, hl / 2}},
        {{wl * 2, hl}, {wl, hl / 2}},
        {{hl * 2, hl * 2}, {hl, hl}},                       // square: held to the height
        {{wl, hl * 11 / 10}, {qRound(wl * 10.0 / 11), hl}}, // the shorter side over its limit
    };
    for (const Case& c : cases) {
        frmPicture window;
        // The blanks around the path are deliberate: the picture has to be found all the same.
        window.ShowPicture("  " + saveImage(dir.filePath("p.jpg"), c.picture) + " ");
        const QSize expected(std::min(c.shown.width(), wl), std::min(c.shown.height(), hl));
        // The limits are checked exactly, because the comparisons below would let a picture one
        // pixel too large pass.
        EXPECT_LE(window.picImage->width(), wl);
        EXPECT_LE(window.picImage->height(), hl);
        EXPECT_NEAR(window.picImage->width(), expected.width(), 1) << c.picture.width();
        EXPECT_NEAR(window.picImage->height(), expected.height(), 1) << c.picture.width();
    }
}

} // namespace
