/*
 * Shows the current record's album as numbered thumbnail buttons on a sliding surface.
 * LoadThumbnails reads paths and captions, draws the pictures through DrawThumbnail and stores
 * each path in its button's "Tag"; layoutThumbs then arranges the buttons and sets the scroll
 * range. eventFilter records the pressed button in SelectedThumbIndex, from which
 * ShowSelectedPicture finds the file to enlarge. optThumb keeps at least one button throughout,
 * and both the layout and the selection rely on that.
 */
#include "shared/pictures/frmThumbs.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/Twips.h"
#include "platform/services/PictureFile.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/ProgressWindow.h"
#include "shared/pictures/PictureAlbum.h"
#include "shared/pictures/frmDataPath.h"
#include "shared/pictures/frmPicture.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>

namespace {

constexpr QSize kThumbSize(104, 84);
constexpr int kBorder = 1;
// A cell holds the thumbnail and its number below it.
constexpr double kPanelWidth = 1770;
constexpr double kPanelHeight = 1650;
constexpr int kMinimumWidth = 346;
constexpr int kMinimumHeight = 378;

QString imagesText(int count) {
    return QStringLiteral("Images: ") + QLocale(QLocale::English).toString(count);
}

} // namespace

QImage DrawThumbnail(const QString& path) {
    PictureReader reader(path);
    reader.setAutoTransform(true);
    // Icons and cursors show at most at the shell's large icon size; only a
    // file of that kind does, not a folder or photograph whose name merely
    // holds ".ico" or ".cur".
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool icon = suffix == u"ico" || suffix == u"cur";
    // Ordinary pictures get the thumbnail less one pixel of border on every side, which is 102 by
    // 82.
    const QSize room = icon ? QSize(32, 32) : kThumbSize - QSize(2 * kBorder, 2 * kBorder);
    const QSize size = reader.size();
    const auto tooLarge = [&](QSize s) {
        return s.width() > room.width() || s.height() > room.height();
    };
    // A picture of 4000 by 3000 is decoded at 102 by 76. For a very long, narrow one the shorter
    // side could come out as 0, which expandedTo raises to 1.
    if (size.isValid() &&
        tooLarge(size)) // decoding at the reduced size keeps large photographs fast
        reader.setScaledSize(size.scaled(room, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage picture = reader.read();
    // The null image tells LoadThumbnails to leave this file out of the grid.
    if (picture.isNull())
        return {};
    // The result can still be too large, for instance when the size was not known before decoding,
    // so it is measured again.
    if (tooLarge(picture.size()))
        picture = picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    QImage thumb(kThumbSize, QImage::Format_RGB32);
    // The thumbnail is opaque; transparent parts of a picture and the space around a small one
    // show the button colour.
    thumb.fill(QGuiApplication::palette().color(QPalette::Button));
    QPainter painter(&thumb);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Centres the picture: one of 102 by 76 starts 1 pixel from the left and 4 from the top.
    painter.drawImage((kThumbSize.width() - picture.width()) / 2,
                      (kThumbSize.height() - picture.height()) / 2, picture);
    return thumb;
}

frmThumbs::frmThumbs(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmThumbs"));
    setWindowTitle(QStringLiteral("Thumb View"));
    setWindowFlags(Qt::Window);
    resize(800, 600); // the size it returns to from maximised
    setWindowState(Qt::WindowMaximized);

    panInfo = new QFrame(this);
    panInfo->setFrameShape(QFrame::Panel);
    panInfo->setFrameShadow(QFrame::Raised);
    Image2 = new QLabel(panInfo);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(24, 24));
    Image2->setGeometry(4, 3, 24, 24);
    lblInfo = new QLabel(panInfo);
    lblInfo->setFont(QFont(QStringLiteral("Verdana"), 8, QFont::Bold));
    lblInfo->setText(QStringLiteral("Please Note:  If a picture does NOT appear normally then it "
                                    "may be too large to display.\n Double click thumbnail to "
                                    "enlarge ... Place mouse on thumbnail to read caption."));
    picFrame = new QFrame(this);
    picFrame->setFrameShape(QFrame::Box);
    picSlide = new QWidget(picFrame);
    picSlide->hide();
    vsbSlide = new QScrollBar(Qt::Vertical, picFrame);
    sbrMain = new QStatusBar(this);
    sbrMain->setSizeGripEnabled(false);
    sbrPanel1 = new QLabel(sbrMain);
    sbrPanel2 = new QLabel(sbrMain);
    sbrMain->addWidget(sbrPanel1);
    sbrMain->addWidget(sbrPanel2, 1);
    // This first button is kept for the window's whole life. LoadThumbnails uses it for the first
    // picture and deletes just those after it, and layoutThumbs takes the cell size from it.
    optThumb.push_back(newPanel());

    connect(vsbSlide, &QScrollBar::valueChanged, this, [this](int value) {
        // Scrolling moves the whole surface up by the bar's value; picFrame clips what lies
        // outside it.
        picSlide->move(picFrame->contentsRect().left(), picFrame->contentsRect().top() - value);
        picFrame->setFocus();
    });
    LoadThumbnails();
}

QToolButton* frmThumbs::newPanel() {
    // A child added to a surface that has been shown stays hidden until show() is called, which
    // LoadThumbnails does once the button is filled.
    auto* panel = new QToolButton(picSlide);
    panel->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    panel->setIconSize(kThumbSize);
    panel->resize(twipsToPixels(kPanelWidth), twipsToPixels(kPanelHeight));
    panel->installEventFilter(this);
    return panel;
}

void frmThumbs::LoadThumbnails() {
    const AlbumTable& album = albumTableFor(CurrentCategory);
    QStringList files, captions;
    {
        dao::Database db = dao::DBEngine::OpenDatabase(*album.databasePath, false, true);
        dao::Recordset rows = openAlbumRows(db, album, CurrentRecordID, AlbumOrder::SortNumbers);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        for (const AlbumSlot& slot : readAlbumSlots(rows, album)) {
            if (slot.path.isEmpty())
                continue;
            files << slot.path;
            // files and captions grow together, so one index serves both. A blank caption becomes
            // an empty tool tip, which Qt does not display.
            captions << (slot.caption.trimmed().isEmpty() ? QString() : ' ' + slot.caption + ' ');
        }
        QApplication::restoreOverrideCursor();
        db.Close();
    }
    picSlide->hide();
    // Removal runs from the back and stops at index 0, so the reusable first button survives.
    while (optThumb.size() > 1) {
        delete optThumb.back();
        optThumb.pop_back();
    }
    sbrPanel1->setText(imagesText(files.size()));

    ShowProgress(true);
    int made = 0;
    for (int j = 0; j < files.size(); ++j) {
        // j counts the album's files and made the thumbnails drawn. Missing and undecodable files
        // are passed over without using up a number: if the second of five is gone, the third file
        // gets button 2.
        if (!QFileInfo::exists(files[j]))
            continue;
        UpdateProgress(j + 1, files.size());
        // The loop keeps the window's thread busy, so pending events are handled here to let the
        // progress display repaint.
        QCoreApplication::processEvents();
        const QImage thumb = DrawThumbnail(files[j]);
        if (thumb.isNull())
            continue;
        QToolButton* panel = made == 0 ? optThumb[0] : newPanel();
        if (made > 0)
            optThumb.push_back(panel);
        panel->setProperty("Tag", files[j]);
        panel->setToolTip(captions[j]);
        panel->setIcon(QIcon(QPixmap::fromImage(thumb)));
        panel->setText(QString::number(made + 1));
        panel->show();
        ++made;
    }
    ShowProgress(false);
    // Old indexes mean nothing after a reload, so the selection returns to the first button.
    SelectedThumbIndex = 0;
    layoutThumbs();
    picSlide->show();
    // Replaces the number of files named in the album, shown during loading, with the number of
    // thumbnails made.
    sbrPanel1->setText(imagesText(made));
}

void frmThumbs::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    layoutThumbs();
}

