#pragma once

// The vehicle as a web page: VEHICLE.HTML in the program folder, its picture,
// make and model, category, notes and album, built from what the window
// shows. Every value is escaped; none becomes a link.

#include "shared/library/HtmlPage.h"

#include <QString>
#include <QStringList>

#include <vector>

struct VehiclePageRequest {
    QString make;
    QString model;
    QString category;
    QString notes; // plain text
    // The vehicle's picture and the size it was last fitted at, in twips.
    QString pictureFile;
    short mainPictureWidth = 0;
    short mainPictureHeight = 0;
    bool maximised = false; // the picture is drawn smaller
    // The album's pictures, row by row as the window shows them.
    std::vector<PagePicture> album;
};

QStringList VehiclePageLines(const VehiclePageRequest& request);

// Writes the page, replacing the previous one, and returns its path;
// VbError 75 with the path as its source when it cannot be written.
QString WriteVehiclePage(const VehiclePageRequest& request);
