/*
 * Puts names and titles into name case in six tables, one pass after another, while a progress
 * window follows. FixDataCapitalisation hands repairRows a path, a query and a rewrite function;
 * repairRows does the walking, saving and error handling, so a rewrite function only sets fields
 * of the current row. A database error costs one row or the rest of one pass, and the next pass
 * still runs.
 */
#include "shared/library/CapitalisationRepair.h"

#include "platform/dao/DBEngine.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbError.h"
#include "shared/library/NameCase.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/ProgressWindow.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

#include <functional>

namespace {

using RowRewrite = std::function<void(dao::Recordset&)>;

QString properName(const QString& text) {
    // ProperCaseName gets a copy of its own, as text is const.
    QString proper = text;
    return ProperCaseName(proper);
}

QString fieldText(const dao::Recordset& rs, const char* field) {
    return rs[QLatin1String(field)].toString();
}

void rewriteContact(dao::Recordset& rs) {
    const QString first = properName(fieldText(rs, "FIRSTNAME"));
    const QString last = InNameCase(fieldText(rs, "LASTNAME"));
    rs.setValue(QStringLiteral("FIRSTNAME"), first);
    rs.setValue(QStringLiteral("MIDDLENAME"), properName(fieldText(rs, "MIDDLENAME")));
    rs.setValue(QStringLiteral("LASTNAME"), last);

    // A person sorts by "LAST, First"; a business by its company name.
    const dao::Value isPerson = rs[QStringLiteral("PRIVATE")];
    QString sortName;
    // A Null in PRIVATE counts as a business.
    if (!isPerson.isNull() && isPerson.toBool()) {
        // The comma comes only with a first name: Anna Smith sorts as "SMITH, Anna" with
        // UseUpperCaseNames set, and a blank first name leaves just "SMITH".
        const QString tail = vb::Trim(first).isEmpty() ? QString() : QStringLiteral(", ") + first;
        sortName = UseUpperCaseNames ? vb::UCase(last) + tail : properName(last + tail);
    } else {
        sortName = InNameCase(fieldText(rs, "COMPANYNAME"));
    }
    rs.setValue(QStringLiteral("SORTNAME"), sortName);
    rs.setValue(QStringLiteral("FULLNAME"), sortName);
}

// The returned function keeps the pointer and not a copy of the text, so field must outlive it;
// the string literals passed here do.
RowRewrite rewriteField(const char* field) {
    return [field](dao::Recordset& rs) {
        rs.setValue(QLatin1String(field), InNameCase(fieldText(rs, field)));
    };
}

// A blank path or a missing file makes repairRows skip the pass without a message.
bool isExistingFile(const QString& path) {
    const QString trimmed = vb::Trim(path);
    return !trimmed.isEmpty() && QFileInfo(trimmed).isFile();
}

// One pass: every row of the query rewritten and saved in turn, the bar
// following. A row that cannot be saved keeps its old text.
void repairRows(const QString& path, const QString& sql, const RowRewrite& rewrite) {
    if (!isExistingFile(path))
        return;
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(vb::Trim(path));
        dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenDynaset);
        if (rs.isEOF())
            return;
        // A DAO dynaset counts only the rows visited so far, so the total is right only after
        // MoveLast. The test for an empty set comes before, as there would be no row to move to.
        rs.MoveLast();
        const long long total = rs.RecordCount();
        rs.MoveFirst();
        UpdateProgress(0, total);
        long long done = 0;
        while (!rs.isEOF()) {
            try {
                rs.Edit();
                rewrite(rs);
                rs.Update();
            } catch (const VbError&) {
                // Edit itself may have failed, and then there is nothing to cancel. An edit left
                // open has to be dropped before moving on.
                if (rs.EditMode() != dao::Editing::None)
                    rs.CancelUpdate();
            }
            // Failed rows count too, so the bar still reaches the total.
            UpdateProgress(++done, total);
            QCoreApplication::processEvents();
            rs.MoveNext();
        }
    } catch (const VbError&) {
        // A database that cannot be opened or read: the rows saved so far stay saved.
    }
}

// Catalogue paths are read afresh, as the catalogue programs may have moved them.
QString reloadPath(QString& programCopy, const char* key) {
    // Stores the path in the program's variable as well as returning it, so later users of that
    // variable get the fresh path too.
    programCopy =
        ReadIniValue(SettingsFilePath, QStringLiteral("Settings"), QLatin1String(key), QString());
    return programCopy;
}

// Ties the wait cursor to a scope, so it is restored on every way out. Copying is barred because a
// copy would restore the cursor twice.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

void FixDataCapitalisation() {
    {
        BusyCursor busy;
        ShowProgress(true);
        // Only contacts whose CASE is False are touched; the other tables are rewritten in full.
        repairRows(ContactsDBPath, QStringLiteral("SELECT * FROM [CONTACTS] WHERE [CASE]=False;"),
                   rewriteContact);
        repairRows(reloadPath(MovieDBPath, "MovieDBPath"),
                   QStringLiteral("SELECT * FROM [MOVIES];"), rewriteField("TITLE"));
        repairRows(reloadPath(BooksDBPath, "BooksDBPath"), QStringLiteral("SELECT * FROM [BOOKS];"),
                   rewriteField("TITLE"));
        repairRows(reloadPath(MusicDBPath, "MUSICDBPath"), QStringLiteral("SELECT * FROM [MUSIC];"),
                   rewriteField("TITLE"));
        repairRows(reloadPath(AssetsDBPath, "AssetsDBPath"),
                   QStringLiteral("SELECT * FROM [INVENTORY];"), rewriteField("ITEM"));
        repairRows(DataPath, QStringLiteral("SELECT * FROM [EVENTS];"), rewriteField("SUBJECT"));
        ShowProgress(false);
    }
    // The block above has ended, so the wait cursor is already gone when the waiting events are
    // handled.
    QCoreApplication::processEvents();
}
