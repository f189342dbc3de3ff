#pragma once

// The profile as a web page: PROFILE.HTML in the program folder.

#include "shared/library/HtmlPage.h"

#include <QString>
#include <QStringList>

#include <vector>

struct ProfilePageRequest {
    QString pictureFile; // the main picture; the program folder's defaults are left out
    double pictureWidth = 0;
    double pictureHeight = 0;
    QString surname;
    QString otherNames;
    QString category;
    QString notes; // plain text, lines ending in CR LF
    std::vector<PageAlbumRow> albumRows;
    bool maximised = false;
};

// The page's lines: the main picture, the heading "PROFILE" and the sections
// NAME, CATEGORY, NOTES and OTHER PICTURES. Record texts are escaped; a
// picture is sized as shown, times 0.08 in a maximised window and 0.1
// otherwise; a picture whose file is missing is left out.
QStringList ProfilePageLines(const ProfilePageRequest& request);

// Writes the lines as PROFILE.HTML of the program folder; its path.
QString WriteProfilePage(const ProfilePageRequest& request);
