/*
 * Builds the vehicle's web page as a list of HTML lines, then hands that list to the shared writer
 * under a fixed file name.
 */
#include "programs/vehicle/VehiclePage.h"

QStringList VehiclePageLines(const VehiclePageRequest& request) {
    QStringList page;
    // An empty line means there is no picture to show, so nothing is added.
    if (const QString picture = htmlRecordPictureLine(request.pictureFile, request.mainPictureWidth,
                                                      request.mainPictureHeight, request.maximised);
        !picture.isEmpty())
        page << picture;
    appendHtmlRecordHead(page, QStringLiteral("VEHICLE"), QStringLiteral("MAKE/MODEL"),
                         request.make + u' ' + request.model);
    appendHtmlCategory(page, request.category);
    appendHtmlSection(page, QStringLiteral("NOTES"));
    appendHtmlTextLines(page, request.notes);
    // Both closing tags follow the notes, so the album stands outside the address blocks.
    page << QStringLiteral("</address>") << QStringLiteral("</address>");
    appendHtmlAlbumHeading(page);
    appendHtmlAlbum(page, request.album, 0.1);
    page << QStringLiteral("<p>");
    return page;
}

QString WriteVehiclePage(const VehiclePageRequest& request) {
    return writeHtmlPage(QStringLiteral("VEHICLE.HTML"), VehiclePageLines(request));
}
