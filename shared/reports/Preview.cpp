#include "shared/reports/Preview.h"

#include "platform/forms/MessageBox.h"
#include "platform/forms/Printer.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Cp1252.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "platform/vb/WholeFile.h"
#include "shared/library/DateTexts.h"
#include "shared/reports/RunScript.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

std::unique_ptr<QFile> ScriptFile;
QString ScriptPath;
short RecordedPages = 0;
QString OutputTarget;
short FirstPrintPage = 0;
short LastPrintPage = 0;
short ShownPage = 0;
float PreviewScale = 0;

namespace {

const QString asterisks = QStringLiteral("'") + QString(62, QLatin1Char('*'));
const QString lineBreak = QStringLiteral("\r\n");

[[noreturn]] void fileError(const QString& what) {
    throw VbError(75, QStringLiteral("Path/File access error: ") + what);
}

bool isControl(QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

// The recorded lines not yet in the file. A long report writes hundreds of
// thousands of lines: they go to the file a block at a time, as the file's
// own buffer would send them, without a call into the file for each line,
// and each line is made in place at the end of the block.
class PendingScript {
public:
    // Room for `count` more bytes at the end; keep() says where they end.
    char* room(qsizetype count) {
        const std::size_t needed = used_ + std::size_t(count);
        if (needed > bytes_.size())
            bytes_.resize(std::max(needed, 2 * bytes_.size()));
        return bytes_.data() + used_;
    }
    void keep(const char* end) { used_ = std::size_t(end - bytes_.data()); }
    void append(std::string_view ascii) {
        char* const at = room(qsizetype(ascii.size()));
        keep(std::copy(ascii.begin(), ascii.end(), at));
    }
    char* begin() { return bytes_.data(); }
    char* end() { return bytes_.data() + used_; }
    qsizetype size() const { return qsizetype(used_); }
    QByteArrayView bytes() const { return {bytes_.data(), size()}; }
    void clear() { used_ = 0; }

private:
    std::vector<char> bytes_;
    std::size_t used_ = 0;
};

PendingScript& pendingScript() {
    static PendingScript pending;
    return pending;
}
constexpr qsizetype kScriptBlock = 16 * 1024;

void writePendingScript() {
    PendingScript& pending = pendingScript();
    if (pending.size() == 0 || !ScriptFile)
        return;
    const auto failure = WriteAllBytes(*ScriptFile, pending.bytes());
    pending.clear();
    if (failure)
        throw VbError(75, failure->message());
}

// One line of the script, made in the code page at the end of the pending
// block and ended with its CR LF.
class ScriptLine {
public:
    ScriptLine() : line_(pendingScript()), start_(line_.size()) {}

    ScriptLine& operator<<(std::string_view ascii) {
        line_.append(ascii);
        return *this;
    }
    // A line is written in the code page, a byte for each UTF-16 unit at
    // most; a line holding a character the code page lacks is written
    // whole in UTF-8, which the player reads back as such.
    ScriptLine& operator<<(QStringView text) {
        if (!utf8_ && !fitsCp1252(text))
            switchToUtf8();
        if (utf8_)
            line_.append(text.toUtf8().toStdString());
        else
            line_.keep(writeCp1252(text, line_.room(text.size())));
        return *this;
    }
    // The text between double quotes; a double quote inside it is written
    // as the code page's ScriptQuote.
    ScriptLine& quoted(QStringView text) {
        line_.append("\"");
        if (text.contains(u'"'))
            *this << text.toString().replace(u'"', ScriptQuote);
        else
            *this << text;
        line_.append("\"");
        return *this;
    }
    // Control characters become blanks: the code page writes no other
    // character as a control byte.
    ScriptLine& blankingControls() {
        std::replace_if(
            line_.begin() + start_, line_.end(),
            [](char byte) { return isControl(QChar(static_cast<unsigned char>(byte))); }, ' ');
        return *this;
    }
    void write() {
        line_.append("\r\n");
        if (line_.size() >= kScriptBlock)
            writePendingScript();
    }

private:
    static bool fitsCp1252(QStringView text) {
        return std::ranges::all_of(text, [](QChar c) {
            return c.unicode() < 0x80 || cp1252ByteBeyondAscii(c.unicode()) != '?';
        });
    }
    // The line so far, written in the code page, again in UTF-8.
    void switchToUtf8() {
        const QString before =
            fromCp1252(QByteArrayView(line_.begin() + start_, line_.size() - start_));
        line_.keep(line_.begin() + start_);
        line_.append(before.toUtf8().toStdString());
        utf8_ = true;
    }

    PendingScript& line_;
    qsizetype start_;
    bool utf8_ = false;
};

void writeLine(const QString& line) {
    (ScriptLine() << line).write();
}

void ensureScript() {
    if (!ScriptFile)
        OpenScript();
}

// Recorded text stays on its line: control characters become blanks. Text
// without any is returned as it is, uncopied.
QString recordable(QString text) {
    if (std::ranges::none_of(std::as_const(text), isControl))
        return text;
    for (QChar& c : text)
        if (isControl(c))
            c = QLatin1Char(' ');
    return text;
}

void addRecordedPage() {
    if (RecordedPages == std::numeric_limits<short>::max())
        throw VbError(vberr::Overflow, QStringLiteral("Overflow"));
    ++RecordedPages;
}

float lineHeight(Printer& printer) {
    return printer.textHeight(QStringLiteral("A"));
}

void newLine(Printer& printer) {
    printer.setCurrentX(0);
    printer.setCurrentY(printer.currentY() + lineHeight(printer));
}

void pageBreakTest(Printer& printer) {
    const float bottom = printer.currentY() + lineHeight(printer);
    if (bottom > printer.scaleHeight()) {
        printer.setCurrentY(0);
        writeLine(QStringLiteral("NEWPAGE"));
        addRecordedPage();
    }
}

// keyword: the command and its blank ("LPRINT ").
void writeTextLine(Printer& printer, std::string_view keyword, const QString& text) {
    (ScriptLine() << keyword << ScriptNumber(printer.currentX()).text() << ","
                  << ScriptNumber(printer.currentY()).text() << ", ")
        .quoted(text)
        .write();
}

// Where the next CR LF starts, or -1: a search for the CR alone is the
// faster, and most texts have none.
qsizetype findLineBreak(const QString& text, qsizetype from) {
    for (qsizetype cr = text.indexOf(u'\r', from); cr >= 0; cr = text.indexOf(u'\r', cr + 1))
        if (cr + 1 < text.size() && text[cr + 1] == u'\n')
            return cr;
    return -1;
}

// LPrint and RPrint: one line per piece between line breaks.
void printPieces(std::string_view keyword, const QString& text) {
    Printer& printer = ThePrinter();
    const auto print = [&](const QString& piece) {
        if (!piece.isEmpty()) {
            writeTextLine(printer, keyword, piece);
            printer.moveXPast(piece);
        }
    };
    // Most texts hold no control character, so no line break either: they
    // are one piece as they are.
    if (std::ranges::none_of(text, isControl)) {
        print(text);
    } else {
        for (qsizetype from = 0;;) {
            const qsizetype end = findLineBreak(text, from);
            print(recordable(end < 0 ? text.mid(from) : text.mid(from, end - from)));
            if (end < 0)
                break;
            newLine(printer);
            from = end + lineBreak.size();
        }
    }
    pageBreakTest(printer);
}

QString recordingTime() {
    const VbDate now = vb::Now();
    return vb::Format(now, ShortDateFormat) + QLatin1Char(' ') +
           vb::Format(now, QStringLiteral("HH:MM:SS"));
}

} // namespace

void OpenScript() {
    pendingScript().clear();
    RecordedPages = 1;
    ScriptPath = programFile(QStringLiteral("PRINT.TMP"));
    if (QFile::exists(ScriptPath) && !QFile::remove(ScriptPath))
        throw VbError(vberr::PermissionDenied, QStringLiteral("Permission denied"));
    auto file = std::make_unique<QFile>(ScriptPath);
    // A new file only: a link planted under the name is never followed.
    if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly,
                    QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        fileError(file->errorString());
    ScriptFile = std::move(file);
    writeLine(asterisks);
    writeLine(QStringLiteral("'*      GENERATED: ") + recordingTime());
    writeLine(QStringLiteral("'* SOURCE PROGRAM: ") + QCoreApplication::applicationName());
    writeLine(asterisks);
}

void LPrint(const QString& text) {
    ensureScript();
    printPieces("LPRINT ", text);
}

void RPrint(const QString& text) {
    ensureScript();
    if (text.isNull())
        return;
    printPieces("RPRINT ", text);
}

void CPrint(const QString& text) {
    ensureScript();
    Printer& printer = ThePrinter();
    const qsizetype cr = text.indexOf(QLatin1Char('\r'));
    writeTextLine(printer, "CPRINT ", recordable(cr < 0 ? text : text.left(cr)));
    if (text.endsWith(lineBreak)) {
        newLine(printer);
    } else {
        float widest = 0;
        for (const QString& line : text.split(lineBreak))
            widest = std::max(widest, printer.textWidth(recordable(line)));
        printer.setCurrentX(printer.currentX() + widest / 2);
    }
    pageBreakTest(printer);
}

void DrawLine(const ScriptNumber& x1, const ScriptNumber& y1, const QString& stepText,
              const ScriptNumber& x2, const ScriptNumber& y2, const QString& colour,
              const QString& boxCode) {
    ensureScript();
    (ScriptLine() << "LINE (" << x1.text() << "," << y1.text() << ")-" << stepText.toUpper() << "("
                  << x2.text() << "," << y2.text() << ")," << colour << "," << boxCode)
        .blankingControls()
        .write();
    Printer& printer = ThePrinter();
    const bool relative = !stepText.isEmpty();
    printer.setCurrentX(static_cast<float>(relative ? x1.value() + x2.value() : x2.value()));
    printer.setCurrentY(static_cast<float>(relative ? y1.value() + y2.value() : y2.value()));
}

void DrawPicture(const QString& pictureFile, float x, float y,
                 const std::vector<ScriptNumber>& sizes) {
    ensureScript();
    QString line = QStringLiteral("PAINTPICTURE [") + pictureFile + QStringLiteral("](") +
                   ScriptNumber(x).text() + QStringLiteral(")<") + ScriptNumber(y).text();
    if (sizes.empty())
        line += QLatin1Char('>');
    for (const ScriptNumber& size : sizes)
        line += QLatin1Char(',') + size.text();
    writeLine(recordable(line));
}

void StartNewPage() {
    ensureScript();
    writeLine(QStringLiteral("NEWPAGE"));
    SetCurrentX(0);
    SetCurrentY(0);
    addRecordedPage();
}

void SetFontName(const QString& name) {
    ensureScript();
    const QString trimmed = recordable(name.trimmed());
    writeLine(QStringLiteral("FONTNAME = \"") + trimmed + QLatin1Char('"'));
    ThePrinter().setFontName(trimmed);
}

void SetFontSize(double size) {
    ensureScript();
    Printer& printer = ThePrinter();
    const ScriptNumber written = size == 0 ? ScriptNumber(printer.fontSize()) : ScriptNumber(size);
    writeLine(QStringLiteral("FONTSIZE = ") + written.text());
    printer.setFontSize(static_cast<float>(written.value()));
}

void SetFontBold(bool on) {
    ensureScript();
    writeLine(QStringLiteral("FONTBOLD = ") +
              (on ? QStringLiteral("TRUE") : QStringLiteral("FALSE")));
    ThePrinter().setFontBold(on);
}

void SetForeColor(long color) {
    ensureScript();
    writeLine(QStringLiteral("FORECOLOR = ") + QString::number(color));
    ThePrinter().setForeColor(color);
}

void SetOrientation(short orientation) {
    ensureScript();
    writeLine(QStringLiteral("ORIENTATION = ") + QString::number(orientation));
    ThePrinter().setOrientation(orientation);
}

void SetScaleMode(const ScriptNumber& mode) {
    ensureScript();
    writeLine(QStringLiteral("SCALEMODE = ") + mode.text());
    ThePrinter().setScaleMode(vb::CInt(mode.value()));
}

void SetScaleWidth(const ScriptNumber& width) {
    ensureScript();
    writeLine(QStringLiteral("SCALEWIDTH = ") + width.text());
    ThePrinter().setScaleWidth(static_cast<float>(width.value()));
}

void EndReport() {
    std::optional<VbError> unrecorded;
    runSteps({
        [&unrecorded] {
            try {
                ensureScript();
                writeLine(QStringLiteral("ENDDOC"));
                // The last lines wait in the file's buffer: a disk that
                // refuses them must not go unseen at the close.
                FlushScript();
            } catch (const VbError& error) {
                unrecorded = error;
            }
            if (ScriptFile)
                ScriptFile->close();
        },
        [&unrecorded] {
            // A script cut short is never shown or printed as the report.
            if (!unrecorded)
                RunScript(ScriptPath, {QString()}, GetOutputTarget());
        },
    });
    if (unrecorded) {
        AbortReport();
        MsgBox(unrecorded->description(), vbExclamation);
    }
    ShownPage = 0;
    ScriptFile.reset();
    runSteps({[] { SetCurrentX(0); }, [] { SetCurrentY(0); }});
}

void FlushScript() {
    writePendingScript();
    if (ScriptFile)
        if (const auto failure = FlushFile(*ScriptFile))
            throw VbError(75, failure->message());
}

void AbortReport() {
    pendingScript().clear();
    DiscardPreviewForm();
    ScriptFile.reset();
    if (!ScriptPath.isEmpty())
        QFile::remove(ScriptPath);
    runSteps({[] { SetCurrentX(0); }, [] { SetCurrentY(0); }});
}

ReportRecording::~ReportRecording() {
    if (std::uncaught_exceptions() > exceptions_ && ScriptFile &&
        ScriptFile->openMode().testFlag(QIODevice::WriteOnly))
        AbortReport();
}

void SetCurrentX(float x) {
    ThePrinter().setCurrentX(x);
}
void SetCurrentY(float y) {
    ThePrinter().setCurrentY(y);
}
float GetCurrentX() {
    return ThePrinter().currentX();
}
float GetCurrentY() {
    return ThePrinter().currentY();
}
void SetOutputTarget(const QString& target) {
    OutputTarget = target;
}
QString GetOutputTarget() {
    return OutputTarget.isEmpty() ? QStringLiteral("PRINTER") : OutputTarget;
}
float GetTextWidth(const QString& text) {
    return ThePrinter().textWidth(text);
}
float GetTextHeight(const QString& text) {
    return ThePrinter().textHeight(text);
}
short GetPageCount() {
    return RecordedPages;
}
short GetOrientation() {
    return static_cast<short>(ThePrinter().orientation());
}
long GetForeColor() {
    return ThePrinter().foreColor();
}
short GetScaleMode() {
    return static_cast<short>(ThePrinter().scaleMode());
}
float GetScaleWidth() {
    return ThePrinter().scaleWidth();
}
float GetScaleHeight() {
    return ThePrinter().scaleHeight();
}

void ResetPrinter() {
    FirstPrintPage = 1;
    LastPrintPage = 0;
    for (PrintCanvas* surface :
         {static_cast<PrintCanvas*>(&ThePrinter()), static_cast<PrintCanvas*>(&Page())}) {
        surface->setDrawMode(13);
        surface->setDrawStyle(0);
        surface->setDrawWidth(1);
        surface->setFillColor(0);
        surface->setFillStyle(1);
        surface->setFontName(QStringLiteral("Times New Roman"));
        surface->setFontSize(10);
        surface->setFontBold(false);
        surface->setFontTransparent(true);
        surface->setScaleMode(1);
    }
    ReadScreenSize();
    SizePreviewPage();
    PreviewScale =
        static_cast<float>(PreviewGeometry.page.width() / ThePrinter().pageSizeTwips().width());
}
