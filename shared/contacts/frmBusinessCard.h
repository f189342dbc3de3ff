#pragma once

#include "shared/contacts/BusinessCard.h"

#include <QDialog>
#include <QImage>
#include <QSize>

class QLabel;
class QPushButton;
class RichTextBox;

// A contact's business card: the name, address and labelled numbers as rich
// text with the contact's picture at the top right. The card can be edited,
// saved to and loaded from the program folder's card files, and printed
// when it keeps to 8 lines and, beside a picture, to 37 characters in its
// first four lines.
class frmBusinessCard : public QDialog {
    Q_OBJECT
public:
    // contactId: the contact whose card is filled (0 opens an empty card).
    explicit frmBusinessCard(double contactId, QWidget* parent = nullptr);

    void GetDetails();
    void UpdateLineCount();
    // True when the card may be printed; else the user was told why.
    bool printCheck();
    void cmdPrint_Click();
    void cmdSave_Click();
    void cmdLoad_Click();
    // Removes the picture from the card, as a right click on it does.
    void removePicture();

    // The card's lines as printed: its plain text split at the line breaks.
    QStringList cardLines() const;
    // The picture printed on the card (null when it has none) and its size
    // on the card in twips.
    const QImage& cardPicture() const { return picture_.image(); }
    QSize cardPictureTwips() const { return picture_.twips(); }
    QString cardPicturePath() const { return picture_.path(); }

    RichTextBox* rtbDetails = nullptr;
    QLabel* picImage = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdLoad = nullptr;
    QPushButton* cmdPrint = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblLines = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CardPicture picture_;
    double contactId_;
};
