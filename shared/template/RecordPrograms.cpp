/*
 * Holds the fixed table of the record programs and looks rows up by code. The table is written in
 * two parts, the program's own values in RecordPrograms and its window names in templateWindows,
 * which withTemplateWindows joins by code when the table is first asked for. After that it does
 * not change, so the pointers and references the lookups give stay valid while the program runs.
 * FindRecordProgram answers an unknown code with nullptr, while CurrentRecordProgram throws.
 */
#include "shared/template/RecordPrograms.h"

#include "shared/library/ProgramSettings.h"

#include <stdexcept>
#include <vector>

namespace {

// These notes are copied into the table when it is built, so the first call of RecordPrograms has
// to come after this file's globals are constructed, not from the initializer of a global
// elsewhere.
const QString kOverviewNote = QStringLiteral(
    "PLEASE NOTE: if a picture does NOT appear in the list then it may be too large. JPG format "
    "files less than 1 meg in size are recommended.");
const QString kThumbnailNote =
    QStringLiteral("Please Note: If a picture does NOT appear normally the image is too large. It "
                   "is recommended to reduce the size of the jpg images.");

// Help and picture windows of the programs, by code.
TemplateWindows templateWindows(const QString& code) {
    // The values are given by position, in the order of the members of TemplateWindows: main
    // window, information windows, memo box, picture-file dialog, picture overview. What a row
    // leaves out at its end keeps its default, and an empty window name means the program has
    // none. "K" therefore writes {} for the memo box to reach the picture dialog behind it, and
    // stops before the overview. "P" has an empty information list, so a reader must not count on
    // a first entry.
    static const std::vector<std::pair<QString, TemplateWindows>> windows = {
        {"MV",
         {"frmVehicle",
          {{"frmVehicleInfo", "VEHICLE INFORMATION", "INFOVEHICLE.RTF"}},
          "frmVehicleEdit",
          {"frmVehicleDataPath", "Vehicle Picture", "Vehicle Other Picture ", 6},
          {"frmVehiclePictureSort", "View All Pictures - ", 140, 150, 20, kOverviewNote}}},
        {"P", {"frmContacts", {}, "frmContactEdit"}},
        {"R", {"frmRecipes", {{"frmRecipeInfo", "RECIPE INFORMATION", "INFORECIPE.RTF"}}}},
        {"EX",
         {"frmVelmoExpenses",
          {{"frmVelmoExpensesInfo", "EXPENSES INFORMATION", ""},
           {"frmInvoiceInfo", "INVOICE INFORMATION", ""}}}},
        {"O",
         {"frmHealth",
          {{"frmHealthInfo", "HEALTH INFORMATION", "INFOHEALTH.RTF"}},
          "frmHealthEdit",
          {"frmHealthDataPath", "Health Picture", "Health Picture ", 10},
          {"frmHealthPictureSort", "View All Pictures - ", 140, 150, 20, kOverviewNote}}},
        {"Q",
         {"frmGolf",
          {{"frmGolfInfo", "GOLF INFORMATION", "INFOSPORT.RTF"}},
          "frmGolfEdit",
          {"frmGolfDataPath", "Sport Picture", "Sport Picture ", 10, true, true},
          {"frmThumbnails", "Thumbnail View", 80, 90, 20, kThumbnailNote, true, true}}},
        {"L",
         {"frmProfile",
          {{"frmProfileInfo", "PROFILE INFORMATION", "INFOPROFILE.RTF"}},
          "frmProfileEdit",
          {"frmProfileDataPath", "Profile Picture", "Profile Other Picture ", 6}}},
        {"Z",
         {"frmGarden",
          {{"frmGardenInfo", "GARDEN INFORMATION", "INFOGARDEN.RTF"}},
          "frmGardenEdit",
          {"frmGardenDataPath", "Garden Picture", "Garden Other Picture ", 6}}},
        {"M", {"frmGifts", {{"frmGiftsInfo", "GIFTS INFORMATION", "INFOGIFTS.RTF"}}}},
        {"I",
         {"frmInventory",
          // Its picture is chosen in the shared picture-file dialog.
          {{"frmAssetsInfo", "ASSET INFORMATION", ""}}}},
        {"K",
         {"frmBooks",
          {{"frmBooksInfo", "BOOKS INFORMATION", ""}},
          {},
          {"frmBooksDataPath", "Book Picture", {}, 0, true}}},
        {"V",
         {"frmMovies",
          {{"frmMovieInfo", "MOVIES INFORMATION", ""}},
          {},
          {"frmMovieDataPath", "Movie Picture", {}, 0, true}}},
        {"U",
         {"frmMusic",
          {{"frmMusicInfo", "MUSIC INFORMATION", "INFOMUSIC.RTF"}},
          {},
          {"frmMusicDataPath", "Music Picture", {}, 0, true}}},
    };
    // The whole code is compared, with regard to case: "V" passes over "MV" and stops at the
    // movies.
    for (const auto& [rowCode, values] : windows)
        if (rowCode == code)
            return values;
    // An unknown code is no error here: it gives empty window names, which read as windows the
    // program does not have. A program added to RecordPrograms needs a row above under the same
    // code, or it silently goes without them.
    return {};
}

// Overwrites the windows of every row, so a value given for them in the table of RecordPrograms
// would be lost; they belong in templateWindows.
std::vector<RecordProgram> withTemplateWindows(std::vector<RecordProgram> rows) {
    for (RecordProgram& row : rows)
        row.windows = templateWindows(row.code);
    return rows;
}

} // namespace

