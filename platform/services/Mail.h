#pragma once

#include "platform/vb/Seam.h"

#include <QString>

// One e-mail: the envelope and headers, a plain-text body, a picture sent as
// an image/jpeg part and an optional file attached after it.
struct MailMessage {
    QString server; // "host", "host:port" or an smtp:// or smtps:// address
    QString from;
    QString to;
    QString subject;
    QString body;
    QString picturePath;
    QString attachmentPath; // empty: nothing attached
};

// Sends mail over SMTP: the real client in the program, a recorder or a
// loopback server in tests.
class MailService {
public:
    virtual ~MailService() = default;
    // An empty text when the server took the message, else the reason it failed.
    virtual QString send(const MailMessage& message) = 0;
};

using MailSeam = Seam<MailService>;

// Why the message cannot be sent as it stands (empty when it can): a line
// break in an address or the subject would let the text write headers or
// SMTP commands of its own; a picture or attachment must be a readable file.
QString mailMessageProblem(const MailMessage& message);
