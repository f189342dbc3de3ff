/*
 * Draws text, lines, boxes, pictures and documents given in scale units by converting them to
 * device pixels and setting up the painter afresh for each drawing call. Measuring and drawing
 * share three lazily filled stores: the device's resolution, the pixels per unit and the measures
 * of recent fonts. A move of X past printed text is also put off until X is needed, so whatever
 * changes the font, scale or device must settle it first. ImageCanvas supplies an image as the
 * device and keeps one painter open across calls until the image is read, resized or cleared.
 */
#include "platform/forms/PrintCanvas.h"

#include "platform/forms/Twips.h"
#include "platform/vb/VbError.h"

#include <QPaintDevice>

namespace {

constexpr int invalidPropertyValue = 380;

// Names match whatever their case, so "arial" gives Liberation Sans; a family without a twin
// passes unchanged.
QString pairFamily(const QString& family) {
    static const QList<QPair<QString, QString>> twins = {
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")},
    };
    for (const auto& [name, twin] : twins)
        if (family.compare(name, Qt::CaseInsensitive) == 0)
            return twin;
    return family;
}

// Styles 0 and 6 both fall to the solid line.
Qt::PenStyle penStyle(int drawStyle) {
    switch (drawStyle) {
    case 1:
        return Qt::DashLine;
    case 2:
        return Qt::DotLine;
    case 3:
        return Qt::DashDotLine;
    case 4:
        return Qt::DashDotDotLine;
    case 5:
        return Qt::NoPen;
    default:
        return Qt::SolidLine;
    }
}

// The binary raster operations a page image can honour; a printer draws
// every mode as copy pen.
QPainter::CompositionMode compositionMode(int drawMode, bool raster) {
    if (!raster)
        return QPainter::CompositionMode_SourceOver;
    switch (drawMode) {
    case 6: // invert
        return QPainter::RasterOp_NotDestination;
    case 7: // xor pen
        return QPainter::RasterOp_SourceXorDestination;
    case 9: // mask pen
        return QPainter::RasterOp_SourceAndDestination;
    case 15: // merge pen
        return QPainter::RasterOp_SourceOrDestination;
    default:
        return QPainter::CompositionMode_SourceOver;
    }
}

} // namespace

QString resolveFontFamily(const QString& family) {
    return pairFamily(family.trimmed());
}

PrintCanvas::PrintCanvas() = default;
PrintCanvas::~PrintCanvas() = default;

// Not const, because reading X may first have to measure the text it is still to move past.
float PrintCanvas::currentX() {
    settleX();
    return currentX_;
}

void PrintCanvas::setCurrentX(float x) {
    // A new X replaces the pending move, so that text is never measured.
    unmeasured_.reset();
    currentX_ = x;
}

void PrintCanvas::setScaleMode(int mode) {
    if (mode < 0 || mode > 7)
        throw VbError(invalidPropertyValue, QStringLiteral("Invalid property value"));
    // The pending text has to be measured in the old units, before the conversion below.
    settleX();
    if (mode == 0) { // keeps the scale in force as the user scale
        // Read while the old mode is still in force; once the mode is 0 these fields are
        // themselves the scale.
        userPixelsPerUnitX_ = pixelsPerUnitX();
        userPixelsPerUnitY_ = pixelsPerUnitY();
    }
    const double oldX = pixelsPerUnitX();
    const double oldY = pixelsPerUnitY();
    scaleMode_ = mode;
    pixelsPerUnit_.reset();
    // The position stays at the same device point: at 96 dpi, 1440 twips are 96 pixels, which
    // become 1 in inches.
    currentX_ = static_cast<float>(currentX_ * oldX / pixelsPerUnitX());
    currentY_ = static_cast<float>(currentY_ * oldY / pixelsPerUnitY());
}

float PrintCanvas::scaleWidth() const {
    return static_cast<float>(printableSizePixels().width() / pixelsPerUnitX());
}

float PrintCanvas::scaleHeight() const {
    return static_cast<float>(printableSizePixels().height() / pixelsPerUnitY());
}

