#pragma once

// The small information window with a rich-text box; the appointment alarm
// uses it as its reminder window while the main window is minimised.

#include <QWidget>

class QLabel;
class QPushButton;
class RichTextBox;

class frmInformation : public QWidget {
    Q_OBJECT
public:
    explicit frmInformation(QWidget* parent = nullptr);

    RichTextBox* txtInfo;
    QLabel* picImage;
    QPushButton* cmdAlerts;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
