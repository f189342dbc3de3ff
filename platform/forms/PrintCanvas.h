#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSizeF>
#include <QString>
#include <QTextDocument>

#include <deque>
#include <optional>

// A drawing surface with the members of VB's Printer object and picture box:
// a current position, a scale mode, font and pen settings, measuring and
// drawing in scale units. Positions count from the top left of the printable
// area; every measurement comes from the device drawn on.
//
// Scale modes: 0 user (after setScaleWidth), 1 twips, 2 points, 3 pixels,
// 4 characters (120 x 240 twips), 5 inches, 6 millimetres, 7 centimetres.
class PrintCanvas {
public:
    PrintCanvas();
    virtual ~PrintCanvas();
    PrintCanvas(const PrintCanvas&) = delete;
    PrintCanvas& operator=(const PrintCanvas&) = delete;

    float currentX();
    float currentY() const { return currentY_; }
    void setCurrentX(float x);
    void setCurrentY(float y) { currentY_ = y; }

    int scaleMode() const { return scaleMode_; }
    void setScaleMode(int mode); // VbError 380 for a mode outside 0-7
    float scaleWidth() const;
    float scaleHeight() const;
    void setScaleWidth(float width); // switches to user units

    QString fontName() const { return fontName_; }
    void setFontName(const QString& name);
    float fontSize() const { return fontSize_; }
    void setFontSize(float points);
    bool fontBold() const { return fontBold_; }
    void setFontBold(bool on);
    bool fontUnderline() const { return fontUnderline_; }
    void setFontUnderline(bool on);
    bool fontTransparent() const { return fontTransparent_; }
    void setFontTransparent(bool on) { fontTransparent_ = on; }

    // Colours are VB values, &H00BBGGRR.
    long foreColor() const { return foreColor_; }
    void setForeColor(long color) { foreColor_ = color; }
    long fillColor() const { return fillColor_; }
    void setFillColor(long color) { fillColor_ = color; }
    int fillStyle() const { return fillStyle_; }
    void setFillStyle(int style) { fillStyle_ = style; }
    int drawMode() const { return drawMode_; }
    void setDrawMode(int mode); // 1-16, 13 copy pen
    int drawStyle() const { return drawStyle_; }
    void setDrawStyle(int style); // 0-6, 0 solid
    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int pixels) { drawWidth_ = pixels; }

    float textWidth(const QString& text);
    // A line's height in the current font, whatever the text. Every printed
    // line asks for it, to find where the page ends.
    float textHeight(const QString&) {
        return static_cast<float>(measures().height / pixelsPerUnitXY().y());
    }
    // The natural size of a picture in scale units, from its own resolution.
    QSizeF pictureSize(const QImage& picture);

    // Prints the text with its top left at the current position; X moves past it.
    void printText(const QString& text);
    // X moves past the text in the current font.
    void moveXPast(const QString& text);
    // Prints the text with its top left at (x, y); the position stays.
    void drawTextAt(double x, double y, const QString& text);
    void drawLine(double x1, double y1, double x2, double y2, long color);
    void drawBox(double x1, double y1, double x2, double y2, long color);
    void fillBox(double x1, double y1, double x2, double y2, const QColor& color);
    // width or height 0 or less paints the picture in its own size.
    void paintPicture(const QImage& picture, double x, double y, double width, double height);
    // Draws the part `shown` of the laid-out document (in its own pixels) as
    // text into the box at (x, y), scaled to fill it.
    void drawDocument(QTextDocument& document, const QRectF& shown, double x, double y,
                      double width, double height);

    // Ends the painter of a drawing run, so the device holds what was drawn.
    virtual void finishPainting() = 0;

protected:
    // The device that measures text (the printer, the page image).
    virtual const QPaintDevice& metricDevice() const = 0;
    // The printable area in device pixels.
    virtual QSizeF printableSizePixels() const = 0;
    // An active painter whose origin is the printable area's top left;
    // VbError when the device cannot be drawn on.
    virtual QPainter& drawingPainter() = 0;
    // After a change of the device's resolution or printable size.
    void deviceChanged();

private:
    double pixelsPerUnitX() const;
    double pixelsPerUnitY() const;
    QPointF pixelsPerUnitXY() const {
        return pixelsPerUnit_ ? *pixelsPerUnit_ : workOutPixelsPerUnit();
    }
    QPointF workOutPixelsPerUnit() const;
    double pixelsPerUnit(int mode, bool vertical) const;
    QPointF deviceDpi() const;
    QPointF toDevice(double x, double y) const;
    QRectF deviceRect(double x1, double y1, double x2, double y2) const;
    const QFont& font();
    // A font on the device: its metrics, the two measures every line asks
    // for and the widths of the texts measured in it, kept as the font
    // engine works them out anew on each question. A report goes back and
    // forth between a few fonts, so each font's measures are kept.
    struct FontMeasures {
        QString name;
        float size;
        bool bold;
        bool underline;
        QFont font;
        QFontMetricsF metrics;
        qreal height;
        qreal ascent;
        QHash<QString, qreal> widths; // reports measure the same labels and figures over and over
    };
    FontMeasures& measures() { return current_ ? *current_ : loadMeasures(); }
    FontMeasures& loadMeasures();
    // The text's width in device pixels in the current font.
    qreal advance(const QString& text);
    void fontChanged();
    void settleX();
    QPainter& preparedPainter(long penColor);

    float currentX_ = 0;
    float currentY_ = 0;
    int scaleMode_ = 1;
    double userPixelsPerUnitX_ = 1;
    double userPixelsPerUnitY_ = 1;
    QString fontName_ = QStringLiteral("Arial");
    float fontSize_ = 10;
    bool fontBold_ = false;
    bool fontUnderline_ = false;
    bool fontTransparent_ = true;
    long foreColor_ = 0;
    long fillColor_ = 0;
    int fillStyle_ = 1;
    int drawMode_ = 13;
    int drawStyle_ = 0;
    int drawWidth_ = 1;
    std::deque<FontMeasures> fonts_;
    FontMeasures* current_ = nullptr; // the measures of the font in force, once asked for
    // The device's resolution: the print engine works it out anew on each
    // question, and our devices keep theirs.
    mutable std::optional<QPointF> deviceDpi_;
    // The pixels of a unit of the scale mode in force, asked for by every
    // position and measure: kept until the mode, the user scale or the
    // device changes.
    mutable std::optional<QPointF> pixelsPerUnit_;
    // The text X is still to move past: it is measured only when X is read,
    // as a report mostly sets X again before that.
    std::optional<QString> unmeasured_;
};

// A surface drawn on an image that keeps its drawing: the preview page.
class ImageCanvas final : public PrintCanvas {
public:
    // dotsPerInch: the screen's logical resolution.
    explicit ImageCanvas(double dotsPerInch = 96);
    ~ImageCanvas() override;

    // Keeps what is drawn where the new size overlaps the old.
    void resize(const QSize& pixels);
    // Erases the page to its background colour; the position goes to 0, 0.
    void clear();
    void setBackground(const QColor& color) { background_ = color; }
    const QImage& image();

    void finishPainting() override;

protected:
    const QPaintDevice& metricDevice() const override { return image_; }
    QSizeF printableSizePixels() const override { return image_.size(); }
    QPainter& drawingPainter() override;

private:
    double dotsPerInch_;
    QImage image_;
    QPainter painter_;
    QColor background_ = Qt::white;
};

// Arial, Times New Roman and Courier New drawn with their metric twins.
QString resolveFontFamily(const QString& family);
