#pragma once

// The HTML pages the programs write into the program folder and open in the
// web browser: Windows-1252 text with CR LF line ends, record text escaped.

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

// Record text as page text: markup characters escaped, and characters the
// page's code page lacks written as character references.
QString htmlText(const QString& text);

// A picture as a quoted file address for a src attribute; empty when the
// file is missing.
QString htmlPictureReference(const QString& pictureFile);

// The record pages of the record programs share their head, their picture
// lines and their text lines.

// One album picture as the record window shows it, with the size (twips) at
// which its picture was last fitted.
struct PagePicture {
    QString path;
    QString caption;
    short width = 0;
    short height = 0;
};

// One album slot as the window shows it: its file, caption and the size, in
// twips, at which its picture was last fitted.
struct PageAlbumSlot {
    QString file;
    QString caption;
    double width = 0;
    double height = 0;
};
using PageAlbumRow = std::array<PageAlbumSlot, 6>;

// Whether the file is one of the program folder's default pictures, which
// stand for a record without a picture.
bool isDefaultRecordPicture(const QString& pictureFile);

// Twips times the factor as a plain decimal of at most two places, trailing
// zeros dropped.
QString htmlScaledTwips(double twips, double factor);

// An image line: the quoted source at factor times the size (twips), the
// tail closing the tag.
QString htmlImageLine(const QString& source, double width, double height, double factor,
                      const char* tail);

// The record's picture, right-aligned, at 0.1 of its fitted size (0.08 on a
// maximised window), whole numbers with halves to even; empty for the
// program folder's default pictures and for a missing file.
QString htmlRecordPictureLine(const QString& pictureFile, short width, short height,
                              bool maximised);

// The page's title in large bold type.
void appendHtmlPageTitle(QStringList& page, const QString& title);

// A bold heading and the value (escaped) under it; the subheading between
// them is written inside a tag, which a browser does not show.
void appendHtmlHeadedValue(QStringList& page, const QString& heading, const QString& subheading,
                           const QString& value);

// The page's title, the heading over the record's name, the name, and the
// font of the details after it.
void appendHtmlRecordHead(QStringList& page, const QString& title, const QString& nameHeading,
                          const QString& name);

// A label in plain type, ending the bold run, and the line its value opens.
void appendHtmlLabel(QStringList& page, const QString& label);

// A value (escaped) in plain type.
QString htmlValueLine(const QString& value);

// The CATEGORY label and the category under it.
void appendHtmlCategory(QStringList& page, const QString& category);

// The category, with two lines after it, when it is not blank (empty or only
// spaces); a blank category leaves blank lines in its place.
void appendHtmlCategoryOrSpace(QStringList& page, const QString& category);

// A bold heading at the left margin; the lines after it are in plain type.
void appendHtmlSectionHeading(QStringList& page, const QString& heading);

// A section of a record page: the list before it ended, a space, its heading.
void appendHtmlSection(QStringList& page, const QString& heading);

// The heading of the record's other pictures, left open for the album.
void appendHtmlAlbumHeading(QStringList& page);

// A bold heading on a line of its own; the lines after it are in plain type.
void appendHtmlBoldHeading(QStringList& page, const QString& heading);

// A blank line, then a bold heading over a group of the record's details.
void appendHtmlHeadingBlock(QStringList& page, const QString& heading);

// A line per line of the text, ended by CR LF or a bare LF alike (a final
// line break ends the last line and adds none); nothing for an empty text.
void appendHtmlTextLines(QStringList& page, const QString& text);

// The album's pictures whose paths are not blank, in order, each at factor
// times its fitted size (plain decimals, a point in every locale) and
// followed by its caption's lines.
void appendHtmlAlbum(QStringList& page, const std::vector<PagePicture>& album, double factor);

// Writes the lines in Windows-1252, every character the code page lacks as a
// numeric character reference, after a line declaring the code page unless
// the lines declare it themselves, as the program folder's page of that name, replacing
// the previous page whole, and returns its path. When the file cannot be
// written (the old page then kept): VbError 75, the path its source and its
// description the message to show, naming the page and the reason.
QString writeHtmlPage(const QString& name, const QStringList& lines);

// Opens the written page in the web browser; where none can be started, a
// message says where the page is.
void ShowHtmlPage(const QString& path);

// Writes a page with `write` and opens it; where it cannot be written a
// message under the program's title says so instead. Whether it opened.
bool WriteAndShowHtmlPage(const std::function<QString()>& write, const QString& title);
