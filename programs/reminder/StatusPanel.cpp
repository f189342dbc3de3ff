#include "programs/reminder/StatusPanel.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// About 40 pixels a second, in steps few enough to keep an idle window idle.
constexpr int kStepMs = 150;
constexpr int kStepPixels = 6;
} // namespace

StatusPanel::StatusPanel(QWidget* parent) : QLabel(parent) {
    scrollTimer_.setInterval(kStepMs);
    connect(&scrollTimer_, &QTimer::timeout, this, &StatusPanel::step);
}

void StatusPanel::setScrolling(bool on) {
    offset_ = 0;
    // A scrolling panel paints its whole face, so nothing behind it repaints.
    setAttribute(Qt::WA_OpaquePaintEvent, on);
    if (on)
        scrollTimer_.start();
    else
        scrollTimer_.stop();
    update();
}

QSize StatusPanel::minimumSizeHint() const {
    return {fontMetrics().averageCharWidth() * 4, QLabel::minimumSizeHint().height()};
}

void StatusPanel::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    Q_EMIT entered();
}

void StatusPanel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

void StatusPanel::paintEvent(QPaintEvent* event) {
    const QRect area = contentsRect();
    if (!scrolling() && fontMetrics().horizontalAdvance(text()) <= area.width()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    if (!scrolling()) {
        // A caption longer than the panel ends in an ellipsis at its edge.
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(area, static_cast<int>(alignment()),
                         fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
        return;
    }
    painter.setClipRect(area);
    painter.fillRect(area, palette().brush(backgroundRole()));
    const QPixmap& caption = captionPicture();
    painter.drawPixmap(area.right() - offset_,
                       area.top() +
                           (area.height() - caption.deviceIndependentSize().toSize().height()) / 2,
                       caption);
}

// The caption is laid out once per text, not at every step: each step then
// only moves a picture, so a scrolling panel costs next to nothing.
const QPixmap& StatusPanel::captionPicture() {
    const QString key = text() + font().key() + palette().color(foregroundRole()).name();
    if (key == captionKey_)
        return caption_;
    captionKey_ = key;
    const QFontMetrics metrics = fontMetrics();
    const qreal ratio = devicePixelRatioF();
    caption_ = QPixmap(QSize(metrics.horizontalAdvance(text()) + 1, metrics.height()) * ratio);
    caption_.setDevicePixelRatio(ratio);
    caption_.fill(Qt::transparent);
    QPainter painter(&caption_);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QPoint(0, metrics.ascent()), text());
    return caption_;
}

void StatusPanel::step() {
    const int textWidth = captionPicture().deviceIndependentSize().toSize().width();
    offset_ += kStepPixels;
    // Once the whole caption has left on the left, it enters again on the right.
    if (offset_ > contentsRect().width() + textWidth)
        offset_ = 0;
    update();
}
