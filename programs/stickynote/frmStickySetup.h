#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;

// The note's setup: its shortcuts on the desktop and among the programs
// started at log-in, which act at once, and the unread-mail pop-up with the
// choice of its small form, which are written when the window closes.
class frmStickySetup final : public QDialog {
    Q_OBJECT
public:
    explicit frmStickySetup(QWidget* parent = nullptr);

    void ShowSmallPopupOption();
    void done(int result) override;

    QCheckBox* chkDesktopSticky;
    QCheckBox* chkStickyStartup;
    QCheckBox* chkEmailNotification;
    QCheckBox* chkSmallPopup;
    QLabel* lblSmallPopup;
    QLabel* Image1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
