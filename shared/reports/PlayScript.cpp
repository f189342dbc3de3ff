/*
 * Replays a recorded report script on the printer, on the preview page or, for settings alone, on
 * no surface at all. PlayScript() has the open file indexed, then a Replay jumps to the wanted
 * page, performs the state lines recorded before it and draws from there line by line. The index
 * is kept in a static for as long as its file lives, so counting pages and turning them share one
 * reading. Drawing steps throw when a line cannot be read, and Replay::attempt() decides whether
 * that skips the step or ends the replay. Page range, shown page, scale and text table are globals
 * that must be set before the call.
 */
#include "shared/reports/PlayScript.h"

#include "platform/forms/MessageBox.h"
#include "platform/forms/Printer.h"
#include "platform/forms/Twips.h"
#include "platform/services/PictureFile.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbError.h"
#include "shared/reports/BusyPointer.h"
#include "shared/reports/Preview.h"
#include "shared/reports/RunScript.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

bool StopReplayAtFailure = false;

namespace {

enum class Target { Printer, Screen, Email };

// Unlike Replay::attempt(), this swallows the error whatever StopReplayAtFailure says and leaves
// no trace of it, so it suits steps whose failure is handled by a default value or must not hide
// an earlier failure.
template <class Step> void guarded(Step step) {
    try {
        step();
    } catch (const std::exception&) {
        // A failing step is skipped; the replay goes on.
    }
}

[[noreturn]] void unreadable() {
    throw VbError(vberr::InvalidProcedureCall, QStringLiteral("Unreadable script line"));
}

// Never returns -1: a missing delimiter throws, which abandons the step in hand, so callers can do
// arithmetic on the positions unchecked. A negative start is refused too, since indexOf() would
// count it from the end of the line.
qsizetype find(const QString& line, QChar c, qsizetype from) {
    const qsizetype at = from < 0 ? -1 : line.indexOf(c, from);
    if (at < 0)
        unreadable();
    return at;
}

// The range is half open: the character at `to`, normally the delimiter, is not part of the
// number.
double numberBetween(const QString& line, qsizetype from, qsizetype to) {
    return ReadScriptNumber(line.mid(from, to - from));
}

// The value after the first "=" of a state line.
double valueAfterEquals(const QString& line, qsizetype skip = 1) {
    // With the default skip reading starts right after the "=". In "FONTSIZE = 10" the "=" is at
    // 9, so a skip of 2 steps over the blank and starts at 11.
    return ReadScriptNumber(line.mid(find(line, QLatin1Char('='), 0) + skip));
}

QColor paletteColor(int index) {
    static const std::array<QColor, 16> palette = {
        QColor(0, 0, 0),       QColor(0, 0, 128),   QColor(0, 128, 0),   QColor(0, 128, 128),
        QColor(128, 0, 0),     QColor(128, 0, 128), QColor(128, 128, 0), QColor(192, 192, 192),
        QColor(128, 128, 128), QColor(0, 0, 255),   QColor(0, 255, 0),   QColor(0, 255, 255),
        QColor(255, 0, 0),     QColor(255, 0, 255), QColor(255, 255, 0), QColor(255, 255, 255)};
    // A negative index turns into a huge unsigned one, so at() throws std::out_of_range for it
    // just as for 16 and above.
    return palette.at(static_cast<std::size_t>(index));
}

// The text items of a print line: literals, references into ReplayTexts, a
// comment after an apostrophe.
QString printedText(const QString& line, qsizetype from) {
    // Example: with "B" at index 2 of ReplayTexts, the items "A";[2] 'note give AB: the literal,
    // then the reference, then the comment ends the scan.
    QString text;
    qsizetype i = from;
    while (i < line.size()) {
        const QChar c = line[i];
        if (c == u' ' || c == u';') {
            ++i;
        } else if (c == u'"') {
            qsizetype end = line.indexOf(QLatin1Char('"'), i + 1);
            if (end < 0) // an unclosed literal runs to the end of the line
                end = line.size();
            text += line.mid(i + 1, end - i - 1);
            i = end + 1;
        } else if (c == u'[') {
            const qsizetype end = line.indexOf(QLatin1Char(']'), i + 1);
            // A reference without its closing bracket ends the text here; what was gathered before
            // it is kept.
            if (end < 0)
                break;
            int index = -1;
            // A reference that is not a number leaves the index at -1 and is then treated like one
            // outside the table: left out, or error 9 when failures are to stop the replay.
            guarded([&] { index = vb::CLng(numberBetween(line, i + 1, end)); });
            if (index >= 0 && index < ReplayTexts.size())
                text += ReplayTexts[index];
            else if (StopReplayAtFailure)
                throw VbError(9, QStringLiteral("Subscript out of range"));
            i = end + 1;
        } else if (c == u'\'') {
            // An apostrophe inside a literal never gets here, because the literal's branch jumps
            // past its closing quote.
            break;
        } else {
            ++i; // any other character between items is passed over
        }
    }
    // The recorder writes a double quote inside a text as ScriptQuote, so that it does not close
    // the literal. It is turned back only now, after the items have been split; doing it earlier
    // would cut the text short.
    text.replace(ScriptQuote, QLatin1Char('"'));
    return text;
}

QString picturePath(const QString& recorded) {
    QString path = recorded;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return resolveFileIgnoringCase(path);
}

// The commands that still take effect on a page that is skipped.
const std::array<QLatin1StringView, 9> stateKeywords = {
    QLatin1StringView("FONTNAME"),   QLatin1StringView("FONTSIZE"),
    QLatin1StringView("FONTBOLD"),   QLatin1StringView("FONTUNDERLINE"),
    QLatin1StringView("FORECOLOR"),  QLatin1StringView("DRAWMODE"),
    QLatin1StringView("DRAWSTYLE"),  QLatin1StringView("SCALEMODE"),
    QLatin1StringView("ORIENTATION")};

// A new state command needs an entry in stateKeywords as well as a branch in Replay::perform().
// Without the entry it is not indexed, so pages reached by a jump and the replay without a surface
// would miss it.
bool isStateWord(QByteArrayView word) {
    return std::ranges::any_of(
        stateKeywords, [word](QLatin1StringView keyword) { return IsKeyword(word, keyword); });
}

// Whether the line may be a page break, a state line or the end of the
// document: most lines of a report (its text and rules) start with a letter
// that none of those keywords starts with, so their words need not be found.
bool mayBeIndexed(QByteArrayView line) {
    // Indexed by a byte in lower case (| 0x20), the keywords' first letters.
    static const std::array<bool, 256> firstLetters = [] {
        std::array<bool, 256> letters{};
        const auto add = [&letters](QLatin1StringView keyword) {
            letters[static_cast<unsigned char>(keyword.front().toLatin1() | 0x20)] = true;
        };
        // The table follows stateKeywords by itself, and comes to the letters f, d, s, o, n and e.
        // LPRINT, CPRINT, RPRINT, LINE, PAINTPICTURE and comment lines therefore drop out at their
        // first character.
        std::ranges::for_each(stateKeywords, add);
        add(QLatin1StringView("NEWPAGE"));
        add(QLatin1StringView("ENDDOC"));
        return letters;
    }();
    const auto first = std::find_if(line.begin(), line.end(), [](char c) { return c != ' '; });
    // A line that is empty or all blanks is turned down. A wrong yes costs only a word lookup, but
    // a wrong no would lose a page break or a setting.
    return first != line.end() && firstLetters[static_cast<unsigned char>(*first | 0x20)];
}

// The script and where each of its pages begins, so a replay goes straight
// to its page after performing only the state lines before it.
struct ScriptIndex {
    struct PageStart {
        qsizetype line = 0;       // the page's first line
        qsizetype stateLines = 0; // how many state lines come before it
    };
    ScriptLines lines;
    std::vector<qsizetype> stateLines; // in script order
    // Starts with one entry, so a script without a page break has one page and the size is the
    // number of breaks plus one.
    std::vector<PageStart> pages{{}};  // pages[k]: after k page breaks
    qsizetype end = 0;                 // the first ENDDOC line, or past the last line
    qsizetype longestLine = 0;
};

ScriptIndex indexScript(QByteArray bytes) {
    ScriptIndex index;
    index.lines = ScriptLines(std::move(bytes));
    index.end = index.lines.size();
    for (qsizetype i = 0; i < index.lines.size(); ++i) {
        const QByteArrayView line = index.lines.bytes(i);
        index.longestLine = std::max(index.longestLine, line.size());
        if (!mayBeIndexed(line))
            continue;
        const QByteArrayView word = StoredCommandWord(line, true);
        if (IsKeyword(StoredCommandWord(line, false), QLatin1StringView("NEWPAGE")))
            index.pages.push_back({i + 1, std::ssize(index.stateLines)});
        else if (isStateWord(word))
            index.stateLines.push_back(i);
        // While end still equals the number of lines no ENDDOC has been met, so a later one does
        // not move it.
        if (index.end == index.lines.size() && IsKeyword(word, QLatin1StringView("ENDDOC")))
            index.end = i;
    }
    return index;
}

// Counting the pages and turning them replays the same script again and
// again: it is read and indexed once for as long as its file stays open.
// Every new recording or preview opens a file of its own.
const ScriptIndex& indexed(QFile& file) {
    // One index serves the whole program: indexing another file overwrites it in place, so a
    // reference returned earlier then shows the new script. No other file may be indexed while a
    // Replay is running.
    static ScriptIndex index;
    static const QFile* indexedFile = nullptr;
    if (&file != indexedFile) {
        // readAll() starts at the file's current position, so the file must stand at its beginning
        // when it is indexed.
        index = indexScript(file.readAll());
        indexedFile = &file;
        // The cache is keyed by address, and a new QFile may be given the address of a destroyed
        // one. Without this reset it would be served the old file's script.
        QObject::connect(&file, &QObject::destroyed, [] { indexedFile = nullptr; });
    }
    return index;
}

// Good for a single run(): the position, the page number and the recorded failure are not reset.
// It refers to the shared index and does not own it.
class Replay {
public:
    Replay(Target target, const ScriptIndex& script)
        : target_(target), script_(script), lines_(script.lines), printer_(ThePrinter()),
          surface_(target == Target::Printer  ? static_cast<PrintCanvas*>(&printer_)
                   : target == Target::Screen ? static_cast<PrintCanvas*>(&Page())
                                              : nullptr),
          scale_(target == Target::Screen ? PreviewScale : 1.0) {}

