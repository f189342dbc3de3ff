#include "programs/vehicle/VehiclePage.h"

QStringList VehiclePageLines(const VehiclePageRequest& request) {
    QStringList page;
    if (const QString picture = htmlRecordPictureLine(request.pictureFile, request.mainPictureWidth,
                                                      request.mainPictureHeight, request.maximised);
        !picture.isEmpty())
        page << picture;
    appendHtmlRecordHead(page, QStringLiteral("VEHICLE"), QStringLiteral("MAKE/MODEL"),
                         request.make + u' ' + request.model);
    page << QStringLiteral("<p>")
         << QStringLiteral("<span style='font-style: Normal'>CATEGORY</span></address>")
         << QStringLiteral("</b>") << QStringLiteral("<address>")
         << QStringLiteral("<span style='font-style: normal'>") + htmlText(request.category) +
                QStringLiteral(" </span>")
         << QStringLiteral("&nbsp;</ul>")
         << QStringLiteral("<address align='left'><span style='font-style: normal'><b>NOTES</b>")
         << QStringLiteral("</span> </address>") << QStringLiteral("</b>");
    appendHtmlTextLines(page, request.notes);
    page << QStringLiteral("</address>") << QStringLiteral("</address>")
         << QStringLiteral("&nbsp;</ul>")
         << QStringLiteral(
                "<address align='left'><span style='font-style: normal'><b>OTHER PICTURES</b>");
    appendHtmlAlbum(page, request.album, 0.1);
    page << QStringLiteral("<p>");
    return page;
}

QString WriteVehiclePage(const VehiclePageRequest& request) {
    return writeHtmlPage(QStringLiteral("VEHICLE.HTML"), VehiclePageLines(request));
}
