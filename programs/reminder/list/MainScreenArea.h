#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

// The main window's working area: its controls are placed in twips by the
// layout per category; behind them lies the background picture, stretched
// over the whole window, or the page colour.
class MainScreenArea : public QWidget {
    Q_OBJECT
public:
    explicit MainScreenArea(QWidget* parent = nullptr);

    void setBackground(const QPixmap& picture, const QColor& colour);
    const QColor& backColour() const { return colour_; }
    bool showsPicture() const { return !picture_.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
    QColor colour_ = Qt::white;
};
