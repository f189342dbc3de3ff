/*
 * Builds a grid of cells from the album rows and decodes a picture when its cell first comes into
 * view. buildPage reads the rows and creates the widgets, placeCells arranges them for the
 * window's width, and loadPicturesOnView fills those on view, also after scrolling. cells_,
 * cellFrames_, cellPictures and pictureLoaded_ share one index per cell, so they must be cleared
 * and filled together. Mouse events on the cells pass through eventFilter, which opens the viewer
 * or signals the path to the owner.
 */
#include "shared/pictures/frmPictureSort.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/MessageBox.h"
#include "platform/services/PictureFile.h"
#include "platform/services/ProgramFolder.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/ProgramSettings.h"
#include "shared/pictures/frmDataPath.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QThreadPool>

#include <algorithm>
#include <cmath>

std::vector<PictureCell> AlbumPictureCells(const std::vector<AlbumSlot>& slots) {
    std::vector<PictureCell> cells;
    for (const AlbumSlot& slot : slots) {
        if (slot.path.trimmed().isEmpty())
            continue;
        // A file that no longer exists leaves an empty picture and ID.
        cells.push_back({QFileInfo(slot.path).isFile() ? slot.path : QString(), slot.sortNumber});
    }
    return cells;
}

// The longer side becomes imageSize and the other follows in proportion: at 140, a picture of 4000
// by 3000 becomes 140 by 105. A square takes the branch for tall pictures.
QSize FitPicture(QSize picture, int imageSize) {
    const int w = picture.width(), h = picture.height();
    if (w <= imageSize && h <= imageSize)
        return picture;
    if (h >= w)
        return {int(std::lround(double(w) * imageSize / h)), imageSize};
    return {imageSize, int(std::lround(double(h) * imageSize / w))};
}

frmPictureSort::frmPictureSort(QWidget* parent, const PictureSortLayout& layout)
    : QDialog(parent), imageSize_(std::max(layout.imageSize, 50)), cellSize_(layout.frameSize),
      gap_(layout.frameGap) {
    setWindowTitle(QStringLiteral("View All Pictures"));
    setWindowFlags(Qt::Window);
    showViewer = [this](const QString& path) {
        frmDataPath viewer(path, this);
        viewer.setViewerMode(path);
        // The dialog is modal and runs inside the press handler, so eventFilter continues once the
        // viewer has been closed.
        viewer.exec();
    };
    // Without a note both lblInfo and panInfo stay null; placeCells uses them to tell no note, a
    // line and a panel apart.
    if (!layout.note.isEmpty()) {
        QWidget* holder = this;
        if (layout.notePanel) {
            auto* panel = new QFrame(this);
            panel->setObjectName(QStringLiteral("panInfo"));
            panel->setFrameShape(QFrame::Panel);
            panel->setFrameShadow(QFrame::Raised);
            panInfo = holder = panel;
        }
        lblInfo = new QLabel(layout.note, holder);
        lblInfo->setObjectName(QStringLiteral("lblInfo"));
        lblInfo->setWordWrap(true);
    }
    scroller_ = new QScrollArea(this);
    page_ = new QWidget;
    page_->setObjectName(QStringLiteral("picturePage"));
    // The selector names the page alone, so its background is not inherited by the cell widgets,
    // which have styles of their own.
    page_->setStyleSheet(QStringLiteral("#picturePage { background: #DDDDDD; }"));
    // The scroll area takes ownership of the page here, which is why the page was created without
    // a parent.
    scroller_->setWidget(page_);
    connect(scroller_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &frmPictureSort::loadPicturesOnView);
    resize(800, 600); // the size it returns to from maximised
    setWindowState(Qt::WindowMaximized);
    SetLocation(programFolder());
}

void frmPictureSort::setImageHeightWidth(int size) {
    // Takes effect for pictures decoded from now on; those already shown keep their size until the
    // page is built again.
    imageSize_ = std::max(size, 50);
}

