#pragma once

#include "shared/reports/PreviewWindow.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

// The name of the SMTP server; the E-Mail button shows only when it is set.
extern QString MailServerName;

// Opens the e-mail window on the page on view, after the "EMAIL" replay.
// The e-mail window's module sets it; unset, E-Mail does nothing more.
extern std::function<void()> ShowEmailWindow;

// The print-preview window: one page of the report at a time, paging, a
// scrolled page, printing all pages, a range or a booklet, and e-mail.
class frmPreview final : public QDialog, public PreviewWindow {
    Q_OBJECT
public:
    frmPreview();
    ~frmPreview() override;

    void setPageCaption(const QString& caption) override;
    QString typedPage() const override;
    void setBookVisible(bool visible) override;
    void setEmailVisible(bool visible) override;
    void setCaption(const QString& caption) override;
    void refresh() override;
    void showModal() override;
    void unload() override;

    QWidget* PNL_Control;
    QPushButton* cmdPrint;
    QPushButton* cmdSetup;
    QPushButton* cmdEmail;
    QPushButton* cmdBook;
    QPushButton* cmdExit;
    std::array<QPushButton*, 4> CMD_Move;
    QLineEdit* txtPage;
    QLabel* LBL_Page;
    QWidget* Frame;
    QWidget* Page;
    QScrollBar* HScroll1;
    QScrollBar* VScroll1;

public Q_SLOTS:
    void cmdPrint_Click();
    void cmdSetup_Click();
    void cmdBook_Click();
    void cmdEmail_Click();
    void cmdExit_Click();
    void reject() override; // Esc goes to the focused control only

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void scrolled(bool horizontal, int value);
    void printPagesWhere(bool odd);

    bool unloading_ = false;
};

// Makes frmPreview the window of every preview; programs call it at start.
void InstallPreviewWindow();