std::span<const RecordProgram> RecordPrograms() {
    using F = SuiteFile;
    // Built once, at the first call. The values again go by position, so a member added to
    // RecordProgram anywhere but at its end shifts those behind it. databasePath is the address of
    // a global, not a copy of its text: a path loaded later is seen through the row. "MV" and "O"
    // point to the same HowToDBPath and name the same file, but only "MV" has a version, 336,
    // against 0 for "O".
    static const std::vector<RecordProgram> rows = withTemplateWindows({
        {"MV",
         "Velmo Vehicle",
         "VelmoVehicle",
         {"Velmo Vehicle is already running", "van.jpg", "VehicleSplashScreen"},
         "HowToDBPath",
         "HOWTO.MDB",
         &HowToDBPath,
         336,
         F::HowTo},
        {"P",
         "Velmo Contacts",
         "VelmoContacts",
         {"Velmo Contacts is already running", "contacts.jpg", "ContactsSplashScreen"},
         "ContactsDBPath",
         "CONTACTS.MDB",
         &ContactsDBPath,
         339,
         F::Contacts},
        {"R",
         "Velmo Recipes",
         "VelmoRecipes",
         {"Velmo Recipes is already running", "recipe.jpg", "RecipeSplashScreen"},
         "RecipeDBPath",
         "RECIPE.MDB",
         &RecipeDBPath,
         339,
         F::Recipe},
        {"EX",
         "Velmo Accounts",
         "VelmoAccounts",
         {"Velmo Accounts is already running", "accounts.jpg", ""},
         "AccountsDBPath",
         "ACCOUNTS.MDB",
         &AccountsDBPath,
         336,
         F::Accounts,
         /*startFormStays=*/true},
        // No check: its HOWTO.MDB is the vehicle program's to create and upgrade.
        {"O",
         "Velmo Health",
         "VelmoHealth",
         {"Velmo Health is already running", "health.jpg", "HealthSplashScreen"},
         "HowToDBPath",
         "HOWTO.MDB",
         &HowToDBPath,
         0,
         F::HowTo},
        {"Q",
         "Velmo Golf",
         "VelmoGolf",
         {"Velmo Golf is already running", "golf.jpg", "GolfSplashScreen"},
         "SportsDBPath",
         "SPORTS.MDB",
         &SportsDBPath,
         339,
         F::Sports},
        {"L",
         "Velmo Profile",
         "VelmoProfile",
         {"Velmo Profile is already running", "profile.jpg", "ProfileSplashScreen"},
         "ProfileDBPath",
         "PROFILE.MDB",
         &ProfileDBPath,
         336,
         F::Profile},
        {"Z",
         "Velmo Garden",
         "VelmoGarden",
         {"Velmo Garden is already running", "gardening.jpg", "GardenSplashScreen"},
         "GardenDBPath",
         "GARDEN.MDB",
         &GardenDBPath,
         339,
         F::Garden},
        // Its own settings file, and a database whose definitions it gives itself.
        {"M",
         "Velmo Gifts",
         "VelmoGifts",
         {"Velmo Gifts is already running", "gifts.jpg", "GiftsSplashScreen", "ZQR.ini"},
         "GiftsDBPath",
         "GIFTS.MDB",
         &GiftsDBPath,
         336,
         std::nullopt},
        {"I",
         "Velmo Assets",
         "VelmoAssets",
         {"Velmo Assets is already running", "assets.jpg", "AssetSplashScreen"},
         "AssetsDBPath",
         "ASSETS.MDB",
         &AssetsDBPath,
         336,
         F::Assets},
        // A second copy ends without a word.
        {"K",
         "Velmo Books",
         "VelmoBooks",
         {"", "books.jpg", "BooksSplashScreen"},
         "BooksDBPath",
         "BOOKS.MDB",
         &BooksDBPath,
         336,
         F::Books},
        {"V",
         "Velmo Movies",
         "VelmoMovies",
         {"Velmo Movies is already running", "movie.jpg", "MovieSplashScreen"},
         "MovieDBPath",
         "MOVIES.MDB",
         &MovieDBPath,
         336,
         F::Movies},
        {"U",
         "Velmo Music",
         "VelmoMusic",
         {"Velmo Music is already running", "music.jpg", "MusicSplashScreen"},
         "MusicDBPath",
         "MUSIC.MDB",
         &MusicDBPath,
         336,
         F::Music},
    });
    // The span only refers to the vector, which is static and const, so callers may keep it.
    return rows;
}

// The pointer leads into the shared table: the caller must not delete it and may keep it. The
// search is linear and takes the first match, so codes have to stay unique.
const RecordProgram* FindRecordProgram(const QString& code) {
    for (const RecordProgram& program : RecordPrograms())
        if (program.code == code)
            return &program;
    return nullptr;
}

// CurrentCategory is read anew at each call, so it must be set before the first one, and a later
// change of it selects another row.
const RecordProgram& CurrentRecordProgram() {
    if (const RecordProgram* program = FindRecordProgram(CurrentCategory))
        return *program;
    // A reference cannot stand for "none", so a wrong code ends in an exception that names it.
    throw std::invalid_argument("no record program has the code " + CurrentCategory.toStdString());
}
