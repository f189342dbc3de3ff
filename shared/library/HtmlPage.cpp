/*
 * Builds pages as lists of lines, then encodes, writes and opens them. The append functions add
 * fragments whose tags often open in one call and close in a later one, so their order is part of
 * the page's layout. Headings and labels go in as given, while values pass through htmlText.
 * writeHtmlPage joins the lines and throws VbError when the file cannot be written;
 * WriteAndShowHtmlPage turns that error into a message or hands the path to the browser.
 */
#include "shared/library/HtmlPage.h"

#include "platform/forms/MessageBox.h"
#include "platform/services/Launcher.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Conversion.h"
#include "platform/vb/Cp1252.h"
#include "platform/vb/LineEnds.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbError.h"
#include "platform/vb/WholeFile.h"
#include "shared/library/SmallRoutines.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

bool inCodePage(QChar c) {
    // A "?" from the lookup means that the code page has no such character. The real "?" lies
    // below 0x80 and is accepted before the lookup, so the two are not confused.
    return c.unicode() < 0x80 || (!c.isSurrogate() && cp1252ByteBeyondAscii(c.unicode()) != '?');
}

// Every character the page's code page lacks as a numeric character
// reference of its code point (one for a character beyond the first plane).
QString withCharacterReferences(const QString& text) {
    // Text that fits the code page whole is returned unchanged.
    if (std::ranges::all_of(text, inCodePage))
        return text;
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inCodePage(c)) {
            out += c;
            continue;
        }
        char32_t code = c.unicode();
        // A surrogate pair is one character and gives one reference: D83D DE00 becomes
        // "&#128512;". The ++i steps over the low half, which would otherwise be written a second
        // time. A half without its partner is written by its own value.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            code = QChar::surrogateToUcs4(c, text[++i]);
        out += QStringLiteral("&#") + QString::number(code) + QLatin1Char(';');
    }
    return out;
}

} // namespace

QString htmlText(const QString& text) {
    // Escaping comes first; the other way round, the "&" of a new reference would itself be
    // escaped and the browser would show the reference as text.
    return withCharacterReferences(text.toHtmlEscaped());
}

QString htmlPictureReference(const QString& pictureFile) {
    // An empty short path stands for a missing file.
    if (ShortPathName(pictureFile).isEmpty())
        return {};
    QString url = QString::fromLatin1(QUrl::fromLocalFile(pictureFile).toEncoded());
    // The address is set in single quotes below, so an apostrophe in a file name would end it
    // early. The "&" is escaped because the address stands in markup.
    url.replace(QLatin1Char('\''), QStringLiteral("%27"));
    url.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    return QLatin1Char('\'') + url + QLatin1Char('\'');
}

bool isDefaultRecordPicture(const QString& pictureFile) {
    return pictureFile == programFile(QStringLiteral("DefaultL.jpg")) ||
           pictureFile == programFile(QStringLiteral("DefaultS.jpg"));
}

