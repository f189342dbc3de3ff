#include "programs/reminder/setup/PasswordMove.h"

#include "platform/dao/DBEngine.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/OpenProtectedFile.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/SmallRoutines.h"

#include <QFileInfo>

#include <vector>

namespace {

const char* const kMovedFields[] = {"ORGANISATION", "WEBSITE", "USERNAME", "PASSWORD",
                                    "REGONUMBER"};

dao::Params cleanedValues(const dao::Recordset& row) {
    dao::Params values;
    for (const char* field : kMovedFields)
        values.emplace_back(
            ReplaceChars(row[field].toString(), QStringLiteral("'"), QStringLiteral("`")));
    return values;
}

// The stray row's note, when its table has one.
QString strayNote(const dao::Recordset& row) {
    for (int i = 0; i < row.FieldCount(); ++i)
        if (row.Fields(i).Name().compare(QLatin1String("OTHER"), Qt::CaseInsensitive) == 0)
            return row[i].toString();
    return {};
}

// Stores one stray entry with its note. False when the store already holds
// the entry with another note: the stray row then stays where it is, so
// removing it loses nothing.
bool storeEntry(const dao::Database& target, const dao::Params& values, const QString& note) {
    dao::Recordset found = target.OpenRecordset(
        QStringLiteral("SELECT * FROM [PASSWORDS] WHERE [ORGANISATION]=? AND [WEBSITE]=? AND "
                       "[USERNAME]=? AND [PASSWORD]=? AND [REGONUMBER]=?"),
        dao::dbOpenDynaset, values);
    if (!found.isEOF()) {
        const QString stored = found["OTHER"].toString();
        if (note.trimmed().isEmpty() || stored == note)
            return true;
        if (!stored.trimmed().isEmpty())
            return false;
        found.Edit();
        found.setValue("OTHER", note);
        found.Update();
        return true;
    }
    found.AddNew();
    for (std::size_t i = 0; i < values.size(); ++i)
        found.setValue(kMovedFields[i], values[i]);
    if (!note.trimmed().isEmpty())
        found.setValue("OTHER", note);
    found.setValue("USERSNAME", CurrentUserName);
    found.Update();
    return true;
}

} // namespace

void UpdatePasswordData() {
    const QString targetPath = SuitePaths[SuiteFile::Passwords];
    if (CurrentUserName.isEmpty() || !QFileInfo(targetPath).isFile())
        return;
    dao::Workspace& workspace = dao::DBEngine::Workspaces(0);
    bool copying = false;
    try {
        dao::Database source = dao::DBEngine::OpenDatabase(DataPath);
        if (!source.TableDefs().find(QStringLiteral("PASSWORDS")))
            return;
        const dao::Database target = OpenProtectedFile(targetPath);
        RefreshDbCache();
        dao::Recordset rows = source.OpenRecordset(QStringLiteral("SELECT * FROM [PASSWORDS]"));
        workspace.BeginTrans();
        copying = true;
        std::vector<bool> stored;
        for (; !rows.isEOF(); rows.MoveNext())
            stored.push_back(storeEntry(target, cleanedValues(rows), strayNote(rows)));
        workspace.CommitTrans();
        copying = false;
        // The rows now wholly in the store leave the main database; a row a
        // failure leaves here is found there next time and removed then.
        std::size_t index = 0;
        for (rows.MoveFirst(); !rows.isEOF(); rows.MoveNext())
            if (stored[index++])
                rows.Delete();
    } catch (const std::exception&) {
        // Silent: the setup window goes on loading and the next opening
        // tries again.
        if (copying)
            workspace.Rollback();
    }
}
