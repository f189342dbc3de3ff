#pragma once

// The contact as a web page: CONTACT.HTML in the program folder, a run of
// address, font and span fragments that browsers render leniently, built from
// what the main window's boxes show. Every value is escaped; none becomes a
// link.

#include "shared/library/HtmlPage.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

struct ContactPageRequest {
    // The text the window shows for a field of the contact ("HomeAddressStreet",
    // "DOB2", "NOTES" as plain text ...).
    std::function<QString(const QString& field)> value;
    bool isPrivate = true;
    // The contact's picture and the size it was last fitted at, in twips.
    QString pictureFile;
    short mainPicWidth = 0;
    short mainPicHeight = 0;
    // The album's pictures, row by row as the window shows them.
    std::vector<PagePicture> album;
    // The window's state: the pictures are drawn smaller on a large window.
    bool maximised = false;
    bool minimised = false;
};

QStringList ContactPageLines(const ContactPageRequest& request);

// Writes the page, replacing the previous one, and returns its path;
// VbError 75 with the path as its source when it cannot be written.
QString WriteContactPage(const ContactPageRequest& request);
