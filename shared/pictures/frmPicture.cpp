/*
 * Shows one picture in a window sized to suit it. ShowPicture decodes the file, areaFor turns its
 * pixel size into an area under the size rule, and placeArea applies that area to the label and
 * the window. Areas stay in twips until widgets are resized, and because the label stretches its
 * pixmap, the area has to keep the picture's proportions.
 */
#include "shared/pictures/frmPicture.h"

#include "platform/forms/Twips.h"
#include "platform/services/PictureFile.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

#include <cmath>

namespace {

// The window surface left right of and below the picture, in twips.
QSizeF bandAround(const PictureSizeRule& rule) {
    return rule.fitsScreen() ? QSizeF(45, 30) : QSizeF(100, 400);
}

// The picture area of a newly opened window, in twips.
QSizeF designArea(const PictureSizeRule& rule) {
    return rule.fitsScreen() ? QSizeF(9855, 6975) : QSizeF(4635, 3045);
}

QSize pixelsOf(QSizeF twips) {
    return {twipsToPixels(twips.width()), twipsToPixels(twips.height())};
}

} // namespace

QSizeF LimitedPictureArea(QSizeF picture, double limit) {
    const double w = std::nearbyint(picture.width());
    const double h = std::nearbyint(picture.height());
    // The ratio is height over width, taken before rounding. Under a limit of 4000, 8000 by 6000
    // has the ratio 0.75 and becomes 4000 by 3000, while 3000 by 6000 has the ratio 2 and becomes
    // 2000 by 4000. A square takes the second branch.
    const double ratio = picture.height() / picture.width();
    if (h < w)
        return w >= limit ? QSizeF(limit, std::nearbyint(limit * ratio)) : QSizeF(w, h);
    return h >= limit ? QSizeF(std::nearbyint(limit / ratio), limit) : QSizeF(w, h);
}

frmPicture::frmPicture(QWidget* parent, PictureSizeRule rule) : QDialog(parent), rule_(rule) {
    setObjectName(QStringLiteral("frmPicture"));
    setWindowTitle(QStringLiteral("Form1"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    picImage = new QLabel(this);
    picImage->setObjectName(QStringLiteral("picImage"));
    picImage->setScaledContents(true);
    picImage->move(0, 0);
    // This also fills area_, so a first file that cannot be loaded still has a size to fall back
    // on.
    placeArea(designArea(rule_));
}

QSizeF frmPicture::areaFor(const QImage& image) const {
    if (!rule_.fitsScreen()) {
        const QSizeF twips(pixelsToTwips(image.width()), pixelsToTwips(image.height()));
        return LimitedPictureArea(twips, rule_.limit());
    }
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableGeometry().size() : QSize(1024, 768);
    // The 1.0 prevents enlarging. On an available area of 1920 by 1040 the bounds are 1536 and
    // 832, so a picture of 3072 by 1664 is scaled by 0.5.
    const double scale = std::min({1.0, std::round(0.8 * available.width()) / image.width(),
                                   std::round(0.8 * available.height()) / image.height()});
    // At least one pixel is kept on each side, since a very narrow picture could round to zero.
    return {pixelsToTwips(std::max(1, int(std::round(image.width() * scale)))),
            pixelsToTwips(std::max(1, int(std::round(image.height() * scale))))};
}

void frmPicture::ShowPicture(const QString& sFile) {
    PictureReader reader(sFile.trimmed());
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (!image.isNull()) {
        picImage->setPixmap(QPixmap::fromImage(image));
        area_ = areaFor(image);
    }
    picImage->show();
    placeArea(area_);
    if (!rule_.fitsScreen())
        centreOnScreen();
}

// Over the middle of the screen, not of the window that opened it: the
// sticky note's card window lies at the screen's edge.
void frmPicture::centreOnScreen() {
    // rect() must already have the new size, so placeArea has to run before this.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen)
        move(screen->availableGeometry().center() - rect().center());
}

void frmPicture::placeArea(QSizeF area) {
    area_ = area;
    picImage->resize(pixelsOf(area));
    // The window is measured in twips too, so its band rounds once.
    setFixedSize(pixelsOf(area + bandAround(rule_)));
}

void frmPicture::mouseReleaseEvent(QMouseEvent* event) {
    // The label passes on mouse releases it does not use, so clicks on the picture arrive here too
    // and have to be told apart by position.
    if (!picImage->geometry().contains(event->position().toPoint()))
        close();
    QDialog::mouseReleaseEvent(event);
}
