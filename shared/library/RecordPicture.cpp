#include "shared/library/RecordPicture.h"

#include "platform/forms/Twips.h"
#include "platform/services/PictureFile.h"
#include "platform/services/ProgramFolder.h"
#include "shared/library/FileSearch.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <vector>

float FittedPictureWidth = 0;
float FittedPictureHeight = 0;

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setLeft(double twips) {
    left_ = twips;
    applyGeometry();
}

void PictureBox::setTop(double twips) {
    top_ = twips;
    applyGeometry();
}

void PictureBox::setWidth(double twips) {
    width_ = twips;
    applyGeometry();
}

void PictureBox::setHeight(double twips) {
    height_ = twips;
    applyGeometry();
}

void PictureBox::applyGeometry() {
    setGeometry(twipsToPixels(left_), twipsToPixels(top_), twipsToPixels(width_),
                twipsToPixels(height_));
    // What was drawn stays when the box changes size.
    if (!drawing_.isNull() && drawing_.size() != size()) {
        QImage resized(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        resized.fill(Qt::transparent);
        QPainter(&resized).drawImage(0, 0, drawing_);
        drawing_ = resized;
    }
}

namespace {

bool isTurned(QImageReader& reader) {
    return reader.transformation() & QImageIOHandler::TransformationRotate90;
}

// The picture's size as shown, after its own rotation.
QSize shownSize(QImageReader& reader) {
    const QSize stored = reader.size();
    return isTurned(reader) ? stored.transposed() : stored;
}

// A picture as decoded for a box: the file it came from as it stood then
// (path, size, modification time), the box it had to fit, its size as shown
// and the decoded image.
struct DecodedPicture {
    QString file;
    qint64 bytes = 0;
    QDateTime modified;
    QSize within;
    QSize shown;
    QImage image;

    bool sameAs(const DecodedPicture& other) const {
        return file == other.file && bytes == other.bytes && modified == other.modified &&
               within == other.within;
    }
};

// The pictures decoded last, newest first. A record window decodes its
// record's picture twice a move (to measure it, then to show it), and a move
// back to a record often shows the same file again; a file that changed is
// decoded anew.
std::vector<DecodedPicture>& decodedPictures() {
    static std::vector<DecodedPicture> kept;
    return kept;
}
constexpr std::size_t kKeptPictures = 4;

DecodedPicture decodePicture(DecodedPicture wanted) {
    PictureReader reader(wanted.file);
    reader.setAutoTransform(true);
    const bool turned = isTurned(reader);
    wanted.shown = shownSize(reader);
    const QSize& size = wanted.shown;
    const QSize& within = wanted.within;
    if (within.isValid() && size.isValid() &&
        (size.width() > within.width() || size.height() > within.height())) {
        const QSize reduced = size.scaled(within, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        reader.setScaledSize(turned ? reduced.transposed() : reduced);
    }
    wanted.image = reader.read();
    return wanted;
}

// The picture of the file decoded to fit within, from the kept ones while
// the file is unchanged; a null image when it cannot be read.
DecodedPicture decodedPicture(const QString& path, QSize within) {
    DecodedPicture wanted;
    wanted.file = resolveFileIgnoringCase(path);
    const QFileInfo file(wanted.file);
    wanted.bytes = file.size();
    wanted.modified = file.lastModified();
    wanted.within = within;
    std::vector<DecodedPicture>& kept = decodedPictures();
    const auto found = std::find_if(kept.begin(), kept.end(), [&](const DecodedPicture& picture) {
        return picture.sameAs(wanted);
    });
    if (found != kept.end()) {
        std::rotate(kept.begin(), found, found + 1);
        return kept.front();
    }
    DecodedPicture decoded = decodePicture(std::move(wanted));
    if (!decoded.image.isNull()) {
        kept.insert(kept.begin(), decoded);
        if (kept.size() > kKeptPictures)
            kept.pop_back();
    }
    return decoded;
}

} // namespace

QSize PictureFileSize(const QString& path) {
    PictureReader reader(resolveFileIgnoringCase(path));
    reader.setAutoTransform(true);
    return shownSize(reader);
}

bool PictureBox::loadPicture(const QString& path, QSize within) {
    const DecodedPicture decoded = decodedPicture(path, within);
    const QImage& image = decoded.image;
    const QSize& size = decoded.shown;
    if (image.isNull())
        return false;
    picture_ = image;
    if (autoSize_) {
        const QSize own = size.isValid() ? size : image.size();
        setWidth(pixelsToTwips(own.width()));
        setHeight(pixelsToTwips(own.height()));
    }
    update();
    return true;
}

void PictureBox::clearPicture() {
    picture_ = QImage();
    update();
}

void PictureBox::setBorderStyle(int style) {
    borderStyle_ = style;
    update();
}

void PictureBox::cls() {
    drawing_ = QImage();
    printed_.clear();
    update();
}

void PictureBox::Print(const QString& text) {
    printed_ += printed_.isEmpty() ? text : QLatin1Char('\n') + text;
    update();
}

void PictureBox::paintPicture(const QImage& image, double x, double y, double width,
                              double height) {
    if (drawing_.isNull()) {
        drawing_ = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        drawing_.fill(Qt::transparent);
    }
    QPainter painter(&drawing_);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(
        QRectF(twipsToPixels(x), twipsToPixels(y), twipsToPixels(width), twipsToPixels(height)),
        image);
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!picture_.isNull())
        painter.drawImage(0, 0, picture_);
    if (!drawing_.isNull())
        painter.drawImage(0, 0, drawing_);
    if (!printed_.isEmpty())
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop, printed_);
    if (borderStyle_ == 1) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

RecordPicture AddRecordPicture(QWidget* form) {
    RecordPicture pair{new PictureBox(form), new PictureBox(form)};
    pair.picImage->setObjectName(QStringLiteral("picImage"));
    pair.picHidden->setObjectName(QStringLiteral("picHidden"));
    pair.picHidden->setAutoSize(true);
    pair.picHidden->hide();
    return pair;
}

RecordPicture FindRecordPicture(QWidget* form) {
    return {form->findChild<PictureBox*>(QStringLiteral("picImage")),
            form->findChild<PictureBox*>(QStringLiteral("picHidden"))};
}

namespace {

// Whether a search for the file's name would list the file itself: a name
// without wildcards, not hidden, of an ordinary file (or a link to one) in a
// folder that can be listed. A record window asks at every showing of its
// picture, and listing a program folder of some 150 files takes a
// millisecond; only a name of another letter case needs the listing.
bool namesAListedFile(const QFileInfo& file) {
    const QString name = file.fileName();
    return !name.startsWith('.') && !name.contains('*') && !name.contains('?') && file.isFile() &&
           QFileInfo(file.path()).isReadable();
}

// A file search as the runtime's Dir does it: "*" and "?" are wildcards,
// only ordinary files count, letter case does not, and the empty name
// matches any file of the folder the program was started in. The suite's
// programs were started in their program folder, which always holds a file
// (the program itself); started from anywhere else, they still find one.
bool fileSearchFinds(const QString& name) {
    if (name.isEmpty())
        return true;
    const QFileInfo pattern(QString(name).replace('\\', '/'));
    if (pattern.fileName().isEmpty())
        return false;
    return namesAListedFile(pattern) ||
           !FilesMatching(pattern.dir(), pattern.fileName(), QDir::Files).isEmpty();
}

// Whether a file found by name can be shown: a file that is no picture (or
// a damaged one) counts as missing, so the default stands in for it. A
// pattern is left to the search.
bool showablePicture(const QString& name) {
    if (name.isEmpty() || name.contains('*') || name.contains('?'))
        return true;
    return PictureReader(resolveFileIgnoringCase(QString(name).replace('\\', '/'))).canRead();
}

QString chooseDefaultPicture() {
    const int draw = QRandomGenerator::global()->bounded(1, 25);
    return programFile(DefaultPictureName(draw, CurrentCategory));
}

bool isRecordWindow(const QWidget* form) {
    static const QStringList names = {"FRMGARDEN",    "FRMVEHICLE", "FRMRECIPES", "FRMCONTACTS",
                                      "FRMINVENTORY", "FRMMOVIES",  "FRMMUSIC",   "FRMGIFTS",
                                      "FRMPROFILE",   "FRMHEALTH",  "FRMGOLF",    "FRMBOOKS"};
    return names.contains(form->objectName().toUpper());
}

struct LabelColours {
    long info1;
    long info2;
};

// The caption colours that suit each default picture, by the end of its name.
std::optional<LabelColours> labelColoursFor(const QString& pictureFile) {
    constexpr long blue = 0xFF0000, yellow = 0xFFFF, black = 0, white = 0xFFFFFF, green = 0xFF00;
    static const struct {
        const char* letters;
        LabelColours colours;
    } table[] = {{"GPUWOJL", {blue, yellow}},
                 {"BHIVT", {black, yellow}},
                 {"QRM", {white, yellow}},
                 {"ACDEFKN", {yellow, white}},
                 {"S", {green, white}}};
    const QString ending = pictureFile.right(5);
    if (ending.size() < 5 || ending.mid(1) != QLatin1String(".jpg"))
        return std::nullopt;
    for (const auto& row : table) {
        if (QString::fromLatin1(row.letters).contains(ending[0]))
            return row.colours;
    }
    return std::nullopt;
}

void setForeColour(QLabel* label, long colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colorFromVb(colour));
    label->setPalette(palette);
}

void showPictureLabels(QWidget* form, const PictureBox* picImage, bool show,
                       const QString& pictureFile) {
    auto* info1 = form->findChild<QLabel*>(QStringLiteral("lblPicInfo1"));
    auto* info2 = form->findChild<QLabel*>(QStringLiteral("lblPicInfo2"));
    if (!info1 || !info2)
        return;
    if (!show) {
        info1->hide();
        info2->hide();
        return;
    }
    if (const auto colours = labelColoursFor(pictureFile)) {
        setForeColour(info1, colours->info1);
        setForeColour(info2, colours->info2);
    }
    info1->show();
    info2->show();
    info2->move(info2->x(), twipsToPixels(picImage->Height()) - info2->height());
}

} // namespace

