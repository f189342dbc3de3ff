#pragma once

// The record of a catalogue window as a web page (Book.HTML, Movie.HTML,
// Music.HTML in the program folder) and the window's web button. Any of the
// three windows calls them with what it shows, unsaved edits included.

#include <QString>
#include <QStringList>

enum class CatalogueKind { Books, Movies, Music };

struct CataloguePageRequest {
    CatalogueKind kind = CatalogueKind::Books;
    // The record's picture (SelectedFilePath) and the size it was last
    // fitted at (FittedPictureWidth, FittedPictureHeight), in twips.
    QString pictureFile;
    double pictureWidth = 0;
    double pictureHeight = 0;
    QString title;          // txtTitle
    QString category;       // cboCategory
    QString classification; // movies: cboClassification
    QString firstList;      // books txtAuthor, movies txtStarring, music txtArtist
    QString secondList;     // books txtPublisher, movies txtProducer, music txtDistributor
    QString director;       // movies: txtDirector
    QStringList tracks;     // music: the record's tracks in the table's order
    QString comments;       // the plain text of txtComments
};

// The page's lines, every value escaped.
QStringList CataloguePageLines(const CataloguePageRequest& request);

// The TRACK texts of the music record's rows of Tracks, in the table's
// order; throws VbError when they cannot be read.
QStringList CatalogueTrackTexts(const QString& musicDatabasePath, int recordId);

// Writes the page, replacing the previous one, and opens it in the web
// browser; a page that cannot be written is told in a message under the
// window's title.
void ShowCataloguePage(const CataloguePageRequest& request, const QString& windowTitle);

// Opens the program's fixed web page: the maker's site for books and music,
// its films page for movies. A browser that cannot be started is passed over.
void OpenCatalogueWebPage(CatalogueKind kind);
