#include "programs/reminder/StatusPanel.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kStepMs = 40;
constexpr int kStepPixels = 2;
} // namespace

StatusPanel::StatusPanel(QWidget* parent) : QLabel(parent) {
    scrollTimer_.setInterval(kStepMs);
    connect(&scrollTimer_, &QTimer::timeout, this, &StatusPanel::step);
}

void StatusPanel::setScrolling(bool on) {
    offset_ = 0;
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
    if (!scrolling()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.setClipRect(area);
    const int textWidth = fontMetrics().horizontalAdvance(text());
    painter.drawText(QRect(area.right() - offset_, area.top(), textWidth + 1, area.height()),
                     Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text());
}

void StatusPanel::step() {
    const int textWidth = fontMetrics().horizontalAdvance(text());
    offset_ += kStepPixels;
    // Once the whole caption has left on the left, it enters again on the right.
    if (offset_ > contentsRect().width() + textWidth)
        offset_ = 0;
    update();
}
