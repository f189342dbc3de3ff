#include "platform/forms/Printer.h"

#include "platform/forms/MessageBox.h"
#include "platform/services/Launcher.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/VbError.h"
#include "platform/vb/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <span>
#include <unistd.h>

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
    printableSize_.reset();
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
    const bool pdf = printer_->outputFormat() == QPrinter::PdfFormat;
    if (pdf && !putPdfInPlace())
        return;
    if (documentPrinted_)
        documentPrinted_(pdf ? printer_->outputFileName() : QString());
}

namespace {

// The PDF engine says nothing when its file is refused: a file cut short
// lacks the end mark. What refused it shows when more is added to it.
std::optional<FileWriteFailure> pdfFailure(const QString& part, const QString& path) {
    QFile file(part);
    if (!file.open(QIODevice::ReadWrite))
        return FileWriteFailureOf(path, ENOENT);
    const qint64 size = file.size();
    if (size >= 6 && file.seek(size - 6) && file.read(6).trimmed().endsWith("%%EOF"))
        return std::nullopt;
    // A disk with a little room left takes part of a write: more is added
    // until the system refuses, or enough went in to show it was no refusal.
    const int fd = ::open(QFile::encodeName(part).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    int cause = fd < 0 ? errno : 0;
    const QByteArray more(65536, '\0');
    for (qint64 added = 0; fd >= 0 && cause == 0 && added < 16 * more.size();) {
        const ssize_t written = ::write(fd, more.constData(), std::size_t(more.size()));
        if (written <= 0) {
            cause = written < 0 ? errno : 0;
            break;
        }
        added += written;
    }
    if (fd >= 0)
        ::close(fd);
    return FileWriteFailureOf(path, cause);
}

// The whole file reaches the disk before it takes its name, as every whole
// file does, so a power cut never leaves an empty printout.
std::optional<FileWriteFailure> syncFailure(const QString& part, const QString& path) {
    const int fd = ::open(QFile::encodeName(part).constData(), O_RDONLY | O_CLOEXEC);
    const int error = fd < 0 ? errno : SyncTogether(std::span(&fd, 1)).front();
    if (fd >= 0)
        ::close(fd);
    return error == 0 ? std::nullopt : std::optional(FileWriteFailureOf(path, error));
}

} // namespace

bool QtPrinter::putPdfInPlace() {
    std::optional<FileWriteFailure> failure = pdfFailure(partPath_, pdfPath_);
    if (!failure)
        failure = syncFailure(partPath_, pdfPath_);
    if (!failure && FileCommitSeam::get().rename(QFile::encodeName(partPath_).constData(),
                                                 QFile::encodeName(pdfPath_).constData()) != 0)
        failure = FileWriteFailureOf(pdfPath_, errno);
    printer_->setOutputFileName(pdfPath_);
    if (!failure)
        return true;
    QFile::remove(partPath_);
    // The PDF engine keeps a refused write's state for the next document: a
    // new printer with the same page takes its place.
    auto fresh = std::make_unique<QPrinter>(QPrinter::HighResolution);
    fresh->setOutputFormat(QPrinter::PdfFormat);
    fresh->setPageLayout(printer_->pageLayout());
    fresh->setOutputFileName(pdfPath_);
    printer_ = std::move(fresh);
    printableSize_.reset();
    deviceChanged();
    MsgBox(failure->message(QStringLiteral("The printout could not be saved as %1: %2")),
           vbExclamation, QStringLiteral("Printout"));
    return false;
}

QSizeF QtPrinter::printableSizePixels() const {
    if (!printableSize_)
        printableSize_ = printer_->pageLayout().paintRectPixels(printer_->resolution()).size();
    return *printableSize_;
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
    if (printer_->outputFormat() == QPrinter::PdfFormat) {
        if (nextPdfPath_)
            pdfPath_ = nextPdfPath_();
        else if (pdfPath_.isEmpty())
            pdfPath_ = printer_->outputFileName();
        const QFileInfo file(pdfPath_);
        partPath_ =
            file.dir().filePath(QLatin1Char('.') + file.fileName() + QStringLiteral(".part"));
        printer_->setOutputFileName(partPath_);
    }
    if (!painter_.begin(printer_.get()))
        throw VbError(vberr::DeviceUnavailable, QStringLiteral("Printer error"));
}

namespace {

// The number after the highest "Printout N.pdf" in the folder, so a new
// printout never replaces an earlier one, in this run or a later one.
int nextPrintoutNumber(const QString& folder) {
    static const QRegularExpression pattern(QStringLiteral("^Printout (\\d+)\\.pdf$"),
                                            QRegularExpression::CaseInsensitiveOption);
    int highest = 0;
    const QStringList names =
        QDir(folder).entryList({QStringLiteral("Printout *.pdf")}, QDir::Files);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = pattern.match(name);
        if (match.hasMatch())
            highest = std::max(highest, match.captured(1).toInt());
    }
    return highest + 1;
}

// Names the file the printout went to and opens it when the user wants.
void announcePrintout(const QString& path) {
    const QString prompt = QStringLiteral("There is no printer, so the printout was saved as:\n") +
                           QDir::toNativeSeparators(path) + QStringLiteral("\n\nOpen it now?");
    if (MsgBox(prompt, vbYesNo | vbInformation, QStringLiteral("Printout")) == vbYes &&
        !LauncherSeam::get().openUrl(QUrl::fromLocalFile(path)))
        MsgBox(QStringLiteral("No program could be started to open the printout. It is at:\n") +
                   QDir::toNativeSeparators(path),
               vbExclamation, QStringLiteral("Printout"));
}

} // namespace

std::unique_ptr<QtPrinter> makePdfPrinter(const QString& folder) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    auto nextPath = [folder] {
        const QString target = folder.isEmpty() ? programFolder() : folder;
        return QDir(target).filePath(
            QStringLiteral("Printout %1.pdf").arg(nextPrintoutNumber(target)));
    };
    return std::make_unique<QtPrinter>(std::move(printer), nextPath, announcePrintout);
}

namespace {

class SystemPrinters final : public PrinterProvider {
public:
    // The default queue, or else the PDF file that stands for a printer: the
    // system's printers need not be listed, which would wait on the print
    // server at the first report.
    bool hasPrinter() override { return true; }

    Printer& printer() override {
        if (!printer_)
            printer_ = makeDefaultPrinter();
        return *printer_;
    }

private:
    static std::unique_ptr<QtPrinter> makeDefaultPrinter() {
        const QPrinterInfo system = QPrinterInfo::defaultPrinter();
        if (system.isNull())
            return makePdfPrinter({});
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

bool PrinterAvailable() {
    try {
        return PrinterSeam::get().hasPrinter() && ThePrinter().pageSizeTwips().width() != 0;
    } catch (...) {
        return false;
    }
}