    // False when a failing command ended the replay.
    bool run() {
        // Known from the start, so a FONTSIZE line that comes before any FONTNAME line has a name
        // to set again on the preview page.
        attempt([&] { fontName_ = printer_.fontName(); });
        if (target_ == Target::Printer) {
            // Printed pages are numbered from 1 and ShownPage from 0, hence the different first
            // arguments of skipTo() for the two targets.
            page_ = skipTo(1, FirstPrintPage);
            // ResetPrinter() leaves the range at 1 to 0, which means all pages: 0 is below 1, so
            // the last page becomes TotalPages. With five pages in all, a last page of 9 becomes 5
            // as well.
            if (LastPrintPage > TotalPages || LastPrintPage < FirstPrintPage)
                LastPrintPage = TotalPages;
        } else if (target_ == Target::Screen) {
            PreviewForm().setPageCaption(
                QStringLiteral("Page %1 of %2").arg(ShownPage + 1).arg(TotalPages));
            Page().clear();
            skipTo(0, ShownPage);
        }
        bool going = true;
        if (target_ == Target::Email)
            performSettingsToEnd();
        else
            while (going && !failure_ && next_ < lines_.size())
                going = perform(lines_[next_++], true);
        // When perform() returned false without a failure, pageEnd() has already closed the
        // document, and it must not be closed twice. After a failure attempt() would do nothing,
        // so guarded() makes the call.
        if (target_ == Target::Printer && (going || failure_))
            guarded([&] { printer_.endDoc(); }); // a script cut short still prints
        if (target_ == Target::Screen) {
            Page().finishPainting();
            if (PreviewFormLoaded())
                PreviewForm().refresh();
        }
        if (failure_)
            MsgBox(QStringLiteral("The report could not be shown or printed: ") + *failure_,
                   vbExclamation);
        return !failure_;
    }

private:
    // A step that fails is skipped, or, with StopReplayAtFailure, ends the
    // replay; the first failure is kept to be reported.
    template <class Step> void attempt(Step step) {
        // After the first failure every later attempt does nothing, including the remaining steps
        // of the same line, so one bad command cannot go on to change the printer or the page.
        if (failure_)
            return;
        try {
            step();
        } catch (const std::exception& error) {
            if (StopReplayAtFailure)
                failure_ = QString::fromUtf8(error.what());
        }
    }

