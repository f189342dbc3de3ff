#include "shared/admin/AdminSupport.h"

#include "platform/forms/MessageBox.h"
#include "platform/vb/VbError.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/ProgressWindow.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

FileTransaction::FileTransaction(const dao::Database& db) : db_(db) {
    db_.Execute(QStringLiteral("BEGIN IMMEDIATE"));
    open_ = true;
}

FileTransaction::~FileTransaction() {
    if (!open_)
        return;
    try {
        db_.Execute(QStringLiteral("ROLLBACK"));
    } catch (const VbError&) {
        // Closing the connection rolls back whatever is left.
    }
}

void FileTransaction::commit() {
    db_.Execute(QStringLiteral("COMMIT"));
    open_ = false;
}

ContactNameRulesInForce::ContactNameRulesInForce() : category_(CurrentCategory) {
    CurrentCategory = QStringLiteral("P");
}

ContactNameRulesInForce::~ContactNameRulesInForce() {
    CurrentCategory = category_;
}

ToolRun::ToolRun() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ShowProgress(true);
}

ToolRun::~ToolRun() {
    ShowProgress(false);
    QGuiApplication::restoreOverrideCursor();
}

void ToolRun::step(long long done, long long total) {
    UpdateProgress(done, total);
    QCoreApplication::processEvents();
}

long long countRows(dao::Recordset& rs) {
    if (rs.isEOF())
        return 0;
    rs.MoveLast();
    const long long total = rs.RecordCount();
    rs.MoveFirst();
    return total;
}

QString fieldText(const dao::Recordset& rs, const QString& field) {
    return rs[field].toString();
}

QString pathSetting(const QString& key) {
    return ReadIniValue(SettingsFilePath, QStringLiteral("Settings"), key, QString());
}

bool pictureFileExists(const QString& storedPath) {
    if (storedPath.trimmed().isEmpty())
        return false;
    const QFileInfo file(QString(storedPath).replace(QLatin1Char('\\'), QLatin1Char('/')));
    return file.isFile() && !file.isHidden();
}

void ReportToolFailure(const QString& tool, const VbError& error) {
    MsgBox(tool + QStringLiteral(" stopped: ") + error.description() +
               QStringLiteral("\r\nNothing was changed."),
           vbCritical);
}

bool ConfirmTool(const QString& question) {
    return MsgBox(question, vbYesNo | vbQuestion) == vbYes;
}
