#pragma once

#include "platform/vb/Seam.h"

#include <QString>

#include <optional>

// The number of unread messages in the user's mailbox, asked every few
// seconds by the sticky note. Nothing is moved, flagged or sent.
class MailStatus {
public:
    virtual ~MailStatus() = default;
    // The unread count; nothing when there is no mailbox to ask (the mail
    // program is not running).
    virtual std::optional<int> unreadInboxCount() = 0;
};

using MailStatusSeam = Seam<MailStatus>;

// The user's Maildir: $MAILDIR, else ~/Maildir.
QString DefaultMaildir();

// The unread messages of a Maildir: every message in new/, and those in cur/
// whose flags lack S (seen); tmp/ holds deliveries in progress and is not
// counted. Nothing when the folder has neither new/ nor cur/.
std::optional<int> CountUnreadMaildir(const QString& folder);