void PrintCanvas::setScaleWidth(float width) {
    if (width == 0)
        throw VbError(invalidPropertyValue, QStringLiteral("Invalid property value"));
    settleX();
    const double oldX = pixelsPerUnitX();
    // The vertical scale carries over from the old mode, so Y needs no conversion. It must be read
    // before the mode changes.
    userPixelsPerUnitY_ = pixelsPerUnitY();
    // A printable width of 800 pixels and a scale width of 100 give 8 pixels a unit.
    userPixelsPerUnitX_ = printableSizePixels().width() / width;
    scaleMode_ = 0;
    pixelsPerUnit_.reset();
    currentX_ = static_cast<float>(currentX_ * oldX / userPixelsPerUnitX_);
}

void PrintCanvas::setFontName(const QString& name) {
    // Text already printed moves X by its width in the old font, so it is settled before the name
    // changes; the other font setters do the same.
    settleX();
    fontName_ = name.trimmed();
    fontChanged();
}

void PrintCanvas::setFontSize(float points) {
    if (points <= 0 || points > 2160)
        throw VbError(invalidPropertyValue, QStringLiteral("Invalid property value"));
    settleX();
    fontSize_ = points;
    fontChanged();
}

void PrintCanvas::setFontBold(bool on) {
    settleX();
    fontBold_ = on;
    fontChanged();
}

void PrintCanvas::setFontUnderline(bool on) {
    settleX();
    fontUnderline_ = on;
    fontChanged();
}

void PrintCanvas::setDrawMode(int mode) {
    if (mode < 1 || mode > 16)
        throw VbError(invalidPropertyValue, QStringLiteral("Invalid property value"));
    drawMode_ = mode;
}

void PrintCanvas::setDrawStyle(int style) {
    if (style < 0 || style > 6)
        throw VbError(invalidPropertyValue, QStringLiteral("Invalid property value"));
    drawStyle_ = style;
}

float PrintCanvas::textWidth(const QString& text) {
    return static_cast<float>(advance(text) / pixelsPerUnitX());
}

QSizeF PrintCanvas::pictureSize(const QImage& picture) {
    // A picture without a resolution counts as 3780 dots a metre, about 96 an inch: 378 pixels are
    // then 0.1 m, or about 5669 twips.
    const double dpmX = picture.dotsPerMeterX() > 0 ? picture.dotsPerMeterX() : 3780;
    const double dpmY = picture.dotsPerMeterY() > 0 ? picture.dotsPerMeterY() : 3780;
    const double twipsX = picture.width() / dpmX * 39.37007874 * 1440;
    const double twipsY = picture.height() / dpmY * 39.37007874 * 1440;
    const QPointF dpi = deviceDpi();
    return {twipsX * dpi.x() / 1440 / pixelsPerUnitX(), twipsY * dpi.y() / 1440 / pixelsPerUnitY()};
}

void PrintCanvas::printText(const QString& text) {
    // Reading X here settles the text printed before, so successive calls run on along one line. Y
    // does not move.
    drawTextAt(currentX(), currentY_, text);
    moveXPast(text);
}

void PrintCanvas::moveXPast(const QString& text) {
    // Only one text can be pending, so an earlier one is added to X before it is replaced.
    settleX();
    unmeasured_ = text;
}

void PrintCanvas::settleX() {
    if (unmeasured_) {
        currentX_ += textWidth(*unmeasured_);
        unmeasured_.reset();
    }
}

void PrintCanvas::drawTextAt(double x, double y, const QString& text) {
    QPainter& painter = preparedPainter(foreColor_);
    const QPointF topLeft = toDevice(x, y);
    // Opaque text first gets a white box as wide as its advance and one line high.
    if (!fontTransparent_)
        painter.fillRect(QRectF(topLeft, QSizeF(advance(text), measures().height)), Qt::white);
    // The painter places text by its baseline, so the ascent is added to the top.
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + measures().ascent), text);
}

void PrintCanvas::drawLine(double x1, double y1, double x2, double y2, long color) {
    preparedPainter(color).drawLine(toDevice(x1, y1), toDevice(x2, y2));
    setCurrentX(static_cast<float>(x2));
    currentY_ = static_cast<float>(y2);
}

void PrintCanvas::drawBox(double x1, double y1, double x2, double y2, long color) {
    QPainter& painter = preparedPainter(color);
    // Only fill style 0 fills the box. The brush need not be put back, as the next drawing call
    // clears it.
    painter.setBrush(fillStyle_ == 0 ? QBrush(colorFromVb(fillColor_)) : QBrush(Qt::NoBrush));
    painter.drawRect(deviceRect(x1, y1, x2, y2));
    setCurrentX(static_cast<float>(x2));
    currentY_ = static_cast<float>(y2);
}

