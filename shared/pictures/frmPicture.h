#pragma once

#include <QDialog>
#include <QSizeF>

class QLabel;

// How the picture window fits itself to its picture.
class PictureSizeRule {
public:
    // The hub's windows: the picture's natural size, reduced to four fifths
    // of the screen on both sides, in a narrow band of window surface.
    static PictureSizeRule FourFifthsOfScreen() { return PictureSizeRule(0); }
    // The sticky note's (4000) and the wallpaper program's (8000) windows:
    // the picture's larger side at most the limit in twips, the window 100
    // twips wider and 400 higher than the picture.
    static PictureSizeRule LimitInTwips(double limit) { return PictureSizeRule(limit); }

    bool fitsScreen() const { return limit_ == 0; }
    double limit() const { return limit_; }

private:
    explicit PictureSizeRule(double limit) : limit_(limit) {}
    double limit_;
};

// The area, in twips, of a picture of the given size in twips under a limit:
// its own size, or reduced in proportion so that its larger side is the limit
// when it reaches it; halves round to the even twip.
QSizeF LimitedPictureArea(QSizeF picture, double limit);

// One picture in a small window of its own. A click on the window's surface
// beside the picture closes it.
class frmPicture final : public QDialog {
    Q_OBJECT
public:
    explicit frmPicture(QWidget* parent = nullptr,
                        PictureSizeRule rule = PictureSizeRule::FourFifthsOfScreen());

    // Loads the picture (surrounding blanks ignored) and sizes the window to
    // it; a file that cannot be loaded keeps the previous picture and size.
    // A window with a limit in twips then stands in the middle of the screen.
    void ShowPicture(const QString& sFile);

    QLabel* picImage;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QSizeF areaFor(const QImage& image) const;
    void placeArea(QSizeF area);
    void centreOnScreen();

    PictureSizeRule rule_;
    QSizeF area_; // twips
};
