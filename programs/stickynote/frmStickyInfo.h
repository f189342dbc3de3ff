#pragma once

#include <QDialog>

class QTextEdit;

// The reminder text window: the month's appointments, bills and events that
// the calendar lists below itself.
class frmStickyInfo final : public QDialog {
    Q_OBJECT
public:
    explicit frmStickyInfo(QWidget* parent = nullptr);

    QTextEdit* rtbInfo;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// The program's one reminder text window, made when first asked for.
frmStickyInfo& StickyInfo();
// Closes it when it is open; its list is then no longer shown.
void CloseStickyInfo();