QString DefaultPictureName(int draw, const QString& category) {
    if (category == QLatin1String("K"))
        return QStringLiteral("DefaultPicE.jpg");
    if (category == QLatin1String("Q"))
        return QStringLiteral("DefaultPicS.jpg");
    if (category == QLatin1String("Z"))
        return QStringLiteral("garden.jpg");
    if (category == QLatin1String("R"))
        return QStringLiteral("recipes.jpg");
    // A, B and J come up twice as often; E and H are kept for the books and never drawn.
    static const char letters[] = "ABCDJFGBIJKLMNOPQRSTUVWA";
    const int index = std::clamp(draw, 1, 24) - 1;
    return QStringLiteral("DefaultPic") + QChar::fromLatin1(letters[index]) +
           QStringLiteral(".jpg");
}

void ShowRecordPicture(QWidget* form, QString& pictureFile, int left, int top, int width,
                       int height) {
    const RecordPicture pair = FindRecordPicture(form);
    if (!pair.picImage || !pair.picHidden)
        return;
    PictureBox* picImage = pair.picImage;
    picImage->hide();
    picImage->setTop(top);
    picImage->setLeft(left);
    picImage->setWidth(width < 0 ? 10 : width);
    if (height < 0)
        picImage->setHeight(10);
    else if (height >= 40)
        picImage->setHeight(height - 40);

    if (!fileSearchFinds(pictureFile) || !showablePicture(pictureFile))
        pictureFile.clear();

    QString defaultInUse;
    // The picture-file dialog shows no default, under the programs' names of
    // their builds of it too.
    const bool pictureDialog =
        form->objectName() == QLatin1String("frmDataPath") || form->inherits("frmDataPath");
    if (fileSearchFinds(pictureFile) && !pictureDialog) {
        if (pictureFile.trimmed().isEmpty() || pictureFile.contains('*')) {
            pictureFile = chooseDefaultPicture();
            defaultInUse = pictureFile;
        }
        // A box never stays larger than a small picture.
        if (pair.picHidden->loadPicture(pictureFile, picImage->size())) {
            if (pair.picHidden->Width() < picImage->Width())
                picImage->setWidth(pair.picHidden->Width());
            if (pair.picHidden->Height() < picImage->Height())
                picImage->setHeight(pair.picHidden->Height());
        }
        pair.picHidden->clearPicture();
    }

    if (!fileSearchFinds(pictureFile) || pictureFile.contains('*')) {
        picImage->clearPicture();
        picImage->cls();
        picImage->show();
    }
    if (!pictureFile.isEmpty())
        LoadPictureIntoForm(form, pictureFile);

    if (isRecordWindow(form))
        showPictureLabels(form, picImage, defaultInUse == pictureFile, pictureFile);
}