void frmPictureSort::SetLocation(const QString& folder) {
    // The folder is tested for existence and nothing more; the pictures come from the album table.
    // A refused folder returns before buildPage, so the cells already there remain.
    if (!QDir(folder).exists()) {
        MsgBox(QStringLiteral("Path does not exists"), vbCritical, QStringLiteral("Path Error"));
        return;
    }
    buildPage();
}

void frmPictureSort::buildPage() {
    // Deleting a frame deletes the picture and number labels inside it, so cellPictures holds
    // dangling pointers until it is cleared below.
    qDeleteAll(cellFrames_);
    cellFrames_.clear();
    cellPictures.clear();
    pictureLoaded_.clear();
    cells_.clear();
    try {
        const AlbumTable& album = albumTableFor(CurrentCategory);
        const dao::Database db = dao::DBEngine::OpenDatabase(*album.databasePath, false, true);
        dao::Recordset rows = openAlbumRows(db, album, CurrentRecordID, AlbumOrder::SortNumbers);
        RefreshDbCache();
        // cells_ is assigned after the whole read has succeeded, so a failure part way leaves it
        // empty rather than half filled.
        cells_ = AlbumPictureCells(readAlbumSlots(rows, album));
    } catch (const std::exception&) {
        // No album for the category, or none readable: a page without cells.
    }
    for (const PictureCell& cell : cells_) {
        auto* frame = new QWidget(page_);
        auto* picture = new QLabel(frame);
        picture->setObjectName(cell.path);
        picture->setAlignment(Qt::AlignCenter);
        picture->setGeometry(0, 0, cellSize_, cellSize_);
        picture->setStyleSheet(QStringLiteral("QLabel { border: 1px solid #AAAAAA; }"
                                              "QLabel:hover { border-color: #333333; "
                                              "background: #888888; }"));
        picture->setCursor(Qt::PointingHandCursor);
        auto* label = new QLabel(QStringLiteral("(%1) ").arg(cell.sortNumber), frame);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(0, cellSize_, cellSize_ + 3, kLabelHeight / 2);
        label->setStyleSheet(QStringLiteral("color: #FFFFFF; background: #666666;"));
        for (QWidget* part : {static_cast<QWidget*>(picture), static_cast<QWidget*>(label)}) {
            // This property marks a widget as part of a cell for eventFilter. It is valid even
            // with an empty path, so a cell whose file is gone still reports clicks, with an empty
            // ID.
            part->setProperty("elementId", cell.path);
            part->installEventFilter(this);
        }
        frame->show();
        cellFrames_.push_back(frame);
        cellPictures.push_back(picture);
        pictureLoaded_.push_back(false);
    }
    placeCells();
}

void frmPictureSort::placeCells() {
    // The note above the page: a line of its own, or a panel whose label
    // leaves room at its right.
    int top = 0;
    if (panInfo) {
        top = 40;
        panInfo->setGeometry(0, 0, width(), top);
        lblInfo->setGeometry(8, 4, std::max(width() - 8 - 67, 50), top - 8);
    } else if (lblInfo) {
        top = 20;
        lblInfo->setGeometry(4, 0, width() - 4, top);
    }
    scroller_->setGeometry(0, top, width(), height() - top);
    // With the default sizes the pitch is 150 + 3 + 20 = 173 across and 150 + 25 + 20 = 195 down,
    // the 25 being the number label.
    const int pitchX = cellSize_ + 3 + gap_;
    const int pitchY = cellSize_ + kLabelHeight / 2 + gap_;
    // The window's width less the scroll bar: the viewport takes its size
    // only once the scroll area has been laid out.
    const int width = std::max(this->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent) -
                                   2 * scroller_->frameWidth(),
                               pitchX + gap_);
    // One gap is taken off for the left margin: a width of 1000 gives 980 / 173, so 5 columns.
    const int columns = std::max(1, (width - gap_) / pitchX);
    for (std::size_t i = 0; i < cellFrames_.size(); ++i) {
        const int column = int(i) % columns, row = int(i) / columns;
        cellFrames_[i]->setGeometry(gap_ + column * pitchX, gap_ + row * pitchY, cellSize_ + 3,
                                    cellSize_ + kLabelHeight / 2);
    }
    // Rounds up, so 11 cells in 5 columns take 3 rows. No cells give 0 rows, and the page then
    // takes the height of the view, as the maximum below ensures.
    const int rows = (int(cellFrames_.size()) + columns - 1) / columns;
    page_->resize(
        width, std::max(gap_ + rows * pitchY, scroller_->height() - 2 * scroller_->frameWidth()));
    loadPicturesOnView();
}

