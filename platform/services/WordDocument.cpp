/*
 * Edits an RTF template as raw bytes and writes it out with new page sizes and pictures.
 * fromTemplate loads the text into rtf_; bookmark and cell edits search that text afresh on each
 * call and splice escaped text into it. Pictures wait outside it, a Shape and its PNG bytes at the
 * same index, until toRtf inserts them into a copy.
 */
#include "platform/services/WordDocument.h"

#include "platform/services/PictureFile.h"
#include "platform/vb/VbError.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

namespace {

// RTF measures in twips, 20 to a point: the default margin of 72 points becomes 1440, the page
// width of 612 becomes 12240.
int twipsOf(double points) {
    return int(std::lround(points * 20));
}

// Where the bookmark's text lies: from the end of its start group to the
// start of its end group.
bool findBookmark(const QByteArray& rtf, const QString& name, qsizetype& from, qsizetype& to) {
    const QByteArray start = "{\\*\\bkmkstart " + name.toLatin1() + "}";
    const QByteArray end = "{\\*\\bkmkend " + name.toLatin1() + "}";
    const qsizetype s = rtf.indexOf(start);
    if (s < 0)
        return false;
    const qsizetype e = rtf.indexOf(end, s + start.size());
    if (e < 0)
        return false;
    from = s + start.size();
    to = e;
    return true;
}

// A control word ends at the first character that is no letter, and a
// numeric parameter belongs to it.
bool isControlWordAt(const QByteArray& rtf, qsizetype at, const QByteArray& word) {
    if (!rtf.mid(at).startsWith(word))
        return false;
    // Without this test \cell would also match the start of \cellx, and the columns would be
    // miscounted.
    const qsizetype next = at + word.size();
    return next >= rtf.size() || !std::isalpha(static_cast<unsigned char>(rtf[next]));
}

// The offsets of every control word \word in the text, escaped backslashes
// skipped.
std::vector<qsizetype> controlWords(const QByteArray& rtf, const QByteArray& word) {
    std::vector<qsizetype> found;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf[i] != '\\')
            continue;
        if (isControlWordAt(rtf, i, word))
            found.push_back(i);
        else
            ++i; // an escaped character or another word's backslash
    }
    return found;
}

// The offset of the cell's closing \cell: rows end with \row, and rows
// whose ends are only blanks apart form one table.
std::optional<qsizetype> cellEnd(const QByteArray& rtf, int table, int row, int column) {
    const std::vector<qsizetype> rowEnds = controlWords(rtf, "\\row");
    const std::vector<qsizetype> cellEnds = controlWords(rtf, "\\cell");
    const std::vector<qsizetype> rowStarts = controlWords(rtf, "\\trowd");
    int tableNumber = 0, rowNumber = 0;
    qsizetype previousRowEnd = -1;
    for (std::size_t r = 0; r < rowEnds.size(); ++r) {
        // The row's start: the last \trowd before its end.
        qsizetype start = -1;
        // The first \trowd after the previous row's end is kept, so a row that repeats its \trowd
        // still has all its cells counted.
        for (qsizetype s : rowStarts)
            if (s < rowEnds[r] && s > previousRowEnd)
                start = start < 0 ? s : start;
        if (start < 0)
            return std::nullopt;
        // The 4 is the length of \row. Anything but blanks before the next \trowd opens a new
        // table at row 1: three rows with a paragraph between the second and third are (1,1),
        // (1,2) and (2,1).
        const bool continues =
            previousRowEnd >= 0 &&
            rtf.mid(previousRowEnd + 4, start - previousRowEnd - 4).trimmed().isEmpty();
        if (continues) {
            ++rowNumber;
        } else {
            ++tableNumber;
            rowNumber = 1;
        }
        if (tableNumber == table && rowNumber == row) {
            int c = 0;
            // The count stands last in the condition so that it rises only for cells inside this
            // row.
            for (qsizetype e : cellEnds)
                if (e > start && e < rowEnds[r] && ++c == column)
                    return e;
            return std::nullopt;
        }
        previousRowEnd = rowEnds[r];
    }
    return std::nullopt;
}

// Each full line holds 64 bytes as 128 digits; 100 bytes give lines of 128 and 72.
QByteArray hexOf(const QByteArray& bytes) {
    QByteArray hex = bytes.toHex();
    QByteArray lines;
    for (qsizetype i = 0; i < hex.size(); i += 128)
        lines += hex.mid(i, 128) + "\n";
    return lines;
}

} // namespace

WordDocument WordDocument::fromTemplate(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw VbError(53, QStringLiteral("File not found"));
    WordDocument document;
    document.rtf_ = file.readAll();
    if (!document.rtf_.startsWith("{\\rtf1") || !document.rtf_.trimmed().endsWith('}'))
        throw VbError(5, QStringLiteral("Invalid procedure call or argument"));
    return document;
}

// The size starts at three quarters of a point per pixel, so 400 pixels give 300 points. The
// reference holds only until the next AddPicture, which may move the elements of Shapes.
WordDocument::Shape& WordDocument::AddPicture(const QString& file) {
    // Embedded as PNG, whatever the file's own format.
    const QImage image = ReadPicture(file);
    if (image.isNull())
        throw VbError(53, QStringLiteral("File not found"));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // toRtf finds these bytes by the Shape's index, so Shapes and pictures_ must keep the same
    // length and order.
    pictures_.push_back(png);
    Shape shape;
    shape.file = file;
    shape.Width = image.width() * 0.75;
    shape.Height = image.height() * 0.75;
    Shapes.push_back(shape);
    return Shapes.back();
}

