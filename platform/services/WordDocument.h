#pragma once

// The word processor as the programs drive it: a new document made from an
// RTF template of ours, whose members are reached by name (page set-up,
// picture shapes, bookmarks, table cells), written out as RTF for the
// desktop's word processor to open. Record texts always go in as escaped RTF
// text, so no brace or backslash of theirs can change the document.

#include <QByteArray>
#include <QString>

#include <vector>

class WordDocument {
public:
    // The template's document. VbError 53 when the file is missing or
    // unreadable, 5 when it is no RTF document.
    static WordDocument fromTemplate(const QString& path);

    // Sizes in points.
    struct PageSetupValues {
        double leftMargin = 72, rightMargin = 72, topMargin = 72, bottomMargin = 72;
        double PageWidth = 612, PageHeight = 792;
    };
    PageSetupValues PageSetup;

    // A picture placed on the page, the text wrapped around it.
    struct Shape {
        QString file;
        int wrapType = 0; // 0 square
        int side = 0;     // 0 both sides
        double distanceTop = 0, distanceLeft = 0, distanceRight = 0;
        double Top = 0, Width = 0, Height = 0;
    };
    std::vector<Shape> Shapes;
    // A picture shape of the file; VbError 53 when it cannot be read.
    Shape& AddPicture(const QString& file);

    // Replaces the text of the bookmark. VbError 5941 when the document has
    // no bookmark of that name.
    void setBookmarkText(const QString& name, const QString& text);
    // Appends the text to the cell (tables, rows and columns from 1).
    // VbError 5941 when the document has no such cell.
    void cellInsertAfter(int table, int row, int column, const QString& text);

    QByteArray toRtf() const;

    // The text as RTF: "\", "{" and "}" escaped, other characters than
    // printable ASCII as \uN?, line breaks (CR LF, LF) as \line.
    static QByteArray escapeText(const QString& text);

private:
    QByteArray rtf_;
    std::vector<QByteArray> pictures_; // the picture files' bytes, by shape
};