void PrintCanvas::fillBox(double x1, double y1, double x2, double y2, const QColor& color) {
    preparedPainter(foreColor_).fillRect(deviceRect(x1, y1, x2, y2), color);
    setCurrentX(static_cast<float>(x2));
    currentY_ = static_cast<float>(y2);
}

void PrintCanvas::paintPicture(const QImage& picture, double x, double y, double width,
                               double height) {
    if (width <= 0 || height <= 0) {
        const QSizeF own = pictureSize(picture);
        width = own.width();
        height = own.height();
    }
    preparedPainter(foreColor_).drawImage(deviceRect(x, y, x + width, y + height), picture);
}

void PrintCanvas::drawDocument(QTextDocument& document, const QRectF& shown, double x, double y,
                               double width, double height) {
    QPainter& painter = preparedPainter(foreColor_);
    const QRectF box = deviceRect(x, y, x + width, y + height);
    // The painter is shared with later drawing calls, so the transform must not outlast this one.
    painter.save();
    painter.translate(box.topLeft());
    // The steps act on the document in reverse: its shown corner moves to the origin, is scaled,
    // then goes to the box. A part 200 wide in a 400 pixel box is doubled. The part must not be
    // empty, as its sides are divisors.
    painter.scale(box.width() / shown.width(), box.height() / shown.height());
    painter.translate(-shown.topLeft());
    document.drawContents(&painter, shown);
    painter.restore();
}

void PrintCanvas::deviceChanged() {
    settleX(); // our devices keep their resolution: the text measures as before the change
    pixelsPerUnit_.reset();
    const std::optional<QPointF> before = deviceDpi_;
    deviceDpi_.reset();
    // A font measures the same on any device of the same resolution: every
    // report resizes the preview page and sets the printer's orientation,
    // and loading a font's measures again costs more than a page of text.
    if (before && deviceDpi() == *before)
        return;
    // current_ points into fonts_, so both are dropped together.
    fonts_.clear();
    current_ = nullptr;
}

void PrintCanvas::fontChanged() {
    // The measures stay in fonts_; the next question looks them up by the new settings or loads
    // them.
    current_ = nullptr;
}

QPointF PrintCanvas::deviceDpi() const {
    // Asked for on first use, not in the constructor, where the derived class's device does not
    // exist yet.
    if (!deviceDpi_) {
        const QPaintDevice& device = metricDevice();
        deviceDpi_ = QPointF(device.logicalDpiX(), device.logicalDpiY());
    }
    return *deviceDpi_;
}

double PrintCanvas::pixelsPerUnitX() const {
    return pixelsPerUnitXY().x();
}
double PrintCanvas::pixelsPerUnitY() const {
    return pixelsPerUnitXY().y();
}

QPointF PrintCanvas::workOutPixelsPerUnit() const {
    pixelsPerUnit_ = QPointF(pixelsPerUnit(scaleMode_, false), pixelsPerUnit(scaleMode_, true));
    return *pixelsPerUnit_;
}

// Works through twips, 1440 to the inch: a point is 20 twips, so at 96 dpi it takes 20 * 96 / 1440
// = 1.33 pixels. Pixels and user units skip the resolution; mode 1 takes the default of one twip.
double PrintCanvas::pixelsPerUnit(int mode, bool vertical) const {
    double twips = 1;
    switch (mode) {
    case 0:
        return vertical ? userPixelsPerUnitY_ : userPixelsPerUnitX_;
    case 2:
        twips = 20;
        break;
    case 3:
        return 1;
    case 4:
        twips = vertical ? 240 : 120;
        break;
    case 5:
        twips = 1440;
        break;
    case 6:
        twips = 56.7;
        break;
    case 7:
        twips = 567;
        break;
    default:
        break;
    }
    return twips * (vertical ? deviceDpi().y() : deviceDpi().x()) / 1440.0;
}

QPointF PrintCanvas::toDevice(double x, double y) const {
    return {x * pixelsPerUnitX(), y * pixelsPerUnitY()};
}

QRectF PrintCanvas::deviceRect(double x1, double y1, double x2, double y2) const {
    // Normalizing lets the corners come in any order.
    return QRectF(toDevice(x1, y1), toDevice(x2, y2)).normalized();
}

const QFont& PrintCanvas::font() {
    return measures().font;
}

