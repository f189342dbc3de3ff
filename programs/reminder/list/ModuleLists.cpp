/*
 * Looks up the settings of a record-list module by its code in a constant table. The table is
 * built on the first call and lives until the program ends, so the returned pointer may be kept
 * and must not be deleted. A caller has to test it for nullptr before reading a field.
 */
#include "programs/reminder/list/ModuleLists.h"

const ModuleList* FindModuleList(const QString& code) {
    using K = KindTarget;
    using T = TreeKind;
    using F = SuiteFile;
    // Each row is filled by position in the order of ModuleList's fields, so a field added or
    // moved there means changing the rows too; the four closing flags are bound, gridShown,
    // needsFile and protectedFile. In these rows gridShown is true exactly where the tree is
    // T::None (F, G, J and N). The treeCode need not equal the code: MV carries "O" and P an empty
    // string.
    static const ModuleList table[] = {
        {"C", "Christmas Card List", K::None, T::Records, 2, F::Contacts, "", "", "C", false, false,
         false, false},
        {"D", "Business Phone Numbers", K::None, T::Records, 2, F::Contacts, "", "", "D", false,
         false, false, false},
        {"F", "File Backup", K::None, T::None, 0, F::Main, "", "", "", true, true, false, false},
        {"G", "To Do", K::RecordKind, T::None, 0, F::Main, "", "", "", true, true, false, false},
        {"I", "Inventory", K::RecordKind, T::Records, 0, F::Assets, "INVENTORY", "ITEM", "I", true,
         false, false, false},
        {"J", "Journal", K::RecordKind, T::None, 0, F::Journal, "", "", "", true, true, true, true},
        {"K", "Books", K::RecordKind, T::Records, 0, F::Books, "BOOKS", "TITLE", "K", true, false,
         false, false},
        {"L", "Profile", K::RecordKind, T::Records, 0, F::Profile, "PROFILE", "SURNAME", "L", true,
         false, false, false},
        {"MV", "Vehicle", K::RecordKind, T::Records, 0, F::HowTo, "MOTORVEHICLE", "VEHICLEMAKE",
         "O", true, false, false, false},
        {"N", "Notes", K::RecordKind, T::None, 0, F::Notes, "", "", "", true, true, true, false},
        {"O", "Health", K::Category, T::Records, 0, F::HowTo, "HEALTH", "USERNAME", "O", true,
         false, false, false},
        {"P", "Contacts", K::Category, T::Contacts, 1, F::Contacts, "", "", "", true, false, false,
         false},
        {"Q", "Golf", K::Category, T::Records, 0, F::Sports, "GENERAL", "USERNAME", "Q", true,
         false, false, false},
        {"R", "Recipes", K::Category, T::Records, 2, F::Recipe, "RECIPE", "TITLE", "R", true, false,
         false, false},
        {"T", "Private Phone Numbers", K::RecordKind, T::Records, 2, F::Contacts, "", "", "T",
         false, false, false, false},
        {"U", "Music", K::RecordKind, T::Records, 2, F::Music, "MUSIC", "TITLE", "U", true, false,
         false, false},
        {"V", "Movies", K::RecordKind, T::Records, 2, F::Movies, "MOVIES", "TITLE", "V", true,
         false, false, false},
        {"W", "Passwords", K::RecordKind, T::Records, 4, F::Passwords, "PASSWORDS", "USERNAME", "W",
         true, false, false, true},
        {"X", "Emergency Phone Numbers", K::RecordKind, T::Records, 2, F::Contacts, "", "", "X",
         false, false, false, false},
        {"Y", "How To", K::Category, T::Records, 1, F::HowTo, "HOWTO", "HOWTO", "Y", true, false,
         false, false},
        {"Z", "Gardening", K::Category, T::Records, 2, F::Garden, "GARDEN", "PLANTNAME", "Z", true,
         false, false, false},
    };
    // The whole code is compared, with case, so "MV" finds its row while "M" and "mv" find none.
    // Codes must stay unique, since the first match ends the search.
    for (const ModuleList& m : table)
        if (code == QLatin1String(m.code))
            return &m;
    return nullptr;
}
