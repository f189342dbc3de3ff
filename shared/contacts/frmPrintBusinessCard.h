#pragma once

#include <QDialog>
#include <QImage>
#include <QSize>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;

// What a business card prints: its lines as plain text and its picture with
// the size it has on the card (twips).
struct PrintedCard {
    QStringList lines;
    QImage picture;
    QSize pictureTwips;
};

// Prints up to ten copies of a business card on one page, two columns of
// five, with the margins and the number of copies of the last print.
class frmPrintBusinessCard : public QDialog {
    Q_OBJECT
public:
    // settingsFile: the program's settings file, which keeps Top, Left and
    // Copies.
    frmPrintBusinessCard(PrintedCard card, QString settingsFile, QWidget* parent = nullptr);

    void Form_Load();
    void cboCopies_Change();
    void cmdPrint_Click();
    void Image1_Click();

    QComboBox* cboLeftMargin = nullptr;
    QComboBox* cboTopMargin = nullptr;
    QComboBox* cboCopies = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* Image1 = nullptr;

private:
    PrintedCard card_;
    QString settingsFile_;
};
