#pragma once

// The recipes' thumbnails: a small bitmap of each recipe's picture in the
// program folder's Thumbnails/Recipes, its path kept in the recipe's
// THUMBNAIL, made afresh when the recipe menu opens.

#include <QImage>
#include <QSize>
#include <QString>

// The thumbnail's size: the longer side 100 pixels, the other in proportion,
// rounded (a half to the even number).
QSize ThumbnailSize(const QSize& picture);

// The thumbnail file of a recipe's picture: "T" + the recipe's ID + "_" +
// the picture's file name up to its last dot + "bmp" in the thumbnail
// folder. Each recipe has its own, whatever folder its picture is in.
QString getTargetFileName(int recipeId, const QString& picturePath);

// The picture decoded at the thumbnail's size in one pass. VbError 5
// "Cannot load file" when the file cannot be read as a picture.
QImage LoadThumbnail(const QString& picturePath);

// Makes the thumbnail of every recipe whose picture file exists, and writes
// the paths into the recipes database in one transaction. A picture that
// cannot be decoded keeps its row's THUMBNAIL; a thumbnail of the row's own
// name that is newer than its picture is kept. VbError when the database
// cannot be read or written (nothing written).
void MakeRecipeThumbnails(const QString& databasePath);