    // Goes from page to the wanted page; the state lines before it take
    // effect, so a page looks the same however it is reached. A page past the
    // end leaves the replay at the end of the script.
    int skipTo(int page, int wanted) {
        // With three pages, going from page 1 to page 3 is two breaks and lands on pages[2]. Going
        // to page 5 is four breaks, which the script lacks: all state lines are performed, next_
        // is put past the last line and the page returned is 1 + 3 - 1 = 3.
        const std::vector<ScriptIndex::PageStart>& pages = script_.pages;
        const qsizetype breaks = wanted - page;
        const bool inScript = breaks >= 0 && breaks < std::ssize(pages);
        const qsizetype states =
            inScript ? pages[breaks].stateLines : std::ssize(script_.stateLines);
        for (qsizetype i = 0; i < states; ++i)
            perform(lines_[script_.stateLines[i]], false);
        next_ = inScript ? pages[breaks].line : lines_.size();
        return page + static_cast<int>(inScript ? breaks : std::ssize(pages) - 1);
    }

    // Without a surface only the state lines take effect, up to the end of
    // the document.
    void performSettingsToEnd() {
        // The state lines are in script order, so the first one past the end of the document means
        // that the rest are past it too.
        for (const qsizetype line : script_.stateLines) {
            if (failure_ || line >= script_.end)
                break;
            perform(lines_[line], true);
        }
    }

