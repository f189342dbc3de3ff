#pragma once

// The vehicle program's folder: its three files and globals, the rows that
// fill them, and the window made ready for a year's report of a vehicle.

#include "bench/support/BenchFolder.h"
#include "platform/dao/DBEngine.h"
#include "platform/forms/DataControl.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/Format.h"
#include "programs/vehicle/frmVehicle.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"
#include "shared/template/RecordSettings.h"

#include <QComboBox>
#include <QTabBar>
#include <QTemporaryDir>

// A day of 2004 in the user's short date order.
inline QString DayOf2004(int n) {
    return vb::Format(vb::DateSerial(2004, 1, 1 + n % 366), ShortDateFormat);
}

// The vehicle numbered i: its make over every letter, one of 40 categories.
inline void AddVehicle(dao::Database& db, int i, const QString& picture) {
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    db.Execute(QStringLiteral("INSERT INTO [MotorVehicle] ([ID],[VEHICLEMAKE],[VEHICLEMODEL],"
                              "[YEAR],[CATEGORY],[COST],[FILENAME]) VALUES (?,?,?,?,?,?,?)"),
               {i, QString(letters[(i * 7) % 26] + QStringLiteral("make %1").arg(i % 300)),
                QStringLiteral("Model %1").arg(i), QString::number(1960 + i % 60),
                QStringLiteral("Category %1").arg(i % 40), 1000.0 + i, picture});
}

// Trips on the days of 2004 in turn, every other one on business.
inline void AddVehicleTrips(dao::Database& db, int id, int trips) {
    for (int row = 0; row < trips; ++row)
        db.Execute(
            QStringLiteral("INSERT INTO [VehicleLogData] ([ID],[DATE],[START],"
                           "[FINISH],[BUSINESS],[REASON]) VALUES (?,?,'100','150',?,?)"),
            {id, DayOf2004(row), row % 2 == 0, QStringLiteral("Trip %1 to the client").arg(row)});
}

// Services on the days of 2004 in turn, each with a long reason.
inline void AddVehicleServices(dao::Database& db, int id, int services) {
    for (int row = 0; row < services; ++row)
        db.Execute(QStringLiteral("INSERT INTO [VehicleServiceData] ([ID],[DATE],"
                                  "[GARAGENAME],[PARTSCOST],[LABOURCOST],[GST],[TOTALCOST],"
                                  "[EXPENSEREASON]) VALUES (?,?,'Garage',10,20,3,33,?)"),
                   {id, DayOf2004(row),
                    QStringLiteral("A service with new parts and the usual checks of the "
                                   "brakes, the lights and the tyres, number %1")
                        .arg(row)});
}

class VehicleFiles {
public:
    VehicleFiles() {
        use();
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::HowTo, 336), HowToDBPath);
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Main), DataPath);
        CreateDatabase(SuiteDatabaseInstance(SuiteFile::Accounts), AccountsDBPath);
    }
    // Points the program's globals here: several folders live in one bench.
    void use() const {
        UseProgramFolder(dir_.path());
        DateDisplay = ShortDateFormat;
        NumberFormat = QStringLiteral("######0.00");
        CurrentCategory = QStringLiteral("MV");
        HowToDBPath = programFile(QStringLiteral("HOWTO.MDB"));
        DataPath = programFile(QStringLiteral("VELMO.MDB"));
        AccountsDBPath = programFile(QStringLiteral("ACCOUNTS.MDB"));
    }

private:
    QTemporaryDir dir_;
};

// The window on the vehicle, its print panel on the page (4: services, 5:
// the log) with the year 2004 chosen.
inline void ChooseYear2004(frmVehicle& w, int vehicle, int page) {
    w.dtaVehicleData->FindFirst(QStringLiteral("ID=?"), {dao::Value(vehicle)});
    w.TabStrip1->setCurrentIndex(page - 1);
    w.cmdPrint_Click();
    w.cmbYear->clear();
    w.cmbYear->addItem(QStringLiteral("2004"));
    w.cmbYear->setCurrentIndex(0);
    w.GetPeriod();
}
