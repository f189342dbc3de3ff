#pragma once

// The hub's information window: a piece of rich text another part of the
// hub puts into it (the appointment reminder while the main window is
// minimised, the address card's feature note). Its menu mnuFormat, never
// shown in the window, is the hub's context menu of editing commands over
// rich-text boxes: the suite's shared Format commands and the hub's own two
// entries.

#include <QWidget>

class CommonDialog;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class RichTextBox;

class frmInformation : public QWidget {
    Q_OBJECT
public:
    explicit frmInformation(QWidget* parent = nullptr);

    RichTextBox* txtInfo;
    QLabel* picImage;
    QPushButton* cmdAlerts;
    CommonDialog* CommonDialog1;
    QMenu* mnuFormat;
    QAction* mnuImportExampleText; // shown while the profile category is on view
    QAction* mnuInsetPicture;      // always hidden

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Pops up the Format menu at the global position and returns when it
// closes; the main window's alarm timer is off meanwhile, so no alarm check
// runs inside the menu. Its commands act on the focused control.
void PopUpFormatMenu(const QPoint& globalPosition);
