#include "programs/stickynote/MailPopup.h"

#include "platform/forms/Twips.h"

#include <QFileInfo>
#include <QLabel>
#include <QMovie>

MailPopup::MailPopup(const QString& name, int widthTwips, int heightTwips)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      Gif89a1(new QLabel(this)) {
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
    Gif89a1->setScaledContents(true);
    setMouseTracking(true);
    Gif89a1->setMouseTracking(true);
}

void MailPopup::playAnimation(const QString& path) {
    if (!QFileInfo::exists(path))
        return;
    movie_ = new QMovie(path, QByteArray(), this);
    Gif89a1->setMovie(movie_);
    movie_->start();
}

QString MailPopup::animationFile() const {
    return movie_ ? movie_->fileName() : QString();
}

void MailPopup::SetOnTop(bool on) {
    if (on == windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        if (on)
            raise();
        return;
    }
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on); // hides the window
    if (shown)
        show();
}

// A pointer resting where the pop-up appears leaves it; moving closes it.
void MailPopup::mouseMoveEvent(QMouseEvent*) {
    close();
}

void MailPopup::closeEvent(QCloseEvent* event) {
    open_ = false;
    QWidget::closeEvent(event);
}
