/*
 * Describes the gifts database to the shared schema code: its file name, its version and the
 * functions that build its tables.
 */
#include "programs/gifts/basCreateGiftsDB.h"

#include "shared/database/TableBuilders.h"

DatabaseInstance GiftsDatabase() {
    return {QStringLiteral("GIFTS.MDB"),
            GiftsDatabaseVersion,
            {CreateOccasionTable, CreateNameTable, CreateGiftTable, CreateStockingTable,
             CreateCardTable},
            ConstructionErrorReport::DetailsOnly,
            BackupDateText::ShortDate,
            false,
            {}};
}
