/*
 * Deletes a record together with the rows in other tables that refer to it.
 * DeleteRecordWithDetails opens a transaction, has DeleteRecordDetails remove the linked rows,
 * deletes the record through the data control, then commits or rolls back. The global
 * CurrentCategory selects the tables, so it must fit the database in use.
 */
#include "shared/library/RecordDetails.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/MessageBox.h"
#include "platform/vb/VbError.h"
#include "shared/library/ProgramSettings.h"

#include <algorithm>
#include <vector>

namespace {

struct DetailTable {
    const char* table;
    const char* linkColumn; // holds the owning record's ID
};

struct CategoryDetails {
    const char* category;
    std::vector<DetailTable> tables;
};

// Built once, on first use. The search takes the first match, so a category needs all its tables
// in a single entry.
const std::vector<CategoryDetails>& detailsByCategory() {
    static const std::vector<CategoryDetails> details = {
        {"O",
         {{"GeneralHealth", "IDNUM"},
          {"HealthVisits", "ID"},
          {"Weight", "ID"},
          {"Injections", "ID"},
          {"HealthData", "ID"}}},
        {"L", {{"ProfileData", "ID"}, {"ProfileSound", "ID"}}},
        {"P", {{"ContactData", "ID"}}},
        {"Q", {{"Personal", "IDNUM"}, {"Golf", "IDNUM"}}},
        {"R", {{"Ingredients", "ID"}}},
        {"MV", {{"VehicleLogData", "ID"}, {"VehiclePictures", "ID"}, {"VehicleServiceData", "ID"}}},
        {"Z", {{"GardenData", "ID"}}},
    };
    return details;
}

void tellNotDeleted(const VbError& error) {
    MsgBox(QStringLiteral("The record was not deleted:\r\n") + error.description(), vbExclamation);
}

} // namespace

void DeleteRecordDetails(const dao::Database& db, int recordId) {
    if (recordId < 1)
        return;
    const auto& all = detailsByCategory();
    const auto details = std::find_if(all.begin(), all.end(), [](const CategoryDetails& c) {
        return CurrentCategory == QLatin1String(c.category);
    });
    if (details == all.end())
        return;
    // Table and column names cannot be bound as parameters, so they are put into the text from the
    // fixed list; the ID is bound. Category "R" with ID 7 deletes from [Ingredients] where [ID] is
    // 7.
    for (const DetailTable& detail : details->tables)
        db.Execute(QStringLiteral("DELETE FROM [%1] WHERE [%2] = ?")
                       .arg(QLatin1String(detail.table), QLatin1String(detail.linkColumn)),
                   {dao::Value(recordId)});
}

bool DeleteRecordWithDetails(DataControl& records, int recordId) {
    dao::Workspace& workspace = dao::DBEngine::Workspaces(0);
    // Kept apart from the second try because a failed BeginTrans leaves no transaction to roll
    // back.
    try {
        workspace.BeginTrans(); // a file another program holds locked fails here
    } catch (const VbError& error) {
        tellNotDeleted(error);
        return false;
    }
    try {
        DeleteRecordDetails(records.Database(), recordId);
        // A refused delete of the record has told the user itself.
        if (!records.Delete()) {
            // Brings back the detail rows deleted just before.
            workspace.Rollback();
            return false;
        }
        workspace.CommitTrans();
        return true;
    } catch (const VbError& error) {
        // Rolls back before the message, so the transaction does not stay open while the box waits
        // for the user.
        workspace.Rollback();
        tellNotDeleted(error);
        return false;
    }
}
