#pragma once

// A program folder with the settings file and HOWTO.MDB made through the
// real schema code, and ways to add and read people behind the window's back.

#include "platform/forms/DataGrid.h"
#include "programs/health/frmHealth.h"
#include "programs/health/frmHealthMeal.h"
#include "shared/template/AlbumPage.h"
#include "tests/support/RecordProgramFixture.h"
#include "tests/support/TestRows.h"

class HealthFixture : public RecordProgramFixture {
protected:
    HealthFixture()
        : RecordProgramFixture({HowToDBPath, "HOWTO.MDB", "O", SuiteFile::HowTo, SuiteVersion}) {}

    int addPerson(const QString& name) { return addRow("HEALTH", {{"USERNAME", name}}); }

    dao::Value stored(int id, const char* field) {
        return StoredField(HowToDBPath, "HEALTH", id, field);
    }

    // A field of the person's first general-health row; "<no row>" without one.
    QString generalField(int id, const QString& field) {
        dao::Database db = dao::DBEngine::OpenDatabase(HowToDBPath);
        dao::Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT [%1] FROM [GENERALHEALTH] WHERE [IDNUM]=? ORDER BY [ID]")
                .arg(field),
            dao::dbOpenSnapshot, {dao::Value(id)});
        const QString value = rs.isEOF() ? QStringLiteral("<no row>") : rs[0].toString();
        db.Close();
        return value;
    }
};

// HOWTO.MDB made, and the window as the start leaves it, its timer run.
using HealthWindowFixture = RecordWindowFixture<HealthFixture, frmHealth>;
