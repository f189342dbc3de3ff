#pragma once

// A program folder with the settings file and PROFILE.MDB, and ways to add
// and read profiles behind the window's back.

#include "programs/profile/frmProfile.h"
#include "tests/support/RecordProgramFixture.h"

class ProfileFixture : public RecordProgramFixture {
protected:
    ProfileFixture()
        : RecordProgramFixture({ProfileDBPath, "PROFILE.MDB", "L", SuiteFile::Profile, 336}) {}

    int addProfile(const QString& surname, const QString& names = {},
                   const QString& category = {}) {
        return addRow("PROFILE",
                      {{"Surname", surname}, {"OtherNames", names}, {"Category", category}});
    }
};

using ProfileWindowFixture = RecordWindowFixture<ProfileFixture, frmProfile>;