PrintCanvas::FontMeasures& PrintCanvas::loadMeasures() {
    for (FontMeasures& kept : fonts_)
        if (kept.name == fontName_ && kept.size == fontSize_ && kept.bold == fontBold_ &&
            kept.underline == fontUnderline_)
            return *(current_ = &kept);
    constexpr std::size_t kKeptFonts = 16;
    // Reached only while current_ is null, so emptying the full store leaves no pointer to a
    // removed entry.
    if (fonts_.size() >= kKeptFonts)
        fonts_.clear();
    QFont f(resolveFontFamily(fontName_));
    f.setPointSizeF(fontSize_);
    f.setBold(fontBold_);
    f.setUnderline(fontUnderline_);
    // Measured for the device itself, so heights and widths come out in its pixels.
    const QFontMetricsF metrics(f, &const_cast<QPaintDevice&>(metricDevice()));
    current_ = &fonts_.emplace_back(FontMeasures{fontName_,
                                                 fontSize_,
                                                 fontBold_,
                                                 fontUnderline_,
                                                 f,
                                                 metrics,
                                                 metrics.height(),
                                                 metrics.ascent(),
                                                 {}});
    return *current_;
}

qreal PrintCanvas::advance(const QString& text) {
    constexpr qsizetype kKeptWidths = 4096;
    QHash<QString, qreal>& widths = measures().widths;
    if (const auto found = widths.constFind(text); found != widths.cend())
        return *found;
    // A full store is emptied whole, which bounds memory at the cost of measuring again.
    if (widths.size() >= kKeptWidths)
        widths.clear();
    return *widths.insert(text, measures().metrics.horizontalAdvance(text));
}

// Sets everything on each call, since a newly begun painter has lost its settings and the previous
// call may have changed the brush or pen.
QPainter& PrintCanvas::preparedPainter(long penColor) {
    QPainter& painter = drawingPainter();
    const bool raster = painter.device() && painter.device()->devType() == QInternal::Image;
    painter.setCompositionMode(compositionMode(drawMode_, raster));
    QPen pen(colorFromVb(penColor));
    pen.setStyle(penStyle(drawStyle_));
    // Width 0 is Qt's cosmetic pen, one pixel wide under any transform.
    pen.setWidth(drawWidth_ > 1 ? drawWidth_ : 0);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.setFont(font());
    return painter;
}

ImageCanvas::ImageCanvas(double dotsPerInch) : dotsPerInch_(dotsPerInch) {
    // Gives the image a resolution from the start, so text can be measured before the page gets
    // its size.
    resize(QSize(1, 1));
}

ImageCanvas::~ImageCanvas() {
    finishPainting();
}

void ImageCanvas::resize(const QSize& pixels) {
    // The painter must let go of the image before it is replaced.
    finishPainting();
    // An empty image cannot be painted on, so each side is at least one pixel.
    const QSize size = pixels.expandedTo(QSize(1, 1));
    // The preview sizes its page before every page it draws, mostly to the
    // size it has: then the drawing stays as it is, with nothing to copy.
    if (size != image_.size()) {
        QImage resized(size, QImage::Format_RGB32);
        // 96 dots an inch make 3780 a metre; the text measures depend on this resolution.
        const int dotsPerMeter = qRound(dotsPerInch_ / 0.0254);
        resized.setDotsPerMeterX(dotsPerMeter);
        resized.setDotsPerMeterY(dotsPerMeter);
        resized.fill(background_);
        if (!image_.isNull()) {
            // This painter ends with the block, before the image it draws on is moved.
            QPainter copy(&resized);
            copy.drawImage(0, 0, image_);
        }
        image_ = std::move(resized);
    }
    deviceChanged();
}

void ImageCanvas::clear() {
    finishPainting();
    image_.fill(background_);
    setCurrentX(0);
    setCurrentY(0);
}

const QImage& ImageCanvas::image() {
    // Ends the drawing run so the image is complete; the next drawing call begins a new painter on
    // it.
    finishPainting();
    return image_;
}

void ImageCanvas::finishPainting() {
    if (painter_.isActive())
        painter_.end();
}

QPainter& ImageCanvas::drawingPainter() {
    if (!painter_.isActive()) {
        painter_.begin(&image_);
        painter_.setRenderHint(QPainter::TextAntialiasing);
    }
    return painter_;
}
