#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QWidget>

// A picture box as the record windows use it. Its position and size are kept
// in twips, the windows' scale, so measures read back exactly as set. It
// shows its loaded picture at the picture's own size, and over it whatever
// was drawn into it.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    // The inner size in the box's scale units (twips).
    double ScaleWidth() const { return width_; }
    double ScaleHeight() const { return height_; }

    // With AutoSize the box takes the size of each picture loaded into it.
    void setAutoSize(bool on) { autoSize_ = on; }

    // 0: no border; 1: a single fixed line around the box.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    // Loads a picture file; a file that cannot be loaded leaves the picture as
    // it was. A picture larger than the given size (pixels) is decoded
    // reduced to fit it, for a box that shows it no larger; AutoSize still
    // takes the picture's own size.
    bool loadPicture(const QString& path, QSize within = {});
    void clearPicture();
    const QImage& picture() const { return picture_; }

    // Clears what was drawn and printed into the box.
    void cls();
    // Prints a line of text at the box's top left, over the picture.
    void Print(const QString& text);
    // What was printed since the last cls.
    const QString& text() const { return printed_; }
    // Draws a picture into the box at (x, y) with the given size, in twips.
    void paintPicture(const QImage& image, double x, double y, double width, double height);
    const QImage& drawing() const { return drawing_; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void applyGeometry();

    double left_ = 0;
    double top_ = 0;
    double width_ = 0;
    double height_ = 0;
    bool autoSize_ = false;
    int borderStyle_ = 0;
    QString printed_;
    QImage picture_;
    QImage drawing_;
};

// The pair every window that shows a record picture carries: picImage, the
// box on the window, and picHidden, a box never shown that takes a loaded
// picture at the picture's own size so it can be measured and drawn from.
// The twelve record windows also put the labels lblPicInfo1 and lblPicInfo2
// inside picImage.
struct RecordPicture {
    PictureBox* picImage = nullptr;
    PictureBox* picHidden = nullptr;
};

// Adds the pair to a window (named "picImage" and "picHidden").
RecordPicture AddRecordPicture(QWidget* form);
// The window's pair; null members when it has none.
RecordPicture FindRecordPicture(QWidget* form);

// The size at which FitPicture last drew a picture, in the target's scale units.
extern float FittedPictureWidth;
extern float FittedPictureHeight;

// Places picImage at the given measures (twips) and shows the picture file in
// it; a record without a usable picture gets a default picture of the program
// folder, with its caption labels coloured to suit it. Rewrites the caller's
// variable: empty when the file was missing and no default was chosen, the
// default's path when one was chosen, else unchanged.
void ShowRecordPicture(QWidget* form, QString& pictureFile, int left, int top, int width,
                       int height);

// Loads the picture into picHidden and fits it into picImage.
void LoadPictureIntoForm(QWidget* form, const QString& pictureFile);

// Draws the source's picture into the target at the largest size that keeps
// its proportions, never enlarged, and sizes the target to it.
void FitPicture(PictureBox* source, PictureBox* target);

// The size at which FitPicture draws a source of that size into a target of
// that size (the same units); empty when either has no area.
QSizeF FittedSize(QSizeF source, QSizeF target);

// A picture file's size in pixels as shown, after its own rotation, read
// from its header; invalid when it cannot be read.
QSize PictureFileSize(const QString& path);

// The default picture file name for a draw of 1 to 24 in the given category
// ("K", "Q", "Z" and "R" have their own).
QString DefaultPictureName(int draw, const QString& category);

// The picture chosen for month 1 to 12, or 13 for the general calendar
// picture; empty unless it is a BMP or JPG file.
QString GetCalendarPictureFile(short index);
