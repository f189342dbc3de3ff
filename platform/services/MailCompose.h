#pragma once

#include <QString>
#include <QStringList>

// A mail handed to the desktop's mail program for the user to finish and
// send: recipients, subject, body and files to attach.
struct MailDraft {
    QStringList to;
    QString subject;
    QString body;
    QStringList attachments; // full paths
};

// The arguments of xdg-email for the draft. Each value is one argument, so
// no text of the draft can add options or run a command; xdg-email encodes
// the values into the mail link itself.
QStringList xdgEmailArguments(const MailDraft& draft);

// Opens the draft in the desktop's mail program through xdg-email (through
// the launcher seam). False when xdg-email cannot be started or says that no
// mail program took the draft.
bool composeMail(const MailDraft& draft);