    // Performs one line; false when the line ends the replay.
    bool perform(const QString& raw, bool drawing) {
        // True means go on with the next line, and is also the answer for blank lines, comments,
        // unknown keywords and commands that failed; run() sees a failure through failure_. Only
        // pageEnd() makes it false.
        const QString line = vb::Trim(raw);
        if (line.isEmpty() || line.startsWith(QLatin1Char('\'')))
            return true;
        const QString keyword = GetCommandWord(line);
        if (keyword == QLatin1String("NEWPAGE") || keyword == QLatin1String("ENDDOC"))
            return !drawing || pageEnd(keyword == QLatin1String("ENDDOC"));
        if (keyword == QLatin1String("FONTNAME"))
            fontNameLine(line);
        else if (keyword == QLatin1String("FONTSIZE"))
            fontSizeLine(line);
        else if (keyword == QLatin1String("FONTBOLD"))
            fontFlagLine(line, &PrintCanvas::setFontBold);
        else if (keyword == QLatin1String("FONTUNDERLINE"))
            fontFlagLine(line, &PrintCanvas::setFontUnderline);
        else if (keyword == QLatin1String("FORECOLOR"))
            onSurface([&](PrintCanvas& s) { s.setForeColor(vb::CLng(valueAfterEquals(line))); });
        else if (keyword == QLatin1String("DRAWMODE"))
            onSurface([&](PrintCanvas& s) { s.setDrawMode(vb::CInt(valueAfterEquals(line))); });
        else if (keyword == QLatin1String("DRAWSTYLE"))
            onSurface([&](PrintCanvas& s) { s.setDrawStyle(vb::CInt(valueAfterEquals(line))); });
        else if (keyword == QLatin1String("SCALEMODE"))
            scaleModeLine(line);
        else if (keyword == QLatin1String("ORIENTATION"))
            orientationLine(line);
        else if (!drawing || !surface_)
            return true;
        else if (keyword == QLatin1String("LPRINT") || keyword == QLatin1String("CPRINT") ||
                 keyword == QLatin1String("RPRINT"))
            attempt([&] { printLine(line, keyword); });
        else if (keyword == QLatin1String("LINE"))
            attempt([&] { lineLine(line); });
        else if (keyword == QLatin1String("PAINTPICTURE"))
            attempt([&] { pictureLine(line); });
        return true;
    }

