/*
 * Shows the progress of a long job as a percentage bar in one window shared by the whole program.
 * A job calls ShowProgress(true), which resets the bar and switches it on, then UpdateProgress as
 * it advances, and ShowProgress(false) at the end. The panel's setters store a value and schedule
 * a repaint, so a change becomes visible once the paint event is handled.
 */
#include "shared/library/ProgressWindow.h"

#include "platform/forms/Twips.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

FloodPanel::FloodPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
}

void FloodPanel::setFloodPercent(int percent) {
    // Clamping keeps the bar inside the panel: a job that passes its total stays at 100.
    percent_ = std::clamp(percent, 0, 100);
    update();
}

void FloodPanel::setFloodType(int type) {
    type_ = type;
    update();
}

void FloodPanel::setFloodColor(const QColor& color) {
    floodColor_ = color;
    update();
}

void FloodPanel::setForeColor(const QColor& color) {
    foreColor_ = color;
    update();
}

void FloodPanel::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (type_ == 0)
        return;
    QPainter painter(this);
    const QRect area = contentsRect();
    const QString text = QString::number(percent_) + '%';
    QRect filled = area;
    // Multiplying before dividing keeps the precision: 33 percent of 300 pixels is 99.
    filled.setWidth(area.width() * percent_ / 100);
    // The text is drawn in the fore colour over the bar and in the bar's
    // colour over the empty part, so it stays readable at every percentage.
    painter.fillRect(filled, floodColor_);
    // Both passes draw the same text in the same place; the clip decides which part of it each one
    // colours.
    painter.setClipRect(filled);
    painter.setPen(foreColor_);
    painter.drawText(area, Qt::AlignCenter, text);
    painter.setClipRect(area.adjusted(filled.width(), 0, 0, 0));
    painter.setPen(floodColor_);
    painter.drawText(area, Qt::AlignCenter, text);
}

frmProgress::frmProgress(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint),
      panInfo(new FloodPanel(this)) {
    setObjectName(QStringLiteral("frmProgress"));
    setFixedSize(twipsToPixels(4815), twipsToPixels(360));
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->setToolTip(QStringLiteral("Click to View Messages"));
    // Uses the window's size, so it has to follow setFixedSize.
    panInfo->setGeometry(rect());
}

frmProgress& ProgressForm() {
    // Created on the first call and never deleted, so references to it stay valid.
    static frmProgress* form = new frmProgress;
    return *form;
}

void ShowProgress(bool show) {
    frmProgress& form = ProgressForm();
    form.hide();
    FloodPanel* panel = form.panInfo;
    if (!show) {
        panel->setForeColor(Qt::black);
        panel->setFloodType(0);
        return;
    }
    panel->setFloodPercent(0);
    panel->setForeColor(Qt::white);
    panel->setFloodColor(colorFromVb(0xFF0000));
    panel->setFloodType(1);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = form.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        form.move(frame.topLeft());
    }
    form.show();
}

void UpdateProgress(long long done, long long total) {
    // Whole-number division drops the fraction: 1 of 3 gives 33.
    const int percent = total > 0 ? static_cast<int>(done * 100 / total) : 0;
    ProgressForm().panInfo->setFloodPercent(percent);
}
