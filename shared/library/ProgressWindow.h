#pragma once

#include <QColor>
#include <QFrame>
#include <QWidget>

// A raised panel that can show a percentage as a fill bar with the
// percentage written across it.
class FloodPanel : public QFrame {
    Q_OBJECT
public:
    explicit FloodPanel(QWidget* parent = nullptr);

    int FloodPercent() const { return percent_; }
    void setFloodPercent(int percent);
    // 0: no fill; 1: the fill bar.
    int FloodType() const { return type_; }
    void setFloodType(int type);
    QColor FloodColor() const { return floodColor_; }
    void setFloodColor(const QColor& color);
    QColor ForeColor() const { return foreColor_; }
    void setForeColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int percent_ = 0;
    int type_ = 0;
    QColor floodColor_{Qt::blue};
    QColor foreColor_{Qt::black};
};

// The small window that shows how far a long job has come.
class frmProgress : public QWidget {
    Q_OBJECT
public:
    explicit frmProgress(QWidget* parent = nullptr);

    FloodPanel* panInfo;
};

// The program's one progress window, made on first use.
frmProgress& ProgressForm();

// True: the window appears, centred, with an empty blue bar, and the job goes
// on while it shows. False: the bar is switched off and the window hidden.
void ShowProgress(bool show);

// Sets the bar to the whole part of done / total x 100; a total of 0 shows 0.
void UpdateProgress(long long done, long long total);
