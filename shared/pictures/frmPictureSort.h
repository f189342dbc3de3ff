#pragma once

// Every album picture of the current record on one scrolling page, in the
// order of the pictures' sort numbers, each centred in a framed cell with its
// sort number beneath. A press on a picture shows it in the picture-file
// dialog as a viewer; clicks, double-clicks and the pointer resting on a cell
// are passed to the owner with the picture's path.

#include "shared/pictures/PictureAlbum.h"

#include <QDialog>
#include <QSize>

#include <functional>
#include <vector>

class QScrollArea;

// A picture of the page: its path (empty when the file no longer exists) and
// its sort number.
struct PictureCell {
    QString path;
    short sortNumber = 0;
    bool operator==(const PictureCell&) const = default;
};

// The slots that name a file, in the order of the rows and of their slots.
std::vector<PictureCell> AlbumPictureCells(const std::vector<AlbumSlot>& slots);

// The size a picture is shown at: scaled down so its longer side is at most
// the image size, its proportions kept; never enlarged.
QSize FitPicture(QSize picture, int imageSize);

// The sizes of a page, in pixels: the longest side a picture is shown at,
// the side of its frame and the margin between frames; and the note shown
// above the pictures, on a panel of its own or as a line (none when empty).
struct PictureSortLayout {
    int imageSize = 140;
    int frameSize = 150;
    int frameGap = 20;
    QString note;
    bool notePanel = false;
};

class QLabel;

class frmPictureSort final : public QDialog {
    Q_OBJECT
public:
    // Loads the page of CurrentRecordID's album (of CurrentCategory).
    explicit frmPictureSort(QWidget* parent = nullptr, const PictureSortLayout& layout = {});

    // Builds and shows the page when the folder can be opened; otherwise
    // "Path does not exists" and the page stays empty.
    void SetLocation(const QString& folder);

    // The longest side a picture is shown at; below 50 is stored as 50.
    int ImageHeightWidth() const { return imageSize_; }
    void setImageHeightWidth(int size);

    const std::vector<PictureCell>& cells() const { return cells_; }
    // The cell widgets in page order; each picture carries its path as ID.
    std::vector<QWidget*> cellPictures;
    // Shows a pressed picture: by default in the picture-file dialog as a
    // viewer.
    std::function<void(const QString& path)> showViewer;
    // The note above the pictures, on the panel panInfo when it has one.
    QWidget* panInfo = nullptr;
    QLabel* lblInfo = nullptr;

Q_SIGNALS:
    void click(QString& elementId);
    void dblclick(QString& elementId);
    void mouseover(QString& elementId);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildPage();
    void placeCells();
    // The pictures of the cells on view that are not shown yet are loaded,
    // together; the others wait until they are scrolled into view.
    void loadPicturesOnView();

    static constexpr int kLabelHeight = 50;
    int imageSize_;
    int cellSize_;
    int gap_;
    QString elementId_;
    std::vector<PictureCell> cells_;
    std::vector<QWidget*> cellFrames_;
    std::vector<bool> pictureLoaded_;
    QScrollArea* scroller_;
    QWidget* page_;
};
