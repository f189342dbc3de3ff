#pragma once

#include <QDialog>
#include <QImage>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// E-mail of the page on view in the print preview: the page is saved as
// "EmailFile.jpg" in the program folder and sent, with the typed message as
// the body and an optional attachment, to the SMTP server in MailServerName.
class frmEmail final : public QDialog {
    Q_OBJECT
public:
    explicit frmEmail(QWidget* parent = nullptr);

    void SendEmail();
    void init_me();
    // True when a box that must be filled is empty; each one adds its line
    // to the status line.
    bool form_errors();

    QLineEdit* txt_smtp_server;
    QLineEdit* txt_email_from;
    QLineEdit* txt_email_to;
    QLineEdit* txt_subject;
    QLineEdit* txt_attach;
    QGroupBox* Frame1;
    QPlainTextEdit* txt_message_text;
    QLabel* lblMessage;
    QPushButton* cmdSend;

    // The preview's page as drawn, at its drawn size: the picture that is sent.
    QImage Page;
    QString PagePicturePath;

public Q_SLOTS:
    void cmdSend_Click();

protected:
    bool event(QEvent* event) override;

private:
    void CopyPreviewPage();
    bool SavePageAsJpeg();
    void setStatus(const QString& text, const QColor& colour);
};

// The addresses and subject a printout fills in for the next e-mail window,
// so that the user who e-mails its page finds them there: the window opens
// with them, and they are forgotten once it closes.
struct EmailPrefill {
    QString to;
    QString from;
    QString subject;
};
void PrefillEmailWindow(const EmailPrefill& fields);
const EmailPrefill& PrefilledEmail();

// Makes the preview's E-Mail button open this window; the programs that
// offer e-mail call it at start.
void InstallEmailWindow();
