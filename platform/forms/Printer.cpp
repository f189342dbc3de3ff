#include "platform/forms/Printer.h"

#include "platform/services/Launcher.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/VbError.h"

#include <QDir>
#include <QPrinterInfo>
#include <QUrl>

QtPrinter::QtPrinter(std::unique_ptr<QPrinter> printer, std::function<QString()> nextPdfPath,
                     std::function<void(const QString&)> documentPrinted)
    : printer_(std::move(printer)), nextPdfPath_(std::move(nextPdfPath)),
      documentPrinted_(std::move(documentPrinted)) {}

QtPrinter::~QtPrinter() {
    if (painter_.isActive())
        painter_.end();
}

int QtPrinter::orientation() const {
    return printer_->pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

void QtPrinter::setOrientation(int orientation) {
    if (orientation != 1 && orientation != 2)
        throw VbError(380, QStringLiteral("Invalid property value"));
    printer_->setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    deviceChanged();
}

QSizeF QtPrinter::pageSizeTwips() const {
    return printer_->pageLayout().fullRect(QPageLayout::Point).size() * 20.0;
}

void QtPrinter::newPage() {
    if (!painter_.isActive())
        beginDocument(); // a document that starts with a page break has a blank first page
    newPagePending_ = true;
}

void QtPrinter::endDoc() {
    newPagePending_ = false;
    if (!painter_.isActive())
        return;
    painter_.end();
    if (documentPrinted_)
        documentPrinted_(printer_->outputFormat() == QPrinter::PdfFormat
                             ? printer_->outputFileName()
                             : QString());
}

QSizeF QtPrinter::printableSizePixels() const {
    return printer_->pageLayout().paintRectPixels(printer_->resolution()).size();
}

QPainter& QtPrinter::drawingPainter() {
    if (!painter_.isActive())
        beginDocument();
    if (newPagePending_) {
        newPagePending_ = false;
        if (!printer_->newPage())
            throw VbError(vberr::DeviceUnavailable, QStringLiteral("Printer error"));
    }
    return painter_;
}

void QtPrinter::beginDocument() {
    if (printer_->outputFormat() == QPrinter::PdfFormat && nextPdfPath_)
        printer_->setOutputFileName(nextPdfPath_());
    if (!painter_.begin(printer_.get()))
        throw VbError(vberr::DeviceUnavailable, QStringLiteral("Printer error"));
}

std::unique_ptr<QtPrinter> makePdfPrinter(const QString& folder) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    auto documents = std::make_shared<int>(0);
    auto nextPath = [folder, documents] {
        return QDir(folder).filePath(QStringLiteral("Printout %1.pdf").arg(++*documents));
    };
    auto open = [](const QString& path) { LauncherSeam::get().openUrl(QUrl::fromLocalFile(path)); };
    return std::make_unique<QtPrinter>(std::move(printer), nextPath, open);
}

namespace {

class SystemPrinters final : public PrinterProvider {
public:
    int printerCount() override {
        const int installed = static_cast<int>(QPrinterInfo::availablePrinterNames().size());
        return installed > 0 ? installed : 1;
    }

    Printer& printer() override {
        if (!printer_)
            printer_ = makeDefaultPrinter();
        return *printer_;
    }

private:
    static std::unique_ptr<QtPrinter> makeDefaultPrinter() {
        const QPrinterInfo system = QPrinterInfo::defaultPrinter();
        if (system.isNull())
            return makePdfPrinter(programFolder());
        return std::make_unique<QtPrinter>(
            std::make_unique<QPrinter>(system, QPrinter::HighResolution), nullptr, nullptr);
    }

    std::unique_ptr<QtPrinter> printer_;
};

} // namespace

template <> PrinterProvider& Seam<PrinterProvider>::defaultInstance() {
    static SystemPrinters printers;
    return printers;
}
