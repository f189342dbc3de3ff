/*
 * Checks the size, position and closing click of the window that shows a single picture.
 * LimitedPictureArea() is tested on its own in twips; the other tests save a picture, construct
 * frmPicture with a limit and call ShowPicture(), after which the window's size is settled and can
 * be compared in pixels.
 */
#include "platform/forms/Twips.h"
#include "shared/pictures/frmPicture.h"

#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

QSize pixels(double widthTwips, double heightTwips) {
    return {twipsToPixels(widthTwips), twipsToPixels(heightTwips)};
}

TEST(PictureWindowTest, TheLargerSideIsHeldToTheLimitAndNothingIsEnlarged) {
    // For 6000 by 3000 at 4000 the width is the larger side, so both are scaled by 4000 / 6000,
    // giving 4000 by 2000. A picture of 800 by 600 is below the limit and keeps its size.
    struct Case {
        QSizeF picture;
        double limit;
        QSizeF area;
    } cases[] = {
        {{6000, 3000}, 4000, {4000, 2000}},  {{3000, 6000}, 4000, {2000, 4000}},
        {{4000, 4000}, 4000, {4000, 4000}},  {{3999, 3999}, 4000, {3999, 3999}},
        {{800, 600}, 4000, {800, 600}},      {{12000, 9000}, 8000, {8000, 6000}},
        {{12000, 9000}, 4000, {4000, 3000}}, {{4005, 3002.5}, 4000, {4000, 2999}}, // half to even
    };
    for (const Case& c : cases)
        EXPECT_EQ(LimitedPictureArea(c.picture, c.limit), c.area)
            << c.picture.width() << " x " << c.picture.height() << " at " << c.limit;
}

TEST(PictureWindowTest, TheWindowIsThePictureAreaWithItsBand) {
    QTemporaryDir dir;
    // The window is 100 twips wider and 400 higher than the picture area. 400 by 200 pixels are
    // 6000 by 3000 twips, limited to 4000 by 2000, so the window measures 4100 by 2400. Without a
    // file the area is 4635 by 3045, which the limit of 4000 does not reduce.
    struct Case {
        QSize picturePixels; // 15 twips a pixel
        double limit;
        QSize area;
        QSize window;
    } cases[] = {
        {{400, 200}, 4000, pixels(4000, 2000), pixels(4100, 2400)},
        {{200, 400}, 4000, pixels(2000, 4000), pixels(2100, 4400)},
        {{54, 40}, 4000, pixels(810, 600), pixels(910, 1000)},
        {{800, 600}, 8000, pixels(8000, 6000), pixels(8100, 6400)},
        {{0, 0}, 4000, pixels(4635, 3045), pixels(4735, 3445)}, // no such file
    };
    for (const Case& c : cases) {
        QString path = dir.filePath("missing.jpg");
        if (!c.picturePixels.isEmpty()) {
            QImage picture(c.picturePixels, QImage::Format_RGB32);
            picture.fill(Qt::darkGreen);
            path = dir.filePath("p.png");
            ASSERT_TRUE(picture.save(path));
        }
        frmPicture window(nullptr, PictureSizeRule::LimitInTwips(c.limit));
        window.ShowPicture(path);
        EXPECT_EQ(window.picImage->size(), c.area) << c.picturePixels.width();
        EXPECT_EQ(window.size(), c.window) << c.picturePixels.width();
    }
}

// The sticky note opens it from its card window, the wallpaper program from
// its own window: either way it stands in the middle of the screen.
TEST(PictureWindowTest, TheWindowStandsInTheMiddleOfTheScreenNotOfItsOpener) {
    QTemporaryDir dir;
    QImage picture(120, 80, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(dir.filePath("p.png")));
    QWidget opener;
    // A small opener in the corner: a window centred on it would lie far from the middle of the
    // screen.
    opener.setGeometry(0, 0, 160, 100);
    opener.show();
    for (const double limit : {4000.0, 8000.0}) {
        auto* window = new frmPicture(&opener, PictureSizeRule::LimitInTwips(limit));
        window->ShowPicture(dir.filePath("p.png"));
        window->show();
        // Its frame, which the window system may add, centred within a tenth of its size.
        const QPoint screenMiddle = window->screen()->availableGeometry().center();
        const QRect frame = window->frameGeometry();
        EXPECT_LE(std::abs(frame.center().x() - screenMiddle.x()), frame.width() / 10) << limit;
        EXPECT_LE(std::abs(frame.center().y() - screenMiddle.y()), frame.height() / 10) << limit;
        // Deleted in each round, so the first window is gone before the second is opened.
        delete window;
    }
}

TEST(PictureWindowTest, AClickBesideThePictureClosesTheWindow) {
    QTemporaryDir dir;
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(dir.filePath("p.png")));
    frmPicture window(nullptr, PictureSizeRule::LimitInTwips(4000));
    window.ShowPicture(dir.filePath("p.png"));
    window.show();
    // Both clicks go to the window itself, so only the position tells them apart. The picture is
    // below the limit and shown at 100 by 50, which puts (50, 25) in its middle.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(50, 25));
    EXPECT_TRUE(window.isVisible()) << "a click on the picture";
    // The band below the picture is 400 twips, about 27 pixels, so three pixels above the lower
    // edge is well clear of the picture.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(50, window.height() - 3));
    EXPECT_FALSE(window.isVisible());
}

} // namespace
