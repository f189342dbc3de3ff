#pragma once

#include <QDialog>
#include <QImage>

#include <vector>

class QFrame;
class QLabel;
class QScrollBar;
class QStatusBar;
class QToolButton;

// The thumbnail of a picture file: drawn 104 x 84 on the button-face colour,
// reduced to fit inside the one-pixel border with its proportions kept,
// never enlarged, centred; an icon or cursor file (by its extension) at most
// 32 x 32. A null image when the file cannot be read.
QImage DrawThumbnail(const QString& path);

// Every picture of CurrentRecordID's album as a numbered thumbnail in a
// scrolling grid; the caption shows when the mouse rests on a thumbnail, a
// double-click shows the picture large.
class frmThumbs final : public QDialog {
    Q_OBJECT
public:
    // Loads the thumbnails of the current record's album.
    explicit frmThumbs(QWidget* parent = nullptr);

    void LoadThumbnails();
    void ShowSelectedPicture();

    QFrame* panInfo;
    QLabel* Image2;
    QLabel* lblInfo;
    QFrame* picFrame;
    QWidget* picSlide;
    QScrollBar* vsbSlide;
    std::vector<QToolButton*> optThumb;
    QStatusBar* sbrMain;
    QLabel* sbrPanel1;
    QLabel* sbrPanel2;
    int SelectedThumbIndex = 0;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutThumbs();
    QToolButton* newPanel();
};
