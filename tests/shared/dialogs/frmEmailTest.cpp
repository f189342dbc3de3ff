/*
 * Tests the window that mails the drawn report page as a picture. Some tests send through an SMTP
 * server on the local machine and read back what arrived; others put a recording service in the
 * way and look at the message handed over. The page, the server name, the prefilled fields and the
 * function that opens the window are shared by the whole program, so they are set before use and
 * those that could disturb a later test are cleared again.
 */
#include "shared/dialogs/frmEmail.h"

#include "platform/services/Mail.h"
#include "shared/dialogs/frmPreview.h"
#include "shared/reports/RunScript.h"
#include "tests/platform/services/LoopbackSmtp.h"
#include "tests/support/Doubles.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Takes the place of the mail service while it exists: it keeps each message and answers with an
// empty string, so nothing goes over the network.
class RecordingMail final : public MailService {
public:
    RecordingMail() : override_(*this) {}
    QString send(const MailMessage& message) override {
        sent.push_back(message);
        return {};
    }
    std::vector<MailMessage> sent;

private:
    MailSeam::Override override_;
};

// The preview has drawn a 300 x 400 page; the window is open and active.
class EmailTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::Page().resize(QSize(300, 400));
        ::Page().clear();
        // The window copies the server name into its box when it is built, so the name must be set
        // first.
        MailServerName = server.address();
        window = std::make_unique<frmEmail>();
        window->show();
        QApplication::setActiveWindow(window.get());
    }
    void TearDown() override { MailServerName.clear(); }

    // Fills the four remaining required boxes; the server box already has its address from SetUp.
    // The attachment is left empty.
    void fill(const QString& subject = "March report") {
        window->txt_email_from->setText("me@example.com");
        window->txt_email_to->setText("you@example.com");
        window->txt_subject->setText(subject);
        window->txt_message_text->setPlainText("The month at a glance.");
    }
    QString status() const { return window->lblMessage->text(); }

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    LoopbackSmtpServer server;
    std::unique_ptr<frmEmail> window;
};

TEST_F(EmailTest, SendsTheDrawnPageWithTheTypedMessage) {
    EXPECT_EQ(window->txt_smtp_server->text(), server.address());
    fill();
    QFile notes(folder.file("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("attached text");
    notes.close();
    window->txt_attach->setText(folder.file("notes.txt"));

    window->cmdSend->click();

    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(status(), "Message sent.\n");
    // A finished send turns the button off so that a second click does not mail the same message
    // again. Changing the subject turns it back on.
    EXPECT_FALSE(window->cmdSend->isEnabled());
    const SmtpTranscript t = server.transcript();
    EXPECT_EQ(t.mailFrom, "<me@example.com>");
    EXPECT_EQ(t.rcptTo, "<you@example.com>");
    EXPECT_EQ(mailHeader(t.data, "Subject"), "March report");
    const std::vector<MimePart> parts = mimeParts(t.data);
    // The parts come in a fixed order: typed text, page picture, attachment. The count is asserted
    // because the lines below index all three.
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0].content.trimmed(), "The month at a glance.");
    EXPECT_EQ(mailHeader(parts[1].headers, "Content-Type"), "image/jpeg");
    const QImage sent = QImage::fromData(QByteArray::fromBase64(parts[1].content), "JPG");
    EXPECT_EQ(sent.size(), QSize(300, 400)); // the whole page as drawn
    EXPECT_EQ(QImage(folder.file("EmailFile.jpg")).size(), QSize(300, 400));
    EXPECT_EQ(QByteArray::fromBase64(parts[2].content), "attached text");

    window->txt_subject->setText("March report again");
    EXPECT_TRUE(window->cmdSend->isEnabled());
}

TEST_F(EmailTest, EmptyBoxesAddErrorLinesAndNothingIsSent) {
    RecordingMail mail;
    window->txt_smtp_server->clear();
    window->cmdSend->click();
    // The boxes are all checked before the send is given up, so one click reports the four gaps
    // together, with the new lines placed above the old status.
    EXPECT_EQ(status(), "Error: SMTP server is empty.\n"
                        "Error: Email from is empty.\n"
                        "Error: Email to is empty.\n"
                        "Error: Subject is empty.\n"
                        "Ready\n\n\n\n");
    EXPECT_TRUE(mail.sent.empty());
    EXPECT_TRUE(window->cmdSend->isEnabled());
    // The boxes are checked before the picture is written, so a refused send leaves no file
    // behind.
    EXPECT_FALSE(QFile::exists(folder.file("EmailFile.jpg")));

    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(window.get()); // activation starts afresh
    EXPECT_EQ(status(), "Ready");
    // The subject is tested without trimming, unlike the attachment box, where blanks count as
    // nothing.
    fill(" "); // a blank subject counts as filled
    window->cmdSend->click();
    EXPECT_EQ(mail.sent.size(), 1u);
}

