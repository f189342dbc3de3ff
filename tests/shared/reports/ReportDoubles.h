#pragma once

// Doubles of the report engine's outside world: a printer that draws its
// documents on images at a fixed page size and resolution, a preview window
// that records what the engine asked of it, and a fixture that gives each
// test a fresh engine in a temporary program folder.

#include "platform/forms/Printer.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "shared/library/DateTexts.h"
#include "shared/reports/Preview.h"
#include "shared/reports/RunScript.h"
#include "tests/support/Doubles.h"
#include "tests/support/PagedPrinter.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// Letter paper (12,240 x 15,840 twips) with no margins, drawn at `dpi`.
class RecordingPrinter final : public PagedPrinter<QImage> {
public:
    explicit RecordingPrinter(double dpi = 144) : dpi_(dpi) {
        const int dotsPerMeter = qRound(dpi / 0.0254);
        metric_.setDotsPerMeterX(dotsPerMeter);
        metric_.setDotsPerMeterY(dotsPerMeter);
        setFontName(QStringLiteral("Arial"));
    }

    int orientation() const override { return orientation_; }
    void setOrientation(int orientation) override {
        if (orientation != 1 && orientation != 2)
            throw VbError(380, QStringLiteral("Invalid property value"));
        orientation_ = orientation;
        deviceChanged();
    }
    QSizeF pageSizeTwips() const override {
        return orientation_ == 1 ? QSizeF(12240, 15840) : QSizeF(15840, 12240);
    }

protected:
    const QPaintDevice& metricDevice() const override { return metric_; }
    QSizeF printableSizePixels() const override { return pageSizeTwips() * dpi_ / 1440.0; }
    void beginPage(std::vector<QImage>& pages, QPainter& painter) override {
        QImage page(printableSizePixels().toSize(), QImage::Format_RGB32);
        page.setDotsPerMeterX(metric_.dotsPerMeterX());
        page.setDotsPerMeterY(metric_.dotsPerMeterY());
        page.fill(Qt::white);
        pages.push_back(page);
        painter.begin(&pages.back());
    }

private:
    double dpi_;
    int orientation_ = 1;
    QImage metric_{1, 1, QImage::Format_RGB32};
};

class TestPrinters final : public PrinterProvider {
public:
    TestPrinters() : override_(*this) {}
    bool hasPrinter() override { return installed > 0; }
    Printer& printer() override { return printer_; }
    RecordingPrinter& recording() { return printer_; }

    int installed = 1;

private:
    RecordingPrinter printer_;
    PrinterSeam::Override override_;
};

// What the engine asked of the preview windows it made.
struct PreviewRecord {
    std::vector<QString> captions;
    QString typedPage;
    int windowsMade = 0;
    int modalShows = 0;
    bool unloaded = false;
    bool bookVisible = false;
    // Each window as it was shown: its caption, E-Mail and Book buttons.
    struct Shown {
        QString caption;
        bool email = true;
        bool book = false;
    };
    std::vector<Shown> shown;
    std::function<void()> whileShown; // runs while the window is modal
};

class ScriptedPreviewWindows final : public PreviewWindowFactory {
public:
    ScriptedPreviewWindows() : override_(*this) {}
    std::unique_ptr<PreviewWindow> create() override {
        ++record.windowsMade;
        return std::make_unique<Window>(record);
    }
    PreviewRecord record;

private:
    class Window final : public PreviewWindow {
    public:
        explicit Window(PreviewRecord& r) : r_(r) {}
        void setPageCaption(const QString& caption) override { r_.captions.push_back(caption); }
        QString typedPage() const override { return r_.typedPage; }
        void setBookVisible(bool visible) override { r_.bookVisible = shown_.book = visible; }
        void setEmailVisible(bool visible) override { shown_.email = visible; }
        void setCaption(const QString& caption) override { shown_.caption = caption; }
        void refresh() override {}
        void showModal() override {
            ++r_.modalShows;
            r_.shown.push_back(shown_);
            if (r_.whileShown)
                r_.whileShown();
        }
        void unload() override { r_.unloaded = true; }

    private:
        PreviewRecord& r_;
        PreviewRecord::Shown shown_{QStringLiteral("Print Preview")};
    };
    PreviewWindowSeam::Override override_;
};

// A script file's lines as written, without their line ends; none when the
// file cannot be read.
inline QStringList ReadScriptFileLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The report engine's process-wide state back at its start.
inline void ResetReportEngine() {
    ScriptFile.reset();
    ScriptPath.clear();
    RecordedPages = 0;
    OutputTarget.clear();
    FirstPrintPage = LastPrintPage = ShownPage = 0;
    TotalPages = 0;
    ReplayTexts.clear();
    LandscapeLayout = VerticalBarShown = false;
    PreviewGeometry = PreviewLayout{};
    // A window a replay made outside RunScript records into the test that
    // made it; the next test must not find it (a use after free otherwise).
    DiscardPreviewForm();
}

// A fresh engine for each test: its own program folder, printer, clock and
// preview windows, and the process-wide report state back at its start.
class ReportTest : public ::testing::Test {
protected:
    ReportTest() : clock_(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))) {
        ResetReportEngine();
        ShortDateFormat = QStringLiteral("mm/dd/yyyy");
        vb::setLocaleDateOrder(DateOrder::MonthFirst);
    }
    ~ReportTest() override { ScriptFile.reset(); }

    RecordingPrinter& printer() { return printers.recording(); }

    // The script's lines as written, without their line ends.
    QStringList scriptLines() const {
        return ReadScriptFileLines(folder.file(QStringLiteral("PRINT.TMP")));
    }

    // Writes a script and opens it for replay as RunScript leaves it.
    void openScript(const QStringList& lines, short pages = 1) {
        QFile file(folder.file(QStringLiteral("PRINT.TMP")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        file.close();
        ScriptPath = file.fileName();
        ScriptFile = std::make_unique<QFile>(ScriptPath);
        ASSERT_TRUE(ScriptFile->open(QIODevice::ReadOnly));
        TotalPages = pages;
    }

    TempProgramFolder folder;
    TestPrinters printers;
    ScriptedPreviewWindows windows;
    ScriptedDialogs dialogs;

private:
    FixedClock clock_;
};
