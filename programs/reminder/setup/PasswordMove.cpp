#include "programs/reminder/setup/PasswordMove.h"

#include "platform/dao/DBEngine.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/OpenProtectedFile.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/SmallRoutines.h"

#include <QFileInfo>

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

bool alreadyStored(const dao::Database& target, const dao::Params& values) {
    const dao::Recordset found = target.OpenRecordset(
        QStringLiteral("SELECT [ID] FROM [PASSWORDS] WHERE [ORGANISATION]=? AND [WEBSITE]=? AND "
                       "[USERNAME]=? AND [PASSWORD]=? AND [REGONUMBER]=?"),
        dao::dbOpenSnapshot, values);
    return !found.isEOF();
}

void addEntry(const dao::Database& target, const dao::Params& values) {
    dao::Recordset rows =
        target.OpenRecordset(QStringLiteral("SELECT * FROM [PASSWORDS] WHERE [ID]=0"));
    rows.AddNew();
    for (std::size_t i = 0; i < values.size(); ++i)
        rows.setValue(kMovedFields[i], values[i]);
    rows.setValue("USERSNAME", CurrentUserName);
    rows.Update();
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
        for (; !rows.isEOF(); rows.MoveNext()) {
            const dao::Params values = cleanedValues(rows);
            if (!alreadyStored(target, values))
                addEntry(target, values);
        }
        workspace.CommitTrans();
        copying = false;
        // Every row read is now in the store; a row a failure leaves here
        // is found there next time and removed then.
        for (rows.MoveFirst(); !rows.isEOF(); rows.MoveNext())
            rows.Delete();
    } catch (const std::exception&) {
        // Silent: the setup window goes on loading and the next opening
        // tries again.
        if (copying)
            workspace.Rollback();
    }
}
