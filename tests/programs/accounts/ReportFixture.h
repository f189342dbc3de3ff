#pragma once

// The accounts reports recorded on the test printer, from a small database
// with a July fiscal year and no chart of accounts, on 2 April 2025.

#include "tests/programs/accounts/AccountsFixture.h"
#include "tests/shared/reports/ReportDoubles.h"
#include "tests/support/Golden.h"

class AccountsReportFixture : public AccountsFixture {
protected:
    AccountsReportFixture() : clock_(QDateTime(QDate(2025, 4, 2), QTime(10, 0))) {
        ResetReportEngine();
        createDatabases();
        dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
        db.Execute("DELETE FROM [Accounts]");
        db.Execute("DELETE FROM [Setup]");
        db.Close();
    }
    ~AccountsReportFixture() override { ScriptFile.reset(); }

    void setup(RowFields fields) {
        fields.push_back({"FiscalMonth", "July"});
        addRow(AccountsDBPath, "Setup", fields);
    }
    void account(const char* name, const char* type) {
        addRow(AccountsDBPath, "Accounts", {{"Name", name}, {"Type", type}});
    }
    // The recorded report after its header lines, the program folder's path
    // made neutral.
    QStringList script() const {
        QStringList lines = ReadScriptFileLines(folder_.file("PRINT.TMP")).mid(4);
        lines.replaceInStrings(folder_.path(), "FOLDER");
        return lines;
    }
    void expectGoldenScript(const char* name) const {
        expectGolden(script().join("\r\n") + "\r\n",
                     QStringLiteral("tests/programs/accounts/fixtures/%1.TMP").arg(name));
    }
    // The texts printed on the line that holds the label, after it.
    QStringList textsBeside(const QString& label) const {
        const QStringList lines = script();
        QStringList texts;
        QString y;
        for (const QString& line : lines) {
            const qsizetype quote = line.indexOf(", \"");
            if (quote < 0)
                continue;
            const QString at = line.left(quote).section(',', 1);
            const QString text = line.mid(quote + 3).chopped(1);
            if (!y.isEmpty() && at == y)
                texts << text;
            else if (y.isEmpty() && text == label)
                y = at;
            else if (!y.isEmpty())
                break;
        }
        return texts;
    }

    FixedClock clock_;
    TestPrinters printers_;
    ScriptedPreviewWindows windows_;
};
