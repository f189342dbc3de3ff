#include "shared/library/RecordDetails.h"

#include "platform/dao/DBEngine.h"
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
    const QString* databasePath;
    std::vector<DetailTable> tables;
};

const std::vector<CategoryDetails>& detailsByCategory() {
    static const std::vector<CategoryDetails> details = {
        {"O",
         &HowToDBPath,
         {{"GeneralHealth", "IDNUM"},
          {"HealthVisits", "ID"},
          {"Weight", "ID"},
          {"Injections", "ID"},
          {"HealthData", "ID"}}},
        {"L", &ProfileDBPath, {{"ProfileData", "ID"}, {"ProfileSound", "ID"}}},
        {"P", &ContactsDBPath, {{"ContactData", "ID"}}},
        {"Q", &SportsDBPath, {{"Personal", "IDNUM"}, {"Golf", "IDNUM"}}},
        {"R", &RecipeDBPath, {{"Ingredients", "ID"}}},
        {"MV",
         &HowToDBPath,
         {{"VehicleLogData", "ID"}, {"VehiclePictures", "ID"}, {"VehicleServiceData", "ID"}}},
        {"Z", &GardenDBPath, {{"GardenData", "ID"}}},
    };
    return details;
}

} // namespace

void DeleteRecordDetails(int recordId) {
    if (recordId < 1)
        return;
    const auto& all = detailsByCategory();
    const auto details = std::find_if(all.begin(), all.end(), [](const CategoryDetails& c) {
        return CurrentCategory == QLatin1String(c.category);
    });
    if (details == all.end())
        return;
    dao::Database db;
    try {
        db = dao::DBEngine::OpenDatabase(*details->databasePath);
    } catch (const VbError&) {
        return; // a database that cannot be opened is skipped silently
    }
    // A table that fails is skipped; the next one is still emptied.
    for (const DetailTable& detail : details->tables) {
        try {
            db.Execute(QStringLiteral("DELETE FROM [%1] WHERE [%2] = ?")
                           .arg(QLatin1String(detail.table), QLatin1String(detail.linkColumn)),
                       {dao::Value(recordId)});
        } catch (const VbError&) {
        }
    }
    db.Close();
}
