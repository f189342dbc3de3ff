#include "platform/services/MailCompose.h"

#include "platform/services/Launcher.h"

QStringList xdgEmailArguments(const MailDraft& draft) {
    QStringList arguments{QStringLiteral("--utf8")};
    if (!draft.subject.isEmpty())
        arguments << QStringLiteral("--subject") << draft.subject;
    if (!draft.body.isEmpty())
        arguments << QStringLiteral("--body") << draft.body;
    for (const QString& file : draft.attachments)
        arguments << QStringLiteral("--attach") << file;
    // Each recipient follows its own "--to", so an address is never read as
    // an option.
    for (const QString& address : draft.to)
        arguments << QStringLiteral("--to") << address;
    return arguments;
}

bool composeMail(const MailDraft& draft) {
    return LauncherSeam::get().runOpener(QStringLiteral("xdg-email"), xdgEmailArguments(draft));
}
