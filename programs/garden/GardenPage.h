#pragma once

// The plant as a web page: GARDEN.HTML in the program folder.

#include "shared/library/HtmlPage.h"

#include <QString>
#include <QStringList>

#include <vector>

struct GardenPageRequest {
    QString pictureFile; // the main picture; the program folder's defaults are left out
    double pictureWidth = 0;
    double pictureHeight = 0;
    QString plantName;
    QString category;
    QString website;
    QString notes; // plain text, lines ending in CR LF
    std::vector<PageAlbumRow> albumRows;
    bool maximised = false;
};

// The page's lines in the plant page's fixed order; record texts escaped,
// the main picture sized at 0.08 of its shown size in a maximised window and
// 0.1 otherwise in whole numbers (halves to even), the album pictures at 0.1
// and 0.2 as decimals.
QStringList GardenPageLines(const GardenPageRequest& request);

// Writes the lines as GARDEN.HTML of the program folder; its path.
QString WriteGardenPage(const GardenPageRequest& request);