    // Foreground colour, draw mode and draw style reach only the surface being drawn on. The font,
    // scale mode and orientation lines set the printer whatever the target.
    template <class Step> void onSurface(Step step) {
        if (surface_)
            attempt([&] { step(*surface_); });
    }

    bool pageEnd(bool endOfDocument) {
        if (target_ == Target::Printer) {
            if (endOfDocument) {
                attempt([&] { printer_.endDoc(); });
                return false;
            }
            attempt([&] { printer_.newPage(); });
            // Printing pages 2 to 3, page_ starts at 2. The first break makes it 3 and printing
            // goes on; the second makes it 4, past the last page, and the document is closed.
            ++page_;
            if (LastPrintPage > 0 && page_ > LastPrintPage) {
                attempt([&] { printer_.endDoc(); });
                return false;
            }
            return true;
        }
        // A preview shows one page, so either kind of page end stops the replay; run() then
        // finishes the painting.
        if (target_ == Target::Screen) {
            RestoreNormalPointer();
            LayoutPreviewPage();
            return false;
        }
        return !endOfDocument;
    }

    void fontNameLine(const QString& line) {
        // Reading the name and setting it are separate steps: if the name cannot be read and
        // failures are skipped, the previous one is set again.
        attempt([&] {
            const qsizetype open = find(line, QLatin1Char('"'), 0);
            const qsizetype close = find(line, QLatin1Char('"'), open + 1);
            fontName_ = line.mid(open + 1, close - open - 1);
        });
        attempt([&] { printer_.setFontName(fontName_); });
        if (target_ == Target::Screen)
            attempt([&] { Page().setFontName(fontName_); });
    }

    void fontSizeLine(const QString& line) {
        double size = 0;
        attempt([&] { size = valueAfterEquals(line, 2); });
        attempt([&] { printer_.setFontSize(static_cast<float>(size)); });
        if (target_ == Target::Screen) {
            // Only the preview gets the scaled size; at a scale of 0.5 a size of 10 becomes 5
            // there while the printer keeps 10.
            attempt([&] { Page().setFontSize(static_cast<float>(size * scale_)); });
            attempt([&] { Page().setFontName(fontName_); });
        }
    }

    void fontFlagLine(const QString& line, void (PrintCanvas::*set)(bool)) {
        // The search is case sensitive, and anything other than TRUE in capitals switches the
        // attribute off.
        const bool on = line.contains(QLatin1String("TRUE"));
        attempt([&] { (printer_.*set)(on); });
        if (target_ == Target::Screen)
            attempt([&] { (Page().*set)(on); });
    }

    void scaleModeLine(const QString& line) {
        // The outer attempt covers an unreadable mode, which then reaches neither surface. The
        // inner ones are separate so that, when failures are skipped, a printer refusing the mode
        // does not keep it from the preview page.
        attempt([&] {
            const short mode = vb::CInt(valueAfterEquals(line));
            attempt([&] { printer_.setScaleMode(mode); });
            if (target_ == Target::Screen)
                attempt([&] { Page().setScaleMode(mode); });
        });
    }

    void orientationLine(const QString& line) {
        attempt([&] { printer_.setOrientation(vb::CInt(valueAfterEquals(line))); });
        attempt([&] { SizePreviewPage(); });
    }

