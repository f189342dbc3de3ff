#pragma once

#include "platform/forms/PrintCanvas.h"
#include "platform/vb/Seam.h"

#include <QPrinter>

#include <functional>
#include <memory>
#include <optional>

// VB's Printer object: a print surface with an orientation, a physical page
// size and documents made of pages. Drawing starts a document; endDoc sends it.
class Printer : public PrintCanvas {
public:
    virtual int orientation() const = 0; // 1 portrait, 2 landscape
    virtual void setOrientation(int orientation) = 0;
    // The physical page in twips for the current orientation.
    virtual QSizeF pageSizeTwips() const = 0;
    // Ends the page; the next page starts with the next drawing, so a page
    // started just before endDoc is never printed blank.
    virtual void newPage() = 0;
    // Sends the document; nothing happens when nothing was drawn.
    virtual void endDoc() = 0;
};

// A Printer over a QPrinter: a CUPS queue, or a PDF file that stands for the
// printer on a machine without one.
class QtPrinter final : public Printer {
public:
    // documentPrinted runs after each document ends, with the PDF file's
    // path for a PDF printer and an empty text otherwise; a PDF file that
    // could not be written whole is told instead and left out.
    QtPrinter(std::unique_ptr<QPrinter> printer, std::function<QString()> nextPdfPath,
              std::function<void(const QString&)> documentPrinted);
    ~QtPrinter() override;

    int orientation() const override;
    void setOrientation(int orientation) override;
    QSizeF pageSizeTwips() const override;
    void newPage() override;
    void endDoc() override;
    void finishPainting() override {}

protected:
    const QPaintDevice& metricDevice() const override { return *printer_; }
    QSizeF printableSizePixels() const override;
    QPainter& drawingPainter() override;

private:
    void beginDocument();
    // Puts a finished PDF file in place when it is whole; false, after
    // saying why, when it is not.
    bool putPdfInPlace();

    std::unique_ptr<QPrinter> printer_;
    std::function<QString()> nextPdfPath_;
    std::function<void(const QString&)> documentPrinted_;
    // The printout's file, and the hidden file beside it the document is
    // written to until it is whole.
    QString pdfPath_;
    QString partPath_;
    QPainter painter_;
    bool newPagePending_ = false;
    // The print engine works the page layout out anew on every question;
    // only the orientation changes it.
    mutable std::optional<QSizeF> printableSize_;
};

// Where the suite's printer comes from: the system in the program, a
// recording printer in tests.
class PrinterProvider {
public:
    virtual ~PrinterProvider() = default;
    // Whether there is a printer to print to.
    virtual bool hasPrinter() = 0;
    virtual Printer& printer() = 0;
};

using PrinterSeam = Seam<PrinterProvider>;

// True when a printer is installed and its page has a width; any error
// while asking gives false.
bool PrinterAvailable();

// The default printer, as VB's global Printer.
inline Printer& ThePrinter() {
    return PrinterSeam::get().printer();
}

// A PDF printer that writes each document to the next free "Printout N.pdf"
// of the folder and, when it is complete, names the file and offers to open
// it through the launcher. An empty folder means the program folder as it is
// when each document begins.
std::unique_ptr<QtPrinter> makePdfPrinter(const QString& folder);
