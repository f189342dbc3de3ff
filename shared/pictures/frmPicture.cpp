#include "shared/pictures/frmPicture.h"

#include "platform/forms/Twips.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

namespace {

// The design leaves a narrow band of window surface right of and below the picture.
constexpr double kBandWidth = 45;
constexpr double kBandHeight = 30;

} // namespace

frmPicture::frmPicture(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPicture"));
    setWindowTitle(QStringLiteral("Form1"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    picImage = new QLabel(this);
    picImage->setObjectName(QStringLiteral("picImage"));
    picImage->setScaledContents(true);
    picImage->setGeometry(0, 0, twipsToPixels(9855), twipsToPixels(6975));
    setFixedSize(twipsToPixels(9900), twipsToPixels(7005));
}

void frmPicture::ShowPicture(const QString& sFile) {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableGeometry().size() : QSize(1024, 768);
    const double widthLimit = std::round(0.8 * available.width());
    const double heightLimit = std::round(0.8 * available.height());

    QImageReader reader(sFile.trimmed());
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (!image.isNull()) {
        const double scale =
            std::min({1.0, widthLimit / image.width(), heightLimit / image.height()});
        picImage->setPixmap(QPixmap::fromImage(image));
        picImage->resize(std::max(1, int(std::round(image.width() * scale))),
                         std::max(1, int(std::round(image.height() * scale))));
    }
    picImage->show();
    setFixedSize(picImage->width() + twipsToPixels(kBandWidth),
                 picImage->height() + twipsToPixels(kBandHeight));
}

void frmPicture::mouseReleaseEvent(QMouseEvent* event) {
    if (!picImage->geometry().contains(event->position().toPoint()))
        close();
    QDialog::mouseReleaseEvent(event);
}
