/*
 * Builds the HTML page for one plant as a list of lines and writes it to a file. The order of the
 * lines is the order on the page: picture, name, category, website, notes, then the album. Empty
 * parts are mostly left out, tested on trimmed text but written untrimmed.
 */
#include "programs/garden/GardenPage.h"

#include "shared/library/HtmlPage.h"

QStringList GardenPageLines(const GardenPageRequest& r) {
    const double albumFactor = r.maximised ? 0.1 : 0.2;
    QStringList lines;
    if (const QString picture =
            htmlRecordPictureLine(r.pictureFile, static_cast<short>(r.pictureWidth),
                                  static_cast<short>(r.pictureHeight), r.maximised);
        !picture.isEmpty())
        lines << picture;
    appendHtmlRecordHead(lines, QStringLiteral("GARDEN"), QStringLiteral("NAME"), r.plantName);
    appendHtmlCategoryOrSpace(lines, r.category);
    appendHtmlHeadingBlock(lines, QStringLiteral("OTHER"));
    // Without a website the line is dropped, but the OTHER heading above it stays.
    if (!r.website.trimmed().isEmpty())
        lines << QStringLiteral("WEB PAGE  :") + htmlText(r.website) + QStringLiteral("<address>");
    lines << QStringLiteral("<address>");
    if (!r.notes.trimmed().isEmpty()) {
        appendHtmlSection(lines, QStringLiteral("NOTES"));
        appendHtmlTextLines(lines, r.notes);
    }
    for (int i = 0; i < 4; ++i)
        lines << QStringLiteral("</address>");
    appendHtmlAlbumHeading(lines);
    for (const auto& row : r.albumRows)
        for (const PageAlbumSlot& slot : row) {
            // Skips the caption too, so a caption without a picture file does not reach the page.
            if (slot.file.trimmed().isEmpty())
                continue;
            // Written for a missing file too, with an empty source.
            lines << htmlImageLine(htmlPictureReference(slot.file), slot.width, slot.height,
                                   albumFactor, " align='center'></ADDRESS>");
            appendHtmlTextLines(lines, slot.caption);
        }
    lines << QStringLiteral("<p>");
    return lines;
}

// The file name is fixed, so the page of the next plant goes out under the same name.
QString WriteGardenPage(const GardenPageRequest& request) {
    return writeHtmlPage(QStringLiteral("GARDEN.HTML"), GardenPageLines(request));
}
