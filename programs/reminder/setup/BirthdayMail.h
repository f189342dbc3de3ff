#pragma once

// The greetings the hub offers at start for the coming week's birthdays, and
// its reminder to import the Outlook contacts again.

#include <QString>

#include <functional>

// The greeting, plain text, signed with the sender's name.
QString BirthdayGreeting(const QString& name, const QString& birthdayText,
                         const QString& senderName);

// Opens a "Happy Birthday" message to the address in the user's mail
// program, for the user to send. False when no mail program could be started.
bool SendBirthdayEmail(const QString& name, const QString& birthdayText, const QString& address,
                       const QString& senderName);

// Walks the events of eventsSql (the period on view) in the main database
// at DataPath: every birthday marked for e-mail with an address that falls
// today or within the next seven days, and that was not offered yet today,
// is offered once per address and birthday, then stamped with today's date.
// When no mail program can be started the rows are passed over (unstamped,
// offered again at the next start) and the user is told once. A database
// error is shown and ends the pass.
void SendBirthdayEmails(const QString& eventsSql, const QString& senderName);

// When the contacts module and Outlook are used, the setting OutlookPrompt
// is on and 30 days have passed since LastOutlookImportDate: asks whether
// to import now; on Yes runs openImport and stamps today.
void PromptOutlookImport(bool contactsOn, bool useOutlook, const std::function<void()>& openImport);