void frmThumbs::layoutThumbs() {
    if (isMinimized())
        return;
    // Enlarging the window brings another resizeEvent, and that call does the layout, so this one
    // stops.
    if (width() < kMinimumWidth || height() < kMinimumHeight) {
        resize(std::max(width(), kMinimumWidth), std::max(height(), kMinimumHeight));
        return;
    }
    const int header = twipsToPixels(465);
    const int status = sbrMain->sizeHint().height();
    panInfo->setGeometry(0, 0, width(), header);
    lblInfo->setGeometry(twipsToPixels(450), 0, width() - twipsToPixels(450) - 30, header);
    sbrMain->setGeometry(0, height() - status, width(), status);
    picFrame->setGeometry(0, header, width(), height() - header - status);
    const QRect inner = picFrame->contentsRect();
    const int barWidth = vsbSlide->sizeHint().width();
    // QRect::right() is the last pixel inside the rectangle, hence the + 1 to set the bar flush
    // with the edge.
    vsbSlide->setGeometry(inner.right() - barWidth + 1, inner.top(), barWidth, inner.height());

    const int w = optThumb[0]->width();
    const int h = optThumb[0]->height();
    // The width left beside the bar is divided by the button width: 984 pixels and buttons of 118
    // give 8 columns. Twenty buttons then need (20 + 7) / 8 = 3 rows. A very narrow frame still
    // gets one column.
    const int columns = std::max(1, (inner.width() - barWidth) / w);
    const int count = static_cast<int>(optThumb.size());
    for (int i = 0; i < count; ++i)
        optThumb[i]->move(w * (i % columns), h * (i / columns));
    const int rows = (count + columns - 1) / columns;
    picSlide->setGeometry(inner.left(), inner.top(), w * columns, h * rows);
    const int maximum = picSlide->height() - inner.height();
    // The surface was just placed at the top, so the bar goes back to 0 to match; resizing the
    // window therefore scrolls to the first row.
    vsbSlide->setValue(0);
    vsbSlide->setMaximum(std::max(0, maximum));
    // A negative maximum means the rows are lower than the frame; the range then closes to 0 and
    // the bar is disabled.
    vsbSlide->setEnabled(maximum >= 0);
    vsbSlide->setSingleStep(h);
    vsbSlide->setPageStep(inner.height());
}

