#pragma once

// A program folder with the settings file and GARDEN.MDB, and ways to add
// and read plants behind the window's back.

#include "programs/garden/frmGarden.h"
#include "tests/support/RecordProgramFixture.h"

class GardenFixture : public RecordProgramFixture {
protected:
    GardenFixture()
        : RecordProgramFixture({GardenDBPath, "GARDEN.MDB", "Z", SuiteFile::Garden, 339}) {}

    int addPlant(const QString& name, const QString& category = {}, const QString& period = {}) {
        return addRow("GARDEN", {{"PlantName", name},
                                 {"SORTNAME", name.toUpper()},
                                 {"Category", category},
                                 {"PlantTime", period}});
    }
};

using GardenWindowFixture = RecordWindowFixture<GardenFixture, frmGarden>;
