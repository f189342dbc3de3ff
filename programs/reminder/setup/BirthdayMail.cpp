/*
 * Prepares birthday messages for events that are due and reminds the user to import Outlook
 * contacts. SendBirthdayEmails walks the events, lets dueGreeting pick the rows, opens a message
 * for each through SendBirthdayEmail and then writes today's date into the row. That stamp keeps a
 * row from being offered twice in a day, so it is written only after a message was opened. The
 * import reminder works the same way, with its last date held in the settings.
 */
#include "programs/reminder/setup/BirthdayMail.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/MessageBox.h"
#include "platform/services/MailCompose.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "programs/reminder/HubState.h"
#include "shared/library/DateTexts.h"
#include "shared/library/NameCase.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/SettingsFailures.h"

#include <QSet>

#include <exception>

namespace {

// A stored day; the empty text or one that is no date means never (the
// files' 01/01/1900).
VbDate storedDateOrNever(const QString& text) {
    // The far past makes "never" pass both day counts that use it, without a special case. The
    // time is dropped so that only whole days count.
    return vb::ParseDate(text).value_or(VbDate::fromDate(QDate(1900, 1, 1))).datePart();
}

// The birthday in the given year; 29 February falls on 1 March in a year
// without that day.
VbDate birthdayInYear(VbDate born, int year) {
    // DateSerial carries the surplus day over: born 29/02/1980, the year 2025 gives 01/03/2025.
    return vb::DateSerial(year, vb::Month(born), vb::Day(born));
}

struct BirthdayRow {
    QString name;
    QString address;
    VbDate birthday;
};

// The row's birthday when it is a greeting due within the week and not yet
// offered today.
std::optional<BirthdayRow> dueGreeting(dao::Recordset& rs, VbDate today) {
    // Testing the kind turns away null and plain text alike before toDate is called.
    const dao::Value date = rs[u"DATE"];
    if (date.kind() != dao::Value::Kind::Date)
        return std::nullopt;
    if (rs[u"SUBJECT"].toString().toUpper() != QLatin1String("BIRTHDAY"))
        return std::nullopt;
    const dao::Value email = rs[u"EMAIL"];
    // Null is tested first; a row whose flag was never set counts as not marked.
    if (email.isNull() || !email.toBool())
        return std::nullopt;
    const QString address = rs[u"EMAILADDRESS"].toString().trimmed();
    if (address.isEmpty())
        return std::nullopt;
    // With today 10 June, a birthday on 10 June gives 0 and one on 17 June gives 7, and both pass;
    // 18 June gives 8 and 9 June gives -1, and both are dropped.
    const VbDate birthday = birthdayInYear(date.toDate(), vb::Year(today));
    const long long daysAway = vb::DateDiff(QStringLiteral("d"), today, birthday);
    if (daysAway < 0 || daysAway > 7)
        return std::nullopt;
    // A stamp of today gives 0 and drops the row; one of yesterday gives 1 and lets it through.
    if (vb::DateDiff(QStringLiteral("d"), storedDateOrNever(rs[u"LASTEMAILDATE"].toString()),
                     today) < 1)
        return std::nullopt;
    return BirthdayRow{rs[u"EVENT"].toString(), address, birthday};
}

// DAO takes field changes only between Edit and Update, and Update is what stores them. The text
// is read back by storedDateOrNever, so its format must stay one that ParseDate understands.
void stampToday(dao::Recordset& rs, const QString& todayText) {
    rs.Edit();
    rs.setValue(u"LASTEMAILDATE", todayText);
    rs.Update();
}

} // namespace

QString BirthdayGreeting(const QString& name, const QString& birthdayText,
                         const QString& senderName) {
    // A copy of its own for ProperCaseName, so the caller's name stays as it was.
    QString greeted = name;
    return QStringLiteral("Dear ") + ProperCaseName(greeted) +
           QStringLiteral("\n\nHope You Have a Very Happy Birthday on the ") + birthdayText +
           QStringLiteral("\n\n\u2026 ") + senderName + QLatin1Char('\n');
}

