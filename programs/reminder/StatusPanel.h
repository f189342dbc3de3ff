#pragma once

// A panel of the status bar: a label that reports clicks and the mouse's
// arrival and, with scrolling on, runs its caption from right to left in a loop.

#include <QLabel>
#include <QPixmap>
#include <QTimer>

class StatusPanel : public QLabel {
    Q_OBJECT
public:
    explicit StatusPanel(QWidget* parent = nullptr);

    void setScrolling(bool on);
    bool scrolling() const { return scrollTimer_.isActive(); }
    // A long caption is cut or scrolled, never a reason to widen the window.
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void clicked();
    void entered(); // the mouse came over the panel

protected:
    void enterEvent(QEnterEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void step();
    const QPixmap& captionPicture();

    QTimer scrollTimer_;
    int offset_ = 0; // pixels the caption has moved left
    QPixmap caption_;
    QString captionKey_; // the text, font and colour caption_ was drawn with
};