bool frmThumbs::eventFilter(QObject* watched, QEvent* event) {
    const auto it = std::find(optThumb.begin(), optThumb.end(), watched);
    if (it != optThumb.end()) {
        if (event->type() == QEvent::MouseButtonPress)
            SelectedThumbIndex = static_cast<int>(it - optThumb.begin());
        else if (event->type() == QEvent::MouseButtonDblClick) {
            // The press that begins a double click has already set SelectedThumbIndex to this
            // button. Returning true keeps the double click from the button itself.
            ShowSelectedPicture();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmThumbs::ShowSelectedPicture() {
    // The clamp keeps the index within the buttons present, so one beyond the end selects the
    // last.
    const QToolButton* panel =
        optThumb[std::clamp<size_t>(SelectedThumbIndex, 0, optThumb.size() - 1)];
    SelectedFilePath = panel->property("Tag").toString();
    // Pictures of the "MV" category open in the picture viewer, those of other categories in a
    // frmPicture with the caption as its title.
    if (CurrentCategory == QLatin1String("MV")) {
        ShowPictureViewer(SelectedFilePath);
        return;
    }
    frmPicture picture(this);
    picture.setWindowTitle(panel->toolTip());
    picture.setPalette(palette());
    // Called before exec so that the window already has its final size when it appears.
    picture.ShowPicture(SelectedFilePath);
    picture.exec();
}
