#pragma once

// The picture list of the record on the card: its main picture and the
// pictures of its album.

#include <QString>

#include <vector>

struct CardListPicture {
    QString file;
    QString caption; // a blank, the album caption and a blank; or empty
    bool operator==(const CardListPicture&) const = default;
};

// The module's album code for a category: the contact lists share the
// contacts' album; empty for a category without an album.
QString CardAlbumCategory(const QString& category);

// The main picture first when its file exists, then the album's pictures
// whose files exist, in the numeric order of their sort numbers (slot order
// for equal numbers). Raises the error of an album file that cannot be read.
std::vector<CardListPicture> CardPictureList(const QString& category, int recordId,
                                             const QString& mainPicture);
