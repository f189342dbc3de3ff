#include "programs/profile/ProfilePage.h"

#include "platform/services/ProgramFolder.h"
#include "shared/library/HtmlPage.h"

#include <QRegularExpression>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString size(double twips, double factor) {
    return QString::number(twips * factor, 'f', 2)
        .remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

void addSection(QStringList& lines, const char* title) {
    lines << QStringLiteral("<address>&nbsp;</address>")
          << QStringLiteral("<address><font face='Arial' size='2'><b>") + QLatin1String(title) +
                 QStringLiteral("</b></font></address>");
}

// A text line by line: each piece between CR LF pairs is one line; a text
// ending in a pair gives no line for the empty rest.
void addTextLines(QStringList& lines, const QString& text) {
    QStringList pieces = text.split(kCrLf);
    if (!pieces.isEmpty() && pieces.last().isEmpty())
        pieces.removeLast();
    for (const QString& piece : pieces)
        lines << QStringLiteral("<span style='font-style: normal'>") + htmlText(piece) +
                     QStringLiteral("</address> <address>");
}

bool isDefaultPicture(const QString& file) {
    return file == programFile(QStringLiteral("DefaultL.jpg")) ||
           file == programFile(QStringLiteral("DefaultS.jpg"));
}

} // namespace

QStringList ProfilePageLines(const ProfilePageRequest& request) {
    const double factor = request.maximised ? 0.08 : 0.1;
    QStringList lines;
    const QString picture = isDefaultPicture(request.pictureFile)
                                ? QString()
                                : htmlPictureReference(request.pictureFile);
    if (!picture.isEmpty())
        lines << QStringLiteral("<p><img border='0' src=") + picture + QStringLiteral(" width=") +
                     size(request.pictureWidth, factor) + QStringLiteral(" height=") +
                     size(request.pictureHeight, factor) + QStringLiteral(" align='right'></p>");
    lines << QStringLiteral("<address>") << QStringLiteral("<font face=Arial size='6' >")
          << QStringLiteral("<b>PROFILE</b></font></address>");
    addSection(lines, "NAME");
    addTextLines(lines, QString(request.otherNames + u' ' + request.surname).trimmed());
    addSection(lines, "CATEGORY");
    addTextLines(lines, request.category);
    addSection(lines, "NOTES");
    addTextLines(lines, request.notes);
    addSection(lines, "OTHER PICTURES");
    for (const auto& row : request.albumRows)
        for (const ProfilePageSlot& slot : row) {
            if (slot.file.trimmed().isEmpty())
                continue;
            const QString source = htmlPictureReference(slot.file);
            if (!source.isEmpty())
                lines << QStringLiteral("<p><img border='0' src=") + source +
                             QStringLiteral(" width=") + size(slot.width, factor) +
                             QStringLiteral(" height=") + size(slot.height, factor) +
                             QStringLiteral(" align='center'></ADDRESS>");
            addTextLines(lines, slot.caption);
        }
    lines << QStringLiteral("<p>");
    return lines;
}

QString WriteProfilePage(const ProfilePageRequest& request) {
    return writeHtmlPage(QStringLiteral("PROFILE.HTML"), ProfilePageLines(request));
}
