#pragma once

#include <QDialog>

class QLabel;

// One picture in a small window of its own, at its natural size, reduced to
// fit four fifths of the screen on both sides. A click on the window's
// surface beside the picture closes it.
class frmPicture final : public QDialog {
    Q_OBJECT
public:
    explicit frmPicture(QWidget* parent = nullptr);

    // Loads the picture (surrounding blanks ignored) and sizes the window to
    // it; a file that cannot be loaded keeps the previous picture and size.
    void ShowPicture(const QString& sFile);

    QLabel* picImage;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
