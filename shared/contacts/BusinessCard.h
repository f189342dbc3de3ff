#pragma once

// The pieces of a contact's business card that the contacts program's card
// window and the sticky note's search card share: the card text of a
// contact, its picture at the card's top right, the printing rules and the
// two card files of the program folder.

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

class QLabel;
class QTextDocument;
class QWidget;

namespace dao {
class Recordset;
}

// Replaces the card with the contact of the recordset's current CONTACTS
// row: the name in bold, the home or business address, then a labelled line
// for each number, e-mail address and web page that is not blank.
void WriteBusinessCard(const dao::Recordset& contact, QTextDocument& card);

// The picture of a card: a label of the window at its top right corner,
// sized from the picture with its longer side at most 900 twips.
class CardPicture {
public:
    explicit CardPicture(QWidget* window);

    // Shows the picture and keeps its path; a picture that cannot be loaded
    // leaves the box hidden (the path is kept all the same).
    void ShowCardPicture(const QString& path);
    // Empties the path and hides the box.
    void clear();
    // Back to the window's top right corner, after a resize.
    void place();

    QString path() const { return path_; }
    const QImage& image() const { return image_; }
    // The size on the card in twips; empty without a picture.
    QSize twips() const;

    QLabel* picImage;

private:
    QWidget* window_;
    QString path_;
    QImage image_;
};

// The size of a picture on the card, in twips: its longer side at most 900,
// its proportions kept; a smaller picture keeps its size.
QSize CardPictureSize(const QSize& pictureTwips);

// The most lines a printed card holds.
inline constexpr int CardMostLines = 8;

// The card's lines as printed: its plain text split at the line breaks.
QStringList CardLines(const QTextDocument& card);

// True when the card may be printed: at most 8 lines and, when
// limitFirstLines, none of the first four longer than 37 characters. Else
// the user is told which rule it breaks.
bool CardPrintable(const QStringList& lines, bool limitFirstLines);

// The card files of the program folder, which the sticky note shares.
QString BusinessCardFile();        // StickyCard.txt
QString BusinessCardPictureFile(); // StickyCardPic.txt

// Writes the card text and its picture path (one quoted line, rewritten
// every time). False, after telling the user which file failed, when
// either cannot be written.
bool SaveBusinessCard(const QTextDocument& card, const QString& picturePath, const QString& title);
// Loads the saved card (a missing card file is created empty) and returns the
// saved picture path, empty when none was saved. False in loaded, after
// telling the user, when the card file cannot be read.
QString LoadBusinessCard(QTextDocument& card, const QString& title, bool& loaded);