QString htmlScaledTwips(double twips, double factor) {
    // The number has two decimals before the zeros are dropped, so the pattern can only reach
    // zeros of the fraction: 12.50 becomes 12.5 and 100.00 becomes 100.
    return QString::number(twips * factor, 'f', 2)
        .remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QString htmlImageLine(const QString& source, double width, double height, double factor,
                      const char* tail) {
    return QStringLiteral("<p><img border='0' src=") + source + QStringLiteral(" width=") +
           htmlScaledTwips(width, factor) + QStringLiteral(" height=") +
           htmlScaledTwips(height, factor) + QLatin1String(tail);
}

QString htmlRecordPictureLine(const QString& pictureFile, short width, short height,
                              bool maximised) {
    if (isDefaultRecordPicture(pictureFile))
        return {};
    const QString source = htmlPictureReference(pictureFile);
    if (source.isEmpty())
        return {};
    const double factor = maximised ? 0.08 : 0.1;
    const auto whole = [&](short twips) {
        // Under the usual rounding mode halves go to the even number: at factor 0.1, 25 twips give
        // 2 and 35 give 4.
        return QString::number(static_cast<int>(std::nearbyint(factor * twips)));
    };
    return QStringLiteral("<p><img border='0' src=") + source + QStringLiteral(" width=") +
           whole(width) + QStringLiteral(" height=") + whole(height) +
           QStringLiteral(" align='right'></i></p>");
}

// Expects an open address and bold run from the caller. It closes both and leaves a new address
// open for the value.
void appendHtmlLabel(QStringList& page, const QString& label) {
    page << QStringLiteral("<span style='font-style: Normal'>") + label +
                QStringLiteral("</span></address>")
         << QStringLiteral("</b>") << QStringLiteral("<address>");
}

QString htmlValueLine(const QString& value) {
    return QStringLiteral("<span style='font-style: normal'>") + htmlText(value) +
           QStringLiteral(" </span>");
}

void appendHtmlPageTitle(QStringList& page, const QString& title) {
    // The bold run opened here is ended by appendHtmlLabel, but the large font stays open, so the
    // text after the title has to set its own size.
    page << QStringLiteral("<address>") << QStringLiteral("<font face=Arial size='6' >")
         << QStringLiteral("<b></address>");
    appendHtmlLabel(page, title);
}

void appendHtmlHeadedValue(QStringList& page, const QString& heading, const QString& subheading,
                           const QString& value) {
    page << QStringLiteral("<address><span style= 'font-style: normal'>")
         << QStringLiteral("<font face='Arial' size='2'>") << QStringLiteral("<b>")
         << heading + QStringLiteral("</b></font></span></address>")
         // The size's quote stays open up to the next tag's, so that a browser
         // shows the subheading's line as part of a tag: the heading once.
         << QStringLiteral(
                "<address><span style='font-style: normal'><font face='Arial' size='2>") +
                subheading + QStringLiteral("</font></b></address>")
         << QStringLiteral("<address>") << QStringLiteral("<font face='Arial' size='2' /b>")
         << QStringLiteral("</b>") << htmlText(value) << QStringLiteral("</font></span></address>");
}

void appendHtmlRecordHead(QStringList& page, const QString& title, const QString& nameHeading,
                          const QString& name) {
    appendHtmlPageTitle(page, title);
    page << QStringLiteral("<address><b>");
    // The record pages have always shown CATEGORY under the name's heading.
    appendHtmlHeadedValue(page, nameHeading, QStringLiteral("CATEGORY"), name);
    // The small font is left open here and carries over to the details appended next.
    page << QStringLiteral("<b></address>") << QStringLiteral("<font face=Arial size='2' >");
}

void appendHtmlCategory(QStringList& page, const QString& category) {
    page << QStringLiteral("<p>");
    appendHtmlLabel(page, QStringLiteral("CATEGORY"));
    page << htmlValueLine(category);
}

void appendHtmlCategoryOrSpace(QStringList& page, const QString& category) {
    // The blank case returns early with three lines of its own, so no CATEGORY label appears
    // without a value under it.
    if (vb::Trim(category).isEmpty()) {
        page << QStringLiteral("<address>") << QStringLiteral("&nbsp;</address>")
             << QStringLiteral("&nbsp;</address>");
        return;
    }
    appendHtmlCategory(page, category);
    page << QStringLiteral("<address>") << QStringLiteral("<address>");
}

namespace {

// Leaves its address and span open: appendHtmlSectionHeading closes them, while
// appendHtmlAlbumHeading leaves that to what follows.
QString htmlSectionHeadingLine(const QString& heading) {
    return QStringLiteral("<address align='left'><span style='font-style: normal'><b>") + heading +
           QStringLiteral("</b>");
}

} // namespace

void appendHtmlSectionHeading(QStringList& page, const QString& heading) {
    page << htmlSectionHeadingLine(heading) << QStringLiteral("</span> </address>")
         << QStringLiteral("</b>");
}

void appendHtmlSection(QStringList& page, const QString& heading) {
    page << QStringLiteral("&nbsp;</ul>");
    appendHtmlSectionHeading(page, heading);
}

void appendHtmlAlbumHeading(QStringList& page) {
    page << QStringLiteral("&nbsp;</ul>")
         << htmlSectionHeadingLine(QStringLiteral("OTHER PICTURES"));
}

void appendHtmlBoldHeading(QStringList& page, const QString& heading) {
    // The first closing address tag ends one that the caller opened; the address opened after it
    // holds the lines that follow the heading.
    page << QStringLiteral("<b>") + heading + QStringLiteral("</b></address> <address>")
         << QStringLiteral("</b>");
}

void appendHtmlHeadingBlock(QStringList& page, const QString& heading) {
    page << QStringLiteral("<address>") << QStringLiteral("&nbsp;</address>");
    appendHtmlBoldHeading(page, heading);
}

namespace {

// A line per piece; a final empty piece (after a final line break) adds none.
void appendHtmlPieces(QStringList& page, QStringList pieces) {
    // Only one empty piece is dropped, so a text ending in two line breaks keeps one blank line.
    // The list is taken by value because it is shortened here.
    if (!pieces.isEmpty() && pieces.last().isEmpty())
        pieces.removeLast();
    for (const QString& piece : pieces)
        page << QStringLiteral("<span style='font-style: normal'>") + htmlText(piece) +
                    QStringLiteral("</address> <address>");
}

} // namespace

void appendHtmlTextLines(QStringList& page, const QString& text) {
    appendHtmlPieces(page, vb::SplitStoredLines(text));
}

void appendHtmlAlbum(QStringList& page, const std::vector<PagePicture>& album, double factor) {
    for (const PagePicture& picture : album) {
        // An album slot without a picture is passed over together with its caption.
        if (vb::Trim(picture.path).isEmpty())
            continue;
        page << QStringLiteral("<p><img border='0' src=") + htmlPictureReference(picture.path) +
                    QStringLiteral(" width=") + vb::CStr(factor * picture.width) +
                    QStringLiteral(" height=") + vb::CStr(factor * picture.height) +
                    QStringLiteral(" align='center'></ADDRESS>");
        appendHtmlTextLines(page, picture.caption);
    }
}

void ShowHtmlPage(const QString& path) {
    // A failed start is reported here and not returned, so callers cannot tell it from success.
    if (!LauncherSeam::get().openUrl(QUrl::fromLocalFile(path)))
        MsgBox(QStringLiteral("No web browser could be started to show the page. It was "
                              "written to:\r\n") +
                   QDir::toNativeSeparators(path),
               vbInformation);
}

bool WriteAndShowHtmlPage(const std::function<QString()>& write, const QString& title) {
    QString path;
    try {
        // The callback both builds and writes the page, so a VbError from either step ends in the
        // message; other exceptions pass through. True means that the page was written, even if no
        // browser could be started for it.
        path = write();
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation, title);
        return false;
    }
    ShowHtmlPage(path);
    return true;
}

QString writeHtmlPage(const QString& name, const QStringList& lines) {
    const QString path = programFile(name);
    // The page says its code page first, so a browser never reads an accented
    // name as another encoding; a page whose head says it already keeps its one line.
    static const QRegularExpression declaration(
        QStringLiteral("<meta http-equiv=[\"']Content-Type"),
        QRegularExpression::CaseInsensitiveOption);
    // Every line is searched, in any letter case and with either kind of quote, so a declaration
    // need not be on the first line.
    const bool declared = !lines.filter(declaration).isEmpty();
    QString text = declared
                       ? QString()
                       : QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; "
                                        "charset=windows-1252\">\r\n");
    // A value's own line breaks end their lines like every other line.
    text += lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    // CR LF is first brought down to LF so that the next step meets one kind of line end;
    // replacing LF directly would turn CR LF into CR CR LF.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    // The references are made again over the whole page to catch headings and other text that did
    // not go through htmlText. Those already made are plain ASCII and stay as they are. This must
    // precede the encoding, which has no byte for such characters.
    if (const auto failure = WriteWholeFile(path, toCp1252(withCharacterReferences(text))))
        throw VbError(
            75, failure->message(QStringLiteral("The page could not be written: %1\r\n%2")), path);
    return path;
}
