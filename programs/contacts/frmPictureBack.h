#pragma once

#include <QWidget>

class PictureBox;
class QLabel;
class QPushButton;
class QRegion;
class QTextEdit;

// The contact card beside the main window's tree: a frameless card, above
// every other window, showing one contact at a glance. A click on its
// background closes it and ends the card mode.
class frmPictureBack : public QWidget {
    Q_OBJECT
public:
    explicit frmPictureBack(QWidget* parent = nullptr);

    QLabel* lblContact = nullptr;
    QTextEdit* rtbInfo = nullptr;
    QPushButton* cmdContact = nullptr;
    PictureBox* picImage = nullptr;
    PictureBox* picHidden = nullptr;
    QLabel* lblNoPic = nullptr;

    // Shows the picture fitted into its box and centred there, or "No
    // Picture" when the file is empty, missing or no picture.
    void showPicture(const QString& file);

Q_SIGNALS:
    // cmdContact: the main window goes to the card's contact.
    void goToContact();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void placePictureBox(double left, double top, double width, double height);
};

// The card's outline in window pixels: 43 rectangles over 412 x 171 pixels,
// rounded corners and a few single-pixel gaps along the edges.
QRegion BuildCardRegion();