    void printLine(const QString& line, const QString& keyword) {
        // In the line LPRINT 100,200, "A" the blank is at 6 and the commas at 10 and 14, giving x
        // 100 and y 200. perform() has trimmed the line, so the first blank is the one after the
        // keyword.
        const qsizetype blank = find(line, QLatin1Char(' '), 0);
        const qsizetype comma1 = find(line, QLatin1Char(','), blank + 1);
        // The second comma may be missing: y then runs to the end of the line and the text is
        // empty.
        const qsizetype comma2 = line.indexOf(QLatin1Char(','), comma1 + 1);
        const double x = numberBetween(line, blank + 1, comma1) * scale_;
        const double y =
            numberBetween(line, comma1 + 1, comma2 < 0 ? line.size() : comma2) * scale_;
        const QString text = ReadPrintText(line);
        // x is the left edge, the centre or the right edge of the text, depending on the keyword.
        // For x 500 and a width of 60 the text starts at 500, 470 or 440. The width is not
        // multiplied by scale_, since the preview's font size is scaled already.
        double left = x;
        if (keyword == QLatin1String("CPRINT"))
            left = x - surface_->textWidth(text) / 2;
        else if (keyword == QLatin1String("RPRINT"))
            left = x - surface_->textWidth(text);
        // Every print line places its text itself: where a text ends is never
        // needed, so it is not measured.
        surface_->drawTextAt(static_cast<float>(left), static_cast<float>(y), text);
    }

    void lineLine(const QString& line) {
        const qsizetype open1 = find(line, QLatin1Char('('), 0);
        const qsizetype comma1 = find(line, QLatin1Char(','), open1 + 1);
        const qsizetype close1 = find(line, QLatin1Char(')'), comma1 + 1);
        const qsizetype open2 = find(line, QLatin1Char('('), close1 + 1);
        const qsizetype comma2 = find(line, QLatin1Char(','), open2 + 1);
        const qsizetype close2 = find(line, QLatin1Char(')'), comma2 + 1);
        double x1 = numberBetween(line, open1 + 1, comma1);
        double y1 = numberBetween(line, comma1 + 1, close1);
        double x2 = numberBetween(line, open2 + 1, comma2);
        double y2 = numberBetween(line, comma2 + 1, close2);
        // With STEP the second point is relative to the first: (100,200)-STEP(50,0) ends at
        // (150,200). The sum is made while both points are in script units; after the scaling of
        // x1 and y1 it would mix units.
        if (line.contains(QLatin1String("STEP"))) {
            x2 += x1;
            y2 += y1;
        }
        x1 *= scale_;
        y1 *= scale_;
        x2 *= scale_;
        y2 *= scale_;

        QString colourField;
        QString boxCode;
        // Both fields after the second point are optional. An ending of ,,B has an empty colour
        // and the box code B; an ending of ,255 has the colour 255 and no box code, so a plain
        // line is drawn.
        const qsizetype colourStart = line.indexOf(QLatin1Char(','), close2 + 1);
        if (colourStart >= 0) {
            const qsizetype colourEnd = line.indexOf(QLatin1Char(','), colourStart + 1);
            colourField =
                line.mid(colourStart + 1, colourEnd < 0 ? -1 : colourEnd - colourStart - 1);
            if (colourEnd >= 0)
                boxCode = vb::Trim(line.mid(colourEnd + 1));
        }
        // An empty colour field means the surface's foreground colour at this point of the replay,
        // so an earlier FORECOLOR line counts.
        const double colour = vb::Trim(colourField).isEmpty()
                                  ? static_cast<double>(surface_->foreColor())
                                  : ReadScriptNumber(colourField);
        if (boxCode.isEmpty()) {
            surface_->drawLine(x1, y1, x2, y2, vb::CLng(colour));
        } else if (boxCode == QLatin1String("B")) {
            surface_->drawBox(x1, y1, x2, y2, vb::CLng(colour));
        } else if (boxCode == QLatin1String("BF")) {
            // For a filled box the colour field is a palette index from 0 to 15, not a colour
            // value as for lines and open boxes. Outside that range the box is left out, or the
            // command fails when failures stop the replay.
            const int index = vb::CLng(colour);
            if (index >= 0 && index <= 15)
                surface_->fillBox(x1, y1, x2, y2, paletteColor(index));
            else if (StopReplayAtFailure)
                throw VbError(vberr::InvalidProcedureCall,
                              QStringLiteral("Invalid procedure call or argument"));
        }
    }