TEST_F(EmailTest, AttachOfBlanksAttachesNothingAndOtherTextIsPassedAsTyped) {
    RecordingMail mail;
    fill();
    window->txt_attach->setText("   ");
    window->cmdSend->click();
    // The new text also turns Send back on after the first message; a click on a disabled button
    // would do nothing.
    window->txt_attach->setText("  /tmp/a file.txt");
    window->cmdSend->click();
    ASSERT_EQ(mail.sent.size(), 2u);
    EXPECT_EQ(mail.sent[0].attachmentPath, QString());
    EXPECT_EQ(mail.sent[1].attachmentPath, "  /tmp/a file.txt");
    EXPECT_EQ(mail.sent[1].picturePath, folder.file("EmailFile.jpg"));
    EXPECT_EQ(mail.sent[1].body, "The month at a glance.");
}

TEST_F(EmailTest, AFailedPictureSaveStopsTheSend) {
    RecordingMail mail;
    ASSERT_TRUE(QDir(folder.path()).mkdir("EmailFile.jpg")); // a folder stands in the way
    fill();
    window->cmdSend->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt,
              "Failed to save the picture to the file: '" + folder.file("EmailFile.jpg") + "'");
    EXPECT_EQ(dialogs.messages[0].flags, vbExclamation);
    EXPECT_TRUE(mail.sent.empty());
    // The save comes before the status changes to transmitting, so after this failure the window
    // is as it was and Send can be tried again at once.
    EXPECT_EQ(status(), "Ready");
    EXPECT_TRUE(window->cmdSend->isEnabled());
}

TEST_F(EmailTest, AMailFailureIsReportedAndSendWaitsForAChange) {
    LoopbackSmtpServer refusing(true);
    window->txt_smtp_server->setText(refusing.address());
    fill();
    window->cmdSend->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].prompt.contains("550"));
    EXPECT_EQ(dialogs.messages[0].flags, vbCritical);
    EXPECT_EQ(dialogs.messages[0].title, "Mail Error");
    EXPECT_EQ(status(), "Transmitting...Please Wait");
    EXPECT_FALSE(window->cmdSend->isEnabled());
    // A new sender does not turn Send back on, while a new recipient does.
    window->txt_email_from->setText("other@example.com");
    EXPECT_FALSE(window->cmdSend->isEnabled());
    window->txt_email_to->setText("else@example.com");
    EXPECT_TRUE(window->cmdSend->isEnabled());
}

TEST_F(EmailTest, LineBreaksInAnAddressOrTheSubjectAreRefused) {
    // In a mail header a line break starts a new header line, so this subject would add a Bcc
    // recipient. It is refused before the server receives a message.
    fill("Report\r\nBcc: everyone@example.com");
    window->cmdSend->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt, "The subject must be one line.");
    EXPECT_EQ(dialogs.messages[0].title, "Mail Error");
    EXPECT_EQ(server.transcript().messages, 0);
}

TEST_F(EmailTest, TheEmailButtonOpensThisWindow) {
    // Emptied first, so that the check below can succeed only through the install call, and
    // emptied again so that later tests do not inherit the function.
    ShowEmailWindow = nullptr;
    InstallEmailWindow();
    EXPECT_TRUE(static_cast<bool>(ShowEmailWindow));
    ShowEmailWindow = nullptr;
}

// A printout's addresses and subject stand in the next window, and only
// until it closes.
TEST_F(EmailTest, AWindowOpensWithWhatAPrintoutFilledIn) {
    PrefillEmailWindow({"jo@example.com", "shop@example.com", "Shop - Invoice #42"});
    InstallEmailWindow();
    QStringList shown;
    // Queued before ShowEmailWindow, which does not return until the window has closed. The timer
    // reads the boxes and closes it from within that wait.
    QTimer::singleShot(0, [&] {
        auto* opened = qobject_cast<frmEmail*>(QApplication::activeModalWidget());
        ASSERT_TRUE(opened);
        shown = {opened->txt_email_to->text(), opened->txt_email_from->text(),
                 opened->txt_subject->text()};
        opened->close();
    });
    ShowEmailWindow();
    ShowEmailWindow = nullptr;
    EXPECT_EQ(shown, QStringList({"jo@example.com", "shop@example.com", "Shop - Invoice #42"}));
    // The prefilled values serve one window: after it closes the stored subject is empty, and a
    // newly built window has no recipient.
    EXPECT_TRUE(PrefilledEmail().subject.isEmpty());
    EXPECT_TRUE(frmEmail().txt_email_to->text().isEmpty());
}

TEST_F(EmailTest, Screenshot) {
    fill();
    window->txt_attach->setText("/home/me/notes.txt");
    EXPECT_TRUE(window->grab().save(QDir::temp().filePath("frmEmail.png")));
}

} // namespace