void LoadPictureIntoForm(QWidget* form, const QString& pictureFile) {
    const RecordPicture pair = FindRecordPicture(form);
    if (!pair.picImage || !pair.picHidden)
        return;
    pair.picImage->update();
    pair.picHidden->loadPicture(pictureFile, pair.picImage->size());
    FitPicture(pair.picHidden, pair.picImage);
}

QSizeF FittedSize(QSizeF source, QSizeF target) {
    const float sourceWidth = static_cast<float>(source.width());
    const float sourceHeight = static_cast<float>(source.height());
    float w = std::min(static_cast<float>(target.width()), sourceWidth);
    float h = std::min(static_cast<float>(target.height()), sourceHeight);
    if (w <= 0 || h <= 0)
        return {0, 0}; // nothing to measure: no division by zero
    const float proportion = sourceWidth / sourceHeight;
    if (w / h > proportion)
        w = proportion * h;
    else
        h = w / proportion;
    return {w, h};
}

void FitPicture(PictureBox* source, PictureBox* target) {
    target->hide();
    target->cls();
    const QSizeF fitted = FittedSize({source->ScaleWidth(), source->ScaleHeight()},
                                     {target->ScaleWidth(), target->ScaleHeight()});
    const float w = static_cast<float>(fitted.width());
    const float h = static_cast<float>(fitted.height());
    if (w > 0 && h > 0)
        target->paintPicture(source->picture(), 0, 0, w, h);
    FittedPictureWidth = w;
    FittedPictureHeight = h;
    target->setWidth(w);
    target->setHeight(h);
    target->show();
}

QString GetCalendarPictureFile(short index) {
    static const char* const keys[] = {"JanPicFile", "FebPicFile", "MarPicFile", "AprPicFile",
                                       "MayPicFile", "JunPicFile", "JulPicFile", "AugPicFile",
                                       "SepPicFile", "OctPicFile", "NovPicFile", "DecPicFile",
                                       "CalPicFile"};
    if (index < 1 || index > 13)
        return {};
    const QString value = ReadIniValue(SettingsFilePath, QStringLiteral("Settings"),
                                       QString::fromLatin1(keys[index - 1]), QString());
    const QString extension = value.right(3).toUpper();
    return extension == QLatin1String("BMP") || extension == QLatin1String("JPG") ? value
                                                                                  : QString();
}