void frmPictureSort::loadPicturesOnView() {
    // The scroll bar's value is the page's offset, so this rectangle is in page coordinates like
    // the frames' geometry.
    const QRect onView(QPoint(0, scroller_->verticalScrollBar()->value()),
                       QSize(page_->width(), scroller_->height()));
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < cellFrames_.size(); ++i) {
        if (!pictureLoaded_[i] && cellFrames_[i]->geometry().intersects(onView))
            due.push_back(i);
    }
    // Each picture decoded at the size it is shown at, the screen's pictures
    // side by side, so large photographs come up fast.
    std::vector<QImage> images(due.size());
    // The tasks refer to local variables, so waitForDone must run before this method returns. Each
    // writes its own element of images and only reads cells_ and imageSize_, which the waiting
    // window thread cannot change meanwhile, so no lock is needed. n is captured by value because
    // the loop goes on changing it.
    QThreadPool pool;
    for (std::size_t n = 0; n < due.size(); ++n) {
        pool.start([&, n] {
            PictureReader reader(cells_[due[n]].path);
            reader.setAutoTransform(true);
            if (const QSize stored = reader.size(); stored.isValid())
                reader.setScaledSize(FitPicture(stored, imageSize_));
            const QImage image = reader.read();
            // A picture whose size was not known beforehand was decoded whole and is reduced here;
            // for one that already fits, FitPicture returns its size unchanged.
            if (!image.isNull())
                images[n] = image.scaled(FitPicture(image.size(), imageSize_),
                                         Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        });
    }
    pool.waitForDone();
    for (std::size_t n = 0; n < due.size(); ++n) {
        // Set even when decoding failed, so a broken file is not tried again at every scroll.
        // Pixmaps are made in this loop because they belong to the window's thread, unlike QImage.
        pictureLoaded_[due[n]] = true;
        if (!images[n].isNull())
            static_cast<QLabel*>(cellPictures[due[n]])->setPixmap(QPixmap::fromImage(images[n]));
    }
}

void frmPictureSort::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    placeCells();
}

bool frmPictureSort::eventFilter(QObject* watched, QEvent* event) {
    const QVariant id = watched->property("elementId");
    if (!id.isValid())
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        elementId_ = id.toString();
        const bool onPicture =
            qobject_cast<QLabel*>(watched) &&
            std::find(cellPictures.begin(), cellPictures.end(), watched) != cellPictures.end();
        // The viewer opens for a press on the picture itself with a button other than the right
        // one; a press on the number label just records the ID.
        if (static_cast<QMouseEvent*>(event)->button() != Qt::RightButton && onPicture)
            showViewer(elementId_);
        break;
    }
    case QEvent::MouseButtonRelease:
        elementId_ = id.toString();
        // The signals take a reference that is not const, so the member is passed and a directly
        // connected handler can change it.
        Q_EMIT click(elementId_);
        break;
    case QEvent::MouseButtonDblClick:
        elementId_ = id.toString();
        Q_EMIT dblclick(elementId_);
        break;
    case QEvent::Enter:
        elementId_ = id.toString();
        Q_EMIT mouseover(elementId_);
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}
