#pragma once

// The note's contact search card: the sort names of the contacts that match
// a typed text on the left, the business card of the chosen one on the
// right, to edit, save, load and print. It stands docked under the note.

#include "shared/contacts/BusinessCard.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;
class RichTextBox;
class frmSticky;

class frmDetails final : public QDialog {
    Q_OBJECT
public:
    explicit frmDetails(frmSticky& note);

    // Placed under the note at its saved size, filled from the note's
    // search text and shown.
    void openUnderNote(const QString& text);
    // The list of the contacts holding the text, and the first one's card.
    // From the note the card keeps its text when nothing matches; from the
    // card's own box, print waits for a contact and the picture goes.
    void ContactSearchList(const QString& text);
    void CardSearchList();
    void GetDetails();

    void cmdSave_Click();
    void cmdLoad_Click();
    void cmdPrint_Click();
    void picImage_Click();

    QString cardPicturePath() const { return picture_.path(); }

    QListWidget* lstSearch;
    RichTextBox* rtbDetails;
    QLineEdit* txtSearch;
    QPushButton* cmdSave;
    QPushButton* cmdLoad;
    QPushButton* cmdPrint;
    QLabel* picImage;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void searchList(const QString& text, bool fromCard);
    // The picture of the file (none for an empty path or a missing file).
    void showPicture(const QString& path);

    frmSticky& note_;
    CardPicture picture_;
};