    // In PAINTPICTURE [LOGO.BMP](100)<200,300,150 the picture goes to x 100, y 200 with width 300
    // and height 150. Without sizes the line ends in <200> instead.
    void pictureLine(const QString& line) {
        const qsizetype open = find(line, QLatin1Char('['), 0);
        const qsizetype close = find(line, QLatin1Char(']'), open + 1);
        const qsizetype xOpen = find(line, QLatin1Char('('), close + 1);
        const qsizetype xClose = find(line, QLatin1Char(')'), xOpen + 1);
        const qsizetype yStart = find(line, QLatin1Char('<'), xClose + 1);
        const QString file = line.mid(open + 1, close - open - 1);
        const QImage picture = ReadPicture(picturePath(file));
        if (picture.isNull()) {
            if (StopReplayAtFailure)
                throw VbError(481, QStringLiteral("Invalid picture: ") + file);
            return;
        }
        const double x = numberBetween(line, xOpen + 1, xClose);
        const double y = ReadScriptNumber(line.mid(yStart + 1));
        double width = 0;
        double height = 0;
        qsizetype yEnd = yStart + 1;
        while (yEnd < line.size() && line[yEnd] != u',' && line[yEnd] != u'>')
            ++yEnd;
        // Only a comma after y introduces sizes; a closing > or the end of the line leaves both at
        // 0.
        if (yEnd < line.size() && line[yEnd] == u',') {
            const qsizetype heightComma = line.indexOf(QLatin1Char(','), yEnd + 1);
            width = ReadScriptNumber(line.mid(yEnd + 1));
            if (heightComma >= 0)
                height = ReadScriptNumber(line.mid(heightComma + 1));
        }
        // Both sizes must be positive, or the picture's own size replaces both. With <200,300 the
        // height stays 0, so the given width of 300 is dropped too.
        if (width <= 0 || height <= 0) {
            const QSizeF own = surface_->pictureSize(picture);
            width = own.width();
            height = own.height();
        }
        surface_->paintPicture(picture, x * scale_, y * scale_, width * scale_, height * scale_);
    }

    Target target_;
    const ScriptIndex& script_;
    const ScriptLines& lines_;
    qsizetype next_ = 0;
    // Must stay declared before surface_, whose initialiser uses it; members are initialised in
    // the order of their declaration.
    Printer& printer_;
    // Null when nothing is to be drawn. perform() checks this before it calls the print, line and
    // picture methods, which use the pointer unchecked.
    PrintCanvas* surface_;
    double scale_;
    QString fontName_;
    // Counted from 1 and kept up to date only when printing, where it is compared with
    // LastPrintPage.
    int page_ = 0;
    std::optional<QString> failure_;
};

// The comparison is exact, so a name in small letters also ends up as Email and draws nothing.
Target targetNamed(const QString& target) {
    if (target == QLatin1String("PRINTER"))
        return Target::Printer;
    if (target == QLatin1String("SCREEN"))
        return Target::Screen;
    return Target::Email;
}

} // namespace

// An index outside 0 to 15 throws std::out_of_range from the palette lookup.
long QBColor(int index) {
    return vbFromColor(paletteColor(index));
}

// Only the first two commas, those after x and y, are looked for, so a comma inside the text does
// no harm: LPRINT 100,200, "A, B" gives A, B. With fewer than two commas the result is a null
// string.
QString ReadPrintText(const QString& line) {
    const qsizetype comma1 = line.indexOf(QLatin1Char(','));
    const qsizetype comma2 = comma1 < 0 ? -1 : line.indexOf(QLatin1Char(','), comma1 + 1);
    return comma2 < 0 ? QString() : printedText(line, comma2 + 1);
}

ScriptExtent MeasureScript(QFile& file) {
    const ScriptIndex& index = indexed(file);
    return {std::ssize(index.pages), index.longestLine};
}

bool PlayScript(const QString& target) {
    ShowBusyPointer();
    bool played = true;
    // Whatever is thrown while the script is indexed or replayed stops here, so the pointer is put
    // back to normal. The result stays true in that case, and also when no script is open: false
    // is kept for a replay ended by a failing command.
    guarded([&] {
        if (!ScriptFile || !ScriptFile->seek(0))
            return;
        played = Replay(targetNamed(target), indexed(*ScriptFile)).run();
    });
    RestoreNormalPointer();
    return played;
}
