#include "shared/dialogs/frmEmail.h"

#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/services/Mail.h"
#include "platform/services/PictureFile.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Strings.h"
#include "shared/dialogs/frmPreview.h"
#include "shared/reports/BusyPointer.h"
#include "shared/reports/RunScript.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr double BoxTop = 120;
constexpr double BoxStep = 390;
constexpr double BoxLeft = 1230;

// One labelled box of the stack, its label right-aligned to its left.
QLineEdit* labelledBox(QWidget* parent, const QString& caption, int row, double width) {
    const double top = BoxTop + BoxStep * row;
    auto* label = new QLabel(caption, parent);
    label->setGeometry(twipsRect(0, top, BoxLeft - 90, 315));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* box = new QLineEdit(parent);
    box->setGeometry(twipsRect(BoxLeft, top, width, 315));
    return box;
}

EmailPrefill prefill;

} // namespace

void PrefillEmailWindow(const EmailPrefill& fields) {
    prefill = fields;
}

const EmailPrefill& PrefilledEmail() {
    return prefill;
}

frmEmail::frmEmail(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmEmail"));
    setWindowTitle(QStringLiteral("Email"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsToPixels(5895), twipsToPixels(5850));
    QFont small = font();
    small.setPointSizeF(8.25);
    setFont(small);

    txt_smtp_server = labelledBox(this, QStringLiteral("SMTP server"), 0, 3945);
    txt_email_from = labelledBox(this, QStringLiteral("Email from"), 1, 4545);
    txt_email_to = labelledBox(this, QStringLiteral("Email to"), 2, 4545);
    txt_subject = labelledBox(this, QStringLiteral("Subject"), 3, 4545);
    txt_attach = labelledBox(this, QStringLiteral("Attach"), 4, 4545);
    txt_email_from->setText(prefill.from);
    txt_email_to->setText(prefill.to);
    txt_subject->setText(prefill.subject);

    Frame1 = new QGroupBox(QStringLiteral(" Message text "), this);
    Frame1->setGeometry(twipsRect(90, 2130, 5685, 1650));
    txt_message_text = new QPlainTextEdit(Frame1);
    txt_message_text->setGeometry(twipsRect(90, 270, 5505, 1290));
    txt_message_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    lblMessage = new QLabel(this);
    lblMessage->setGeometry(twipsRect(90, 3840, 5685, 1260));
    lblMessage->setAlignment(Qt::AlignCenter);
    QFont status(QStringLiteral("Liberation Sans"));
    status.setPointSizeF(12);
    status.setBold(true);
    lblMessage->setFont(status);

    cmdSend =
        new QPushButton(style()->standardIcon(QStyle::SP_ArrowRight), QStringLiteral("Send"), this);
    cmdSend->setGeometry(twipsRect(2347, 5175, 1200, 525));
    cmdSend->setAutoDefault(false);
    connect(cmdSend, &QPushButton::clicked, this, &frmEmail::cmdSend_Click);
    // Changing what goes out allows another send; server and sender do not.
    for (QLineEdit* box : {txt_email_to, txt_subject, txt_attach})
        connect(box, &QLineEdit::textChanged, cmdSend, [this] { cmdSend->setEnabled(true); });

    init_me();
}

bool frmEmail::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        CopyPreviewPage();
    return QDialog::event(event);
}

void frmEmail::setStatus(const QString& text, const QColor& colour) {
    lblMessage->setText(text);
    lblMessage->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
}

void frmEmail::init_me() {
    setStatus(QStringLiteral("Ready"), Qt::blue);
}

// Every activation takes the page afresh and the server from the setting,
// so what the user typed into the server box lasts until then.
void frmEmail::CopyPreviewPage() {
    init_me();
    Page = ::Page().image();
    txt_smtp_server->setText(MailServerName);
}

bool frmEmail::form_errors() {
    const std::pair<QLineEdit*, const char*> mandatory[] = {{txt_subject, "Subject"},
                                                            {txt_email_to, "Email to"},
                                                            {txt_email_from, "Email from"},
                                                            {txt_smtp_server, "SMTP server"}};
    bool errors = false;
    for (const auto& [box, caption] : mandatory) {
        if (!box->text().isEmpty())
            continue;
        lblMessage->setText(QStringLiteral("Error: %1 is empty.\n").arg(QLatin1String(caption)) +
                            lblMessage->text() + QLatin1Char('\n'));
        errors = true;
    }
    return errors;
}

void frmEmail::cmdSend_Click() {
    if (form_errors())
        return;
    ShowBusyPointer();
    setStatus(QStringLiteral("Transmitting...Please Wait"), Qt::red);
    cmdSend->setEnabled(false);
    QCoreApplication::processEvents();
    if (SavePageAsJpeg()) {
        SendEmail();
    } else {
        // Never send an older picture in place of this page.
        init_me();
        cmdSend->setEnabled(true);
    }
    RestoreNormalPointer();
}

bool frmEmail::SavePageAsJpeg() {
    PagePicturePath = programFile(QStringLiteral("EmailFile.jpg"));
    if (!WritePictureFile(PagePicturePath, Page, "JPG", 90))
        return true;
    MsgBox(QStringLiteral("Failed to save the picture to the file: '") + PagePicturePath +
               QLatin1Char('\''),
           vbExclamation);
    return false;
}

void frmEmail::SendEmail() {
    const QString attachment = txt_attach->text();
    const MailMessage message{txt_smtp_server->text(),
                              txt_email_from->text(),
                              txt_email_to->text(),
                              txt_subject->text(),
                              txt_message_text->toPlainText(),
                              PagePicturePath,
                              vb::Trim(attachment).isEmpty() ? QString() : attachment};
    const QString failure = MailSeam::get().send(message);
    if (!failure.isEmpty()) {
        MsgBox(failure, vbCritical, QStringLiteral("Mail Error"));
        return;
    }
    setStatus(QStringLiteral("Message sent.\n"), Qt::blue);
}

void InstallEmailWindow() {
    ShowEmailWindow = [] {
        frmEmail window(QApplication::activeWindow());
        window.exec();
        prefill = {};
    };
}
