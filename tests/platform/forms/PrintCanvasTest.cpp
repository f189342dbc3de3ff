#include "platform/forms/PrintCanvas.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct CanvasFont {
    const char* name;
    float size;
    bool bold;
    bool underline;
};

void use(PrintCanvas& canvas, const CanvasFont& font) {
    canvas.setFontName(QString::fromLatin1(font.name));
    canvas.setFontSize(font.size);
    canvas.setFontBold(font.bold);
    canvas.setFontUnderline(font.underline);
}

struct Measures {
    float width;
    float height;
    bool operator==(const Measures&) const = default;
};

Measures measured(PrintCanvas& canvas, const QString& text) {
    return {canvas.textWidth(text), canvas.textHeight(text)};
}

} // namespace

// A canvas that goes back and forth between fonts, and is resized between
// them, measures a text in each font as a canvas that has only ever used
// that font: the measures of one font never stand for another's.
TEST(PrintCanvas, MeasuresEachFontAsAFreshCanvasDoes) {
    const QString text = QStringLiteral("Wide words 123");
    const CanvasFont fonts[] = {
        {"Arial", 10, false, false},       {"Arial", 10, true, false},
        {"Arial", 20, false, false},       {"Arial", 10, false, true},
        {"Courier New", 10, false, false}, {"Times New Roman", 8.25f, true, false},
    };
    std::vector<Measures> fresh;
    for (const CanvasFont& font : fonts) {
        ImageCanvas canvas(96);
        use(canvas, font);
        fresh.push_back(measured(canvas, text));
    }
    ASSERT_NE(fresh[0], fresh[1]);
    ASSERT_NE(fresh[0], fresh[2]);

    ImageCanvas canvas(96);
    canvas.resize(QSize(800, 600));
    for (int round = 0; round < 3; ++round) {
        for (std::size_t k = 0; k < std::size(fonts); ++k) {
            use(canvas, fonts[k]);
            EXPECT_EQ(measured(canvas, text), fresh[k])
                << fonts[k].name << " " << fonts[k].size << " round " << round;
        }
        canvas.resize(QSize(400 + 100 * round, 300));
    }
}

namespace {

// A canvas whose device can change its resolution, as no device of the
// suite does.
class ResolutionCanvas final : public PrintCanvas {
public:
    explicit ResolutionCanvas(double dotsPerInch) { setResolution(dotsPerInch); }
    void setResolution(double dotsPerInch) {
        image_ = QImage(200, 100, QImage::Format_RGB32);
        image_.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
        image_.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
        deviceChanged();
    }
    void finishPainting() override {}

protected:
    const QPaintDevice& metricDevice() const override { return image_; }
    QSizeF printableSizePixels() const override { return image_.size(); }
    QPainter& drawingPainter() override { throw std::logic_error("not drawn on"); }

private:
    QImage image_;
};

} // namespace

// The measures of a font are kept over a change of the device that keeps
// its resolution, and made again when the resolution changes.
TEST(PrintCanvas, MeasuresFollowTheDevicesResolution) {
    const QString text = QStringLiteral("Wide words 123");
    // In twips, which the device's resolution turns into pixels.
    const auto inTwips = [&](PrintCanvas& canvas) {
        canvas.setScaleMode(1);
        use(canvas, {"Arial", 10, false, false});
        return measured(canvas, text);
    };
    ImageCanvas at96(96);
    ImageCanvas at192(192);
    const Measures expected96 = inTwips(at96);
    const Measures expected192 = inTwips(at192);
    ASSERT_NE(expected96, expected192);

    ResolutionCanvas canvas(96);
    EXPECT_EQ(inTwips(canvas), expected96);
    canvas.setResolution(96);
    EXPECT_EQ(measured(canvas, text), expected96);
    canvas.setResolution(192);
    EXPECT_EQ(measured(canvas, text), expected192);
    canvas.setResolution(96);
    EXPECT_EQ(measured(canvas, text), expected96);
}