bool SendBirthdayEmail(const QString& name, const QString& birthdayText, const QString& address,
                       const QString& senderName) {
    MailDraft draft;
    draft.to = QStringList{address};
    draft.subject = QStringLiteral("Happy Birthday");
    draft.body = BirthdayGreeting(name, birthdayText, senderName);
    // True means that the message was opened, not that the user sent it.
    return composeMail(draft);
}

void SendBirthdayEmails(const QString& eventsSql, const QString& senderName) {
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
        // A dynaset, because the rows are edited during the walk.
        dao::Recordset rs = db.OpenRecordset(eventsSql, dao::dbOpenDynaset);
        const VbDate today = vb::Date();
        const QString todayText = vb::Format(today, ShortDateFormat);
        QSet<QString> offered;
        bool mailProgramMissing = false;
        for (; !rs.isEOF(); rs.MoveNext()) {
            const std::optional<BirthdayRow> row = dueGreeting(rs, today);
            if (!row)
                continue;
            const QString birthdayText = vb::Format(row->birthday, QStringLiteral("dd/mm/yyyy"));
            // The address is lowered so that spelling it in other capitals does not give a second
            // message. The name is not part of the key: two rows with one address and birthday
            // give one message, and both are stamped.
            const QString key = row->address.toLower() + QLatin1Char('|') + birthdayText;
            if (!offered.contains(key)) {
                // After the first failure the flag stops further attempts, so the user does not
                // wait for each row to fail in turn.
                if (mailProgramMissing ||
                    !SendBirthdayEmail(row->name, birthdayText, row->address, senderName)) {
                    mailProgramMissing = true;
                    continue;
                }
                offered.insert(key);
            }
            // Stamped row by row, so an error further on does not undo the stamps of greetings
            // already offered.
            stampToday(rs, todayText);
        }
        rs.Close();
        db.Close();
        if (mailProgramMissing)
            MsgBox(QStringLiteral("No e-mail program could be started, so today's birthday "
                                  "greetings were not prepared. They will be offered again at "
                                  "the next start."),
                   vbExclamation);
    } catch (const VbError& error) {
        MsgBox(error.description(), vbOKOnly);
    } catch (const std::exception& error) {
        MsgBox(QString::fromLocal8Bit(error.what()), vbOKOnly);
    }
}

void PromptOutlookImport(bool contactsOn, bool useOutlook,
                         const std::function<void()>& openImport) {
    // The setting is read only when both switches are on.
    if (!contactsOn || !useOutlook ||
        !ReadBoolSetting(QStringLiteral("OutlookPrompt"), QStringLiteral("True")))
        return;
    // A missing setting reads as 01/01/1900, so the first run asks.
    const VbDate last = storedDateOrNever(
        ReadSetting(QStringLiteral("LastOutlookImportDate"), QStringLiteral("01/01/1900")));
    const VbDate today = vb::Date();
    // 29 days since the last import stay quiet; 30 ask.
    if (vb::DateDiff(QStringLiteral("d"), last, today) < 30)
        return;
    const int answer = MsgBox(
        QStringLiteral("Periodically, you should import your updated or new Outlook Contacts! \n"
                       "Depending on the number of Outlook Contacts, this may take a few minutes\n"
                       "Do you want to Update Now?"),
        vbYesNoCancel | vbExclamation, QStringLiteral("Update Outlook Contacts"));
    // No and Cancel leave the date alone, so the question returns next time.
    if (answer != vbYes)
        return;
    // The stamp follows the import, so an exception from openImport leaves the old date in place.
    openImport();
    SettingsSaved(
        WriteSetting(QStringLiteral("LastOutlookImportDate"), vb::Format(today, ShortDateFormat)),
        QString());
}
