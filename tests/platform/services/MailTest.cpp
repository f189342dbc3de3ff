/*
 * Sends real messages through MailSeam to an SMTP server on the loopback address and compares what
 * arrived with what was handed in. The fixture writes a small JPEG and a text file, and message()
 * builds a valid message that a test then changes in one place. send() answers with an empty text
 * on success and with a description on failure, so the tests check that text first and the
 * server's transcript after it.
 */
#include "platform/services/Mail.h"
#include "tests/platform/services/LoopbackSmtp.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

class MailTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(
            QImage(8, 6, QImage::Format_RGB32).save(dir.filePath("EmailFile.jpg"), "JPG", 90));
        QFile notes(dir.filePath("notes.txt"));
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("first line\nsecond line\n");
    }

    // The last member, the attachment path, stays empty, so a message sent unchanged has two
    // parts: the text and the picture.
    MailMessage message(const QString& server) const {
        return {server,
                QStringLiteral("me@example.com"),
                QStringLiteral("you@example.com"),
                QStringLiteral("Monthly report"),
                QStringLiteral("Here is the page."),
                dir.filePath("EmailFile.jpg"),
                {}};
    }

    static QByteArray fileBytes(const QString& path) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    QTemporaryDir dir;
};

TEST_F(MailTest, SendsEnvelopeHeadersBodyPictureAndAttachment) {
    LoopbackSmtpServer server;
    MailMessage m = message(server.address());
    m.attachmentPath = dir.filePath("notes.txt");

    EXPECT_EQ(MailSeam::get().send(m), QString());

    const SmtpTranscript t = server.transcript();
    EXPECT_EQ(t.messages, 1);
    EXPECT_EQ(t.mailFrom, "<me@example.com>");
    EXPECT_EQ(t.rcptTo, "<you@example.com>");
    EXPECT_EQ(mailHeader(t.data, "From"), "me@example.com");
    EXPECT_EQ(mailHeader(t.data, "To"), "you@example.com");
    EXPECT_EQ(mailHeader(t.data, "Subject"), "Monthly report");
    EXPECT_TRUE(mailHeader(t.data, "Content-Type").startsWith("multipart/mixed"));

    // The order is fixed: text, picture, attachment. The assertion on the count stops the test
    // before an index could run past the end.
    const std::vector<MimePart> parts = mimeParts(t.data);
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_TRUE(mailHeader(parts[0].headers, "Content-Type").startsWith("text/plain"));
    EXPECT_EQ(parts[0].content.trimmed(), "Here is the page.");
    EXPECT_EQ(mailHeader(parts[1].headers, "Content-Type"), "image/jpeg");
    EXPECT_TRUE(mailHeader(parts[1].headers, "Content-Disposition").contains("EmailFile.jpg"));
    // The files travel as base64, so the decoded part must match the file byte for byte.
    EXPECT_EQ(QByteArray::fromBase64(parts[1].content), fileBytes(dir.filePath("EmailFile.jpg")));
    EXPECT_TRUE(mailHeader(parts[2].headers, "Content-Disposition").contains("notes.txt"));
    EXPECT_EQ(QByteArray::fromBase64(parts[2].content), "first line\nsecond line\n");
}

TEST_F(MailTest, SubjectOutsideAsciiTravelsEncodedAndNoAttachmentSendsTwoParts) {
    LoopbackSmtpServer server;
    MailMessage m = message(server.address());
    m.subject = QStringLiteral("Caf\u00e9 bills");

    EXPECT_EQ(MailSeam::get().send(m), QString());

    const SmtpTranscript t = server.transcript();
    // A header may hold only ASCII, so the subject goes out as an encoded word. "Café bills" is
    // eleven bytes in UTF-8 and becomes =?UTF-8?B?Q2Fmw6kgYmlsbHM=?=.
    EXPECT_EQ(mailHeader(t.data, "Subject"), "=?UTF-8?B?" + m.subject.toUtf8().toBase64() + "?=");
    EXPECT_EQ(mimeParts(t.data).size(), 2u);
}

TEST_F(MailTest, LineBreaksInAddressesOrSubjectAreRefusedBeforeConnecting) {
    LoopbackSmtpServer server;
    const QString injected = QStringLiteral("x\r\nBcc: all@example.com");
    // Three fields times three texts give nine messages. A line break in a header or address would
    // begin a new line there, such as the Bcc in the first text; a lone \n or \r is refused as
    // well as the pair.
    for (QString MailMessage::*field :
         {&MailMessage::from, &MailMessage::to, &MailMessage::subject})
        for (const QString& text : {injected, QStringLiteral("a\nb"), QStringLiteral("a\rb")}) {
            MailMessage m = message(server.address());
            m.*field = text;
            EXPECT_FALSE(MailSeam::get().send(m).isEmpty()) << text.toStdString();
        }
    // The server was ready to accept, so an empty transcript shows that the refusal came before
    // any sender address was sent.
    EXPECT_EQ(server.transcript().messages, 0);
    EXPECT_TRUE(server.transcript().mailFrom.isEmpty());
}

TEST_F(MailTest, FailuresComeBackAsDescriptions) {
    // This server turns the message down with a 550 reply, and the reply's code has to reach the
    // caller in the description.
    LoopbackSmtpServer refusing(true);
    EXPECT_TRUE(MailSeam::get().send(message(refusing.address())).contains("550"));
    EXPECT_EQ(refusing.transcript().messages, 0);

    MailMessage missing = message(refusing.address());
    missing.attachmentPath = dir.filePath(" notes.txt"); // the blank is part of the name
    EXPECT_EQ(MailSeam::get().send(missing),
              "The file to attach cannot be read: '" + missing.attachmentPath + "'");

    missing = message(refusing.address());
    missing.picturePath = dir.filePath("none.jpg");
    EXPECT_TRUE(MailSeam::get().send(missing).startsWith("The picture file cannot be read"));

    quint16 closedPort;
    {
        // Port 0 lets the system choose a free port. The probe stops listening at the end of the
        // block, which leaves a port number where the connection should be refused.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        closedPort = probe.serverPort();
    }
    EXPECT_FALSE(
        MailSeam::get().send(message(QStringLiteral("127.0.0.1:%1").arg(closedPort))).isEmpty());
}

} // namespace
