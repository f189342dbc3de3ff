#include "shared/database/DefaultAccounts.h"

#include "platform/dao/DBEngine.h"
#include "shared/library/DatabaseMaintenance.h"

namespace {

struct Account {
    const char* idNum;
    const char* name;
    const char* type;
};

// In the order they are added. "85" and "342.1" stand twice, each time with
// another name and type.
constexpr Account defaultChart[] = {
    {"85", "Purchases", "Cost Of Goods"},
    {"8", "Computer and Office Equipment", "Asset"},
    {"9", "Computer and Office Equipment - Depreciation", "Asset"},
    {"10", "Computer and Office Equipment - At Cost", "Asset"},
    {"11", "Motor Vehicle", "Asset"},
    {"342", "Motor Vehicle - at Cost", "Asset"},
    {"342.1", "Motor Vehicle - Depreciation", "Asset"},
    {"880", "Asset Purchases", "Asset"},
    {"202", "Advertising", "Expense"},
    {"212", "Bank Charges", "Expense"},
    {"218", "Cleaning", "Expense"},
    {"284", "Courier Fees", "Expense"},
    {"258", "Depreciation", "Expense"},
    {"296.1", "Electricity/Hydro", "Expense"},
    {"296.2", "Gas", "Expense"},
    {"30", "General Expenses", "Expense"},
    {"85", "GST - Payable", "Expense"},
    {"86", "PST - Payable", "Expense"},
    {"87", "Other Tax - Payable", "Expense"},
    {"302", "Insurance", "Expense"},
    {"303", "Internet - Web Hosting", "Expense"},
    {"314.2", "Lease Expenditure", "Expense"},
    {"40", "Legal Fees", "Expense"},
    {"41", "Loan Repayment", "Expense"},
    {"342.1", "Motor Vehicle - Petrol/Gas/Oil", "Expense"},
    {"342.2", "Motor Vehicle - Registration/Insurance", "Expense"},
    {"342.3", "Motor Vehicle - Repairs", "Expense"},
    {"342.4", "Motor Vehicle - Rental", "Expense"},
    {"46", "Other Expense", "Expense"},
    {"46.1", "Gratuity/Tip", "Expense"},
    {"356", "Postage and Freight", "Expense"},
    {"358.1", "Printing and Stationary", "Expense"},
    {"49", "Refund", "Expense"},
    {"366.1", "Rent and Rates", "Expense"},
    {"382.1", "Repairs and Maintenance", "Expense"},
    {"55", "Software", "Expense"},
    {"410.1", "Telephone", "Expense"},
    {"410.3", "Telephone - Mobile", "Expense"},
    {"62", "Travel Expenses", "Expense"},
    {"75", "Payroll Income", "Income"},
    {"76", "Other Income", "Income"},
    {"51", "Sales - General", "Income"},
    {"51.1", "Sales - Retail Sales", "Income"},
    {"51.2", "Sales - Service and Repairs", "Income"},
    {"311", "Personal Expenses", "Expense"},
};

} // namespace

void AddDefaultAccounts(const QString& accountsPath) {
    dao::Database accounts = dao::DBEngine::OpenDatabase(accountsPath);
    AddDefaultAccounts(accounts);
    accounts.Close();
}

void AddDefaultAccounts(const dao::Database& accounts) {
    dao::Workspace& workspace = dao::DBEngine::Workspaces(0);
    workspace.BeginTrans();
    try {
        dao::Recordset rows = accounts.OpenRecordset(QStringLiteral("SELECT * FROM [Accounts];"));
        RefreshDbCache();
        const bool empty = rows.RecordCount() == 0;
        rows.Close();
        if (empty) {
            for (const Account& account : defaultChart)
                AddAccountIfMissing(accounts, QString::fromUtf8(account.idNum),
                                    QString::fromUtf8(account.name),
                                    QString::fromUtf8(account.type));
        }
        workspace.CommitTrans();
    } catch (...) {
        workspace.Rollback();
        throw;
    }
}

void AddAccountIfMissing(const dao::Database& accounts, const QString& idNum, const QString& name,
                         const QString& type) {
    dao::Recordset same = accounts.OpenRecordset(
        QStringLiteral("SELECT * FROM [Accounts] WHERE [IDnum] = ? AND [Name] = ? AND [Type] = ?;"),
        dao::dbOpenDynaset, {idNum, name, type});
    RefreshDbCache();
    if (same.RecordCount() == 0) {
        same.AddNew();
        same.setValue(QStringLiteral("IDnum"), idNum);
        same.setValue(QStringLiteral("Name"), name);
        same.setValue(QStringLiteral("Type"), type);
        same.Update();
    }
    same.Close();
}
