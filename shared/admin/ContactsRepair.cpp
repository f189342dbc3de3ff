/*
 * Walks CONTACTS once and edits each row in place, repairNames first and clearEmptyDates second
 * within the same Edit and Update. The steps of repairNames pass results to each other through the
 * recordset: a later step reads back what an earlier one stored, already cut to its field. One
 * FileTransaction spans the walk and is committed after the last row, so a VbError on any row
 * leaves before the commit. RepairContacts catches that error and reports it when the run is over.
 */
#include "platform/dao/DBEngine.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "shared/admin/AdminSupport.h"
#include "shared/admin/ContactTools.h"
#include "shared/library/DateTexts.h"
#include "shared/library/NameCase.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/SmallRoutines.h"
#include "shared/library/basVelmo.h"

#include <optional>

namespace {

QString properCase(const QString& text) {
    QString name = text;
    return ProperCaseName(name);
}

QString repairField(const dao::Recordset& rs, const char* field) {
    return fieldText(rs, QLatin1String(field));
}

// Stores a derived name, cut to its field so the row can always be saved.
void setName(dao::Recordset& rs, const char* field, const QString& value) {
    // A size of 0 or less means that there is no limit to cut to; without the test, left(0) would
    // turn the value into an empty text.
    const int size = rs.Fields(QLatin1String(field)).Size();
    rs.setValue(QLatin1String(field), size > 0 ? value.left(size) : value);
}

// The two dates that stand for "no date", as the display format writes them.
QStringList emptyDateTexts() {
    // The DateDisplay setting comes first, then ShortDateFormat, and the fixed texts serve only
    // when both are empty. The dates are compared as text later, so they must be written in the
    // format the stored texts were written in.
    QString format = ReadIniValue(SettingsFilePath, QStringLiteral("Settings"),
                                  QStringLiteral("DateDisplay"), {});
    if (format.isEmpty())
        format = ShortDateFormat;
    if (format.isEmpty())
        return {QStringLiteral("01/01/1900"), QStringLiteral("01/01/4501")};
    return {vb::Format(vb::DateSerial(1900, 1, 1), format),
            vb::Format(vb::DateSerial(4501, 1, 1), format)};
}

void repairNames(dao::Recordset& rs) {
    setName(rs, "COMPANYNAME", vb::Trim(InNameCase(repairField(rs, "COMPANYNAME"))));
    const dao::Value person = rs[QStringLiteral("PRIVATE")];
    const bool privateContact = !person.isNull() && person.toBool();
    // COMPANYNAME must be stored before this, because a business takes its LASTNAME from the field
    // as just saved.
    setName(rs, "LASTNAME",
            privateContact ? vb::Trim(InNameCase(repairField(rs, "LASTNAME")))
                           : repairField(rs, "COMPANYNAME"));

    // The surname, then the first names when there are any. A business
    // without a company name is filed under nothing; in proper case a
    // business loses its first and middle names and files as its company.
    const auto clearFirstNames = [&rs] {
        setName(rs, "FIRSTNAME", QString());
        setName(rs, "MIDDLENAME", QString());
    };
    const QString surname = vb::Trim(repairField(rs, "LASTNAME"));
    // This has to come before FIRSTNAME and MIDDLENAME are read below, so that the sort and full
    // names are built from what the row keeps.
    if (!privateContact && (!UseUpperCaseNames || surname.isEmpty()))
        clearFirstNames();
    const QString first = repairField(rs, "FIRSTNAME");
    const QString suffix = vb::Trim(first).isEmpty() ? QString() : QStringLiteral(", ") + first;
    QString sortName, fullName;
    // With surname Smith, first name Ann and middle name May, the upper case branch gives the sort
    // name "SMITH, Ann"; the middle name joins only the full name, "SMITH, Ann May".
    if (UseUpperCaseNames) {
        sortName = vb::UCase(surname) + suffix;
        setName(rs, "LASTNAME", vb::UCase(surname));
        fullName = vb::Trim(sortName);
    } else {
        sortName = properCase(surname + suffix);
        if (privateContact)
            setName(rs, "LASTNAME", properCase(surname));
        fullName = properCase(sortName);
    }
    const QString middle = vb::Trim(repairField(rs, "MIDDLENAME"));
    if (!middle.isEmpty())
        fullName = vb::Trim(fullName) + QLatin1Char(' ') + middle;
    // Reached only when there is neither a surname nor a first name: in upper case, a lone Ann
    // still gives ", Ann". A full name made of a middle name alone is kept.
    if (vb::Trim(sortName).isEmpty()) {
        sortName = QStringLiteral(" ");
        if (fullName.isEmpty())
            fullName = sortName;
        setName(rs, "LASTNAME", sortName);
    }
    // Replaced only now, after LASTNAME and the full name were built, so those two keep their
    // apostrophes while SORTNAME and FILEAS get back-quotes.
    sortName = ReplaceChars(sortName, QStringLiteral("'"), QStringLiteral("`"));
    setName(rs, "SORTNAME", sortName);
    setName(rs, "FULLNAME", fullName);
    setName(rs, "FILEAS", sortName);
    setName(rs, "CATEGORY",
            ReplaceChars(repairField(rs, "CATEGORY"), QStringLiteral("'"), QStringLiteral("`")));
}

void clearEmptyDates(dao::Recordset& rs, const QStringList& emptyDates) {
    for (int i = 0; i < rs.FieldCount(); ++i) {
        const dao::Value value = rs[i];
        // Only a whole text equal to one of the two is emptied; a field holding a real date value
        // is not of kind Text and stays.
        if (value.kind() == dao::Value::Kind::Text && emptyDates.contains(value.toString()))
            rs.Fields(i).setValue(QString());
    }
}

void repairAll(const dao::Database& db) {
    FileTransaction transaction(db);
    dao::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT * FROM CONTACTS;"), dao::dbOpenDynaset);
    const long long total = countRows(rs);
    const QStringList emptyDates = emptyDateTexts();
    long long done = 0;
    for (; !rs.isEOF(); rs.MoveNext()) {
        rs.Edit();
        repairNames(rs);
        clearEmptyDates(rs, emptyDates);
        rs.Update();
        ToolRun::step(++done, total);
    }
    transaction.commit();
}

} // namespace

void RepairContacts() {
    // The error is kept outside the block so that ToolRun is destroyed before the report is made.
    std::optional<VbError> failure;
    {
        ToolRun run;
        try {
            repairAll(dao::DBEngine::OpenDatabase(ContactsDBPath));
        } catch (const VbError& error) {
            failure = error;
        }
    }
    if (failure)
        ReportToolFailure(QStringLiteral("The contacts repair"), *failure);
}
