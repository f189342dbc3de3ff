/*
 * Turns a ProfilePageRequest into the lines of an HTML page and hands them to writeHtmlPage.
 * ProfilePageLines does the composing without writing a file; WriteProfilePage adds the file name,
 * which is the same for every profile.
 */
#include "programs/profile/ProfilePage.h"

#include "shared/library/HtmlPage.h"

namespace {

// The title goes in unescaped, so it must stay plain text like the literals passed below.
void addSection(QStringList& lines, const char* title) {
    lines << QStringLiteral("<address>&nbsp;</address>")
          << QStringLiteral("<address><font face='Arial' size='2'><b>") + QLatin1String(title) +
                 QStringLiteral("</b></font></address>");
}

} // namespace

QStringList ProfilePageLines(const ProfilePageRequest& request) {
    const double factor = request.maximised ? 0.08 : 0.1;
    QStringList lines;
    const QString picture = isDefaultRecordPicture(request.pictureFile)
                                ? QString()
                                : htmlPictureReference(request.pictureFile);
    if (!picture.isEmpty())
        lines << htmlImageLine(picture, request.pictureWidth, request.pictureHeight, factor,
                               " align='right'></p>");
    lines << QStringLiteral("<address>") << QStringLiteral("<font face=Arial size='6' >")
          << QStringLiteral("<b>PROFILE</b></font></address>");
    addSection(lines, "NAME");
    // Trimming drops the joining space when one of the names is empty, so " Smith" becomes
    // "Smith".
    appendHtmlTextLines(lines, QString(request.otherNames + u' ' + request.surname).trimmed());
    addSection(lines, "CATEGORY");
    appendHtmlTextLines(lines, request.category);
    addSection(lines, "NOTES");
    appendHtmlTextLines(lines, request.notes);
    addSection(lines, "OTHER PICTURES");
    for (const auto& row : request.albumRows)
        for (const PageAlbumSlot& slot : row) {
            // A slot without a file is skipped together with its caption. A slot whose file yields
            // no reference loses only the picture, and its caption is still written.
            if (slot.file.trimmed().isEmpty())
                continue;
            const QString source = htmlPictureReference(slot.file);
            if (!source.isEmpty())
                lines << htmlImageLine(source, slot.width, slot.height, factor,
                                       " align='center'></ADDRESS>");
            appendHtmlTextLines(lines, slot.caption);
        }
    lines << QStringLiteral("<p>");
    return lines;
}

QString WriteProfilePage(const ProfilePageRequest& request) {
    return writeHtmlPage(QStringLiteral("PROFILE.HTML"), ProfilePageLines(request));
}
