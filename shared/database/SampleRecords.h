#pragma once

// The default rows and the sample rows the hub's start gives the suite's
// tables when they are empty, so that a new installation opens every module
// on an example; and the repair of records whose name is blank.

#include "shared/database/SuiteDatabases.h"

#include "platform/dao/Database.h"

#include <QString>

#include <span>

struct SampleContext {
    // The date display setting: formats the date of the accounts' first rows.
    QString dateDisplay;
    // "orvane2.jpg" in the program folder, or empty when it is not there.
    QString samplePicturePath;
    // Enters the texts of two sample appointments.
    QString productName;
};

// One step of the start: a look at one table of one file, and what it adds
// or mends there.
struct SampleBlock {
    SuiteFile file;
    void (*run)(const dao::Database& db, const SampleContext& context);
};

// The main database's one Setup row, when the table has none.
void AddMainSetupRow(const dao::Database& db, const SampleContext& context);
// The two sample contacts (a business and a private person) when the
// Contacts table is empty, and the person's album row under the ID the
// person was given: the album never lands on a user's own contact.
void AddSampleContacts(const dao::Database& db, const SampleContext& context);

// The sample recipe and its eight ingredient lines, linked by the recipe's
// new ID, when the Recipe table is empty.
void AddSampleRecipe(const dao::Database& db, const SampleContext& context);

// The four example profiles when the PROFILE table is empty, and the
// fourth one's album row under its new ID when ProfileData is empty too.
// A table that holds rows is left as it is.
void AddSampleProfiles(const dao::Database& db, const SampleContext& context);
// The steps of one file, run on the open database: a record program's start
// gives its own file its sample rows.
void AddSampleRecords(const dao::Database& db, SuiteFile file, const SampleContext& context);
// The sample golfer with a ten-picture album under the golfer's new ID, when
// the GENERAL table is empty; otherwise golfers with a blank name are named.
void AddSampleGolfer(const dao::Database& db, const SampleContext& context);

// The public plant-database site a plant's web-site field falls back to.
inline constexpr const char* DefaultPlantWebsite = "https://plants.usda.gov";

// The sample plant when the Garden table is empty; a table with rows is
// left as it is.
void AddSamplePlant(const dao::Database& db);

// The two sample occasions of the given year when the Occasion table is
// empty, with their names, and the names' gifts and stocking fillers under
// the names' new IDs, in one transaction. Names, gifts and stocking fillers
// already stored stay beside them.
void AddSampleGifts(const dao::Database& db, int year);

// The steps in the order the start runs them.
std::span<const SampleBlock> SuiteSampleBlocks();