void WordDocument::setBookmarkText(const QString& name, const QString& text) {
    qsizetype from = 0, to = 0;
    if (!findBookmark(rtf_, name, from, to))
        throw VbError(5941,
                      QStringLiteral("The requested member of the collection does not exist."));
    // Both markers stay, so the bookmark can be set again; formatting between them goes with the
    // old text.
    rtf_.replace(from, to - from, escapeText(text));
}

void WordDocument::cellInsertAfter(int table, int row, int column, const QString& text) {
    const std::optional<qsizetype> end = cellEnd(rtf_, table, row, column);
    if (!end)
        throw VbError(5941,
                      QStringLiteral("The requested member of the collection does not exist."));
    // Text right after a control word would be read as part of it.
    const qsizetype word = rtf_.lastIndexOf('\\', *end - 1);
    // In \intbl\cell this is "intbl", so a space goes in first: \intbl Text\cell. In \intbl
    // Old\cell it is "intbl Old", whose space has already ended the word, so none is added.
    const QByteArray before = word < 0 ? QByteArray() : rtf_.mid(word + 1, *end - word - 1);
    const bool afterWord =
        !before.isEmpty() && std::all_of(before.begin(), before.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '-';
        });
    rtf_.insert(*end, (afterWord ? QByteArray(" ") : QByteArray()) + escapeText(text));
}

// Control characters other than tab and line breaks are dropped. The space after \line and \tab
// ends the control word and is not shown as text.
QByteArray WordDocument::escapeText(const QString& text) {
    QByteArray out;
    QString lines = text;
    // CR LF is replaced first, or it would give two line breaks.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    for (const QChar c : lines) {
        const char16_t u = c.unicode();
        if (u == '\n')
            out += "\\line ";
        else if (u == '\\' || u == '{' || u == '}')
            out += '\\' + QByteArray(1, char(u));
        else if (u >= 0x20 && u < 0x7F)
            out += char(u);
        else if (u == '\t')
            out += "\\tab ";
        else if (u >= 0x20)
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
    }
    return out;
}

QByteArray WordDocument::toRtf() const {
    // The page set-up replaces the template's own.
    QByteArray body = rtf_;
    static const QRegularExpression pageWords(
        QStringLiteral(R"(\\(paperw|paperh|margl|margr|margt|margb)-?\d+ ?)"));
    body = QString::fromLatin1(body).remove(pageWords).toLatin1();
    QByteArray page = "\\paperw" + QByteArray::number(twipsOf(PageSetup.PageWidth)) + "\\paperh" +
                      QByteArray::number(twipsOf(PageSetup.PageHeight)) + "\\margl" +
                      QByteArray::number(twipsOf(PageSetup.leftMargin)) + "\\margr" +
                      QByteArray::number(twipsOf(PageSetup.rightMargin)) + "\\margt" +
                      QByteArray::number(twipsOf(PageSetup.topMargin)) + "\\margb" +
                      QByteArray::number(twipsOf(PageSetup.bottomMargin)) + "\n";
    // A picture of 300 by 200 points with Top 10 gets left 0, top 200, right 6000 and bottom 4200
    // in twips. wrapType 0 is written as 2, other values as they are. Wrap distances are twips
    // times 635, so 9 points give 114300.
    for (std::size_t i = 0; i < Shapes.size(); ++i) {
        const Shape& s = Shapes[i];
        const int left = 0, top = twipsOf(s.Top);
        page +=
            "{\\shp{\\*\\shpinst\\shpleft" + QByteArray::number(left) + "\\shptop" +
            QByteArray::number(top) + "\\shpright" + QByteArray::number(left + twipsOf(s.Width)) +
            "\\shpbottom" + QByteArray::number(top + twipsOf(s.Height)) + "\\shpwr" +
            QByteArray::number(s.wrapType == 0 ? 2 : s.wrapType) + "\\shpwrk" +
            QByteArray::number(s.side) + "\\shpbxcolumn\\shpbypara" +
            "{\\sp{\\sn dyWrapDistTop}{\\sv " + QByteArray::number(twipsOf(s.distanceTop) * 635) +
            "}}{\\sp{\\sn dxWrapDistLeft}{\\sv " +
            QByteArray::number(twipsOf(s.distanceLeft) * 635) +
            "}}{\\sp{\\sn dxWrapDistRight}{\\sv " +
            QByteArray::number(twipsOf(s.distanceRight) * 635) +
            "}}{\\sp{\\sn pib}{\\sv {\\pict\\pngblip\\picwgoal" +
            QByteArray::number(twipsOf(s.Width)) + "\\pichgoal" +
            QByteArray::number(twipsOf(s.Height)) + "\n" + hexOf(pictures_[i]) + "}}}}}\n";
    }
    // After the header groups: before the first paragraph of the body.
    qsizetype at = body.indexOf("\\pard");
    // With no \pard the page goes before the document's closing brace; fromTemplate accepts only
    // text that ends in one.
    if (at < 0)
        at = body.lastIndexOf('}');
    body.insert(at, page);
    return body;
}
