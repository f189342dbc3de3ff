#pragma once

// A printer that keeps the texts drawn on each page of its documents as
// texts, the way a PDF printer writes them: whatever is drawn as a picture
// leaves no text.

#include "tests/support/PagedPrinter.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QStringList>

class TextPrinter final : public PagedPrinter<QStringList> {
public:
    TextPrinter();

    int orientation() const override { return 1; }
    void setOrientation(int) override {}
    QSizeF pageSizeTwips() const override { return {12240, 15840}; }

    // The words of a document's pages, joined by blanks.
    QString words(std::size_t document) const;

protected:
    const QPaintDevice& metricDevice() const override { return device_; }
    QSizeF printableSizePixels() const override { return pageSizeTwips() * kDpi / 1440.0; }
    void beginPage(std::vector<QStringList>& pages, QPainter& painter) override;

private:
    static constexpr int kDpi = 144;

    class Engine final : public QPaintEngine {
    public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override;
        Type type() const override { return QPaintEngine::User; }
        QStringList* page = nullptr;
    };
    class Device final : public QPaintDevice {
    public:
        explicit Device(Engine& engine) : engine_(engine) {}
        QPaintEngine* paintEngine() const override { return &engine_; }

    protected:
        int metric(PaintDeviceMetric metric) const override;

    private:
        Engine& engine_;
    };

    Engine engine_;
    Device device_{engine_};
};

// Stands for the system's printer while it lives.
class TextPrinters final : public PrinterProvider {
public:
    TextPrinters() : override_(*this) {}
    bool hasPrinter() override { return true; }
    Printer& printer() override { return printer_; }
    TextPrinter& recording() { return printer_; }

private:
    TextPrinter printer_;
    PrinterSeam::Override override_;
};
