/*
 * Holds the settings file path shared by the programs and reads single values from the accounts
 * database's Setup table.
 */
#include "shared/library/basVelmo.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/vb/VbError.h"

QString SettingsFilePath;

bool TableHasColumn(const dao::Database& db, const QString& table, const QString& column) {
    const dao::TableDefs tables = db.TableDefs();
    const dao::TableDef* found = tables.find(table);
    return found && found->Fields().find(column) != nullptr;
}

// An empty result may mean a missing column, a table without rows, an empty value or a database
// error; callers cannot tell these apart.
QString GetSetupValue(const QString& fieldName) {
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath, false, true);
        // Checked first because the name becomes part of the SQL text.
        if (!TableHasColumn(db, QStringLiteral("Setup"), fieldName))
            return {};
        dao::Recordset rows = db.OpenRecordset(
            QStringLiteral("SELECT [%1] FROM [Setup]").arg(fieldName), dao::dbOpenSnapshot);
        RefreshDbCache();
        return rows.isEOF() ? QString() : rows[0].toString();
    } catch (const VbError&) {
        return {};
    }
}

void ShowCalendarForDate(DateBox* box) {
    box->showCalendar();
}
