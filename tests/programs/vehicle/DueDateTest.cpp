/*
 * Clicks the due-date boxes of the vehicle window and checks the reminder rows they add to or
 * delete from the main database. A vehicle is stored first, then the window is opened and reads
 * its boxes from the rows already there, and a click changes those rows. The helpers reach the
 * database over connections of their own, so they see what was really stored and can also play
 * another program writing to it. The date order is shared by the whole process and decides the
 * wording of registration reminders.
 */
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "tests/programs/vehicle/VehicleFixture.h"
#include "tests/support/RecordingSounds.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A reminder row as the main database holds it: text and day.
struct Reminder {
    QString text;
    QDate day;
    // Comparing whole vectors of rows with EXPECT_EQ needs this operator.
    bool operator==(const Reminder&) const = default;
};

// Lets a failed comparison print the rows in readable form. It stands in the same namespace as
// Reminder so that the test library finds it.
std::ostream& operator<<(std::ostream& out, const Reminder& r) {
    return out << r.text.toStdString() << " @ " << r.day.toString(Qt::ISODate).toStdString();
}

class VehicleDueDates : public VehicleFixture {
protected:
    VehicleDueDates() {
        EXPECT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Main), DataPath));
        SoundsEnabled = true;
    }
    // The flag is global and outlives the test, so it is switched off again for the tests that
    // follow.
    ~VehicleDueDates() override { SoundsEnabled = false; }

    // The text and the day are bound as parameters, so an apostrophe needs no escaping. Table and
    // field names cannot be bound and are put into the statement itself.
    void addReminder(const char* table, const char* field, const QString& text, QDate day) {
        dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
        db.Execute(QStringLiteral("INSERT INTO [%1] ([%2], [DATE]) VALUES (?, ?)")
                       .arg(QLatin1String(table), QLatin1String(field)),
                   {dao::Value(text), dao::Value(VbDate::fromDate(day))});
        db.Close();
    }
    // The rows are copied out before the connection closes. The query has no ORDER BY, so a test
    // that expects several rows lists them in the order they were added.
    std::vector<Reminder> reminders(const char* table, const char* field) {
        dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
        dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT [%2], [DATE] FROM [%1]")
                                                 .arg(QLatin1String(table), QLatin1String(field)),
                                             dao::dbOpenSnapshot);
        std::vector<Reminder> rows;
        for (; !rs.isEOF(); rs.MoveNext())
            rows.push_back({rs[0].toString(), rs[1].toDate().date()});
        db.Close();
        return rows;
    }
    std::vector<Reminder> bills() { return reminders("BILLS", "BILL"); }
    std::vector<Reminder> appointments() { return reminders("APPOINTMENTS", "APPOINTMENT"); }

    int corolla(const char* insurance, const char* service = "") {
        return addVehicle({{"VEHICLEMAKE", "Toyota"},
                           {"VEHICLEMODEL", "Corolla"},
                           {"INSURANCEEXPIRYDATE", insurance},
                           {"NEXTSERVICEDATE", service}});
    }

    RecordingSounds sounds_;
};

const QDate christmas(2003, 12, 25);

TEST_F(VehicleDueDates, TickingAddsOneRowByTheBoxsOwnDateUnlessItsTwinIsThere) {
    // A tick needs a date that can be read: 31/02/2003 is no day, so it adds no row and leaves the
    // box clear, just as no date does. The twin differs from the text the window would write in
    // its capitals only, and must still count as the same reminder, leaving one row and not two.
    const struct {
        const char* name;
        const char* insurance;
        const char* service;
        bool insuranceBox; // else the next-service box
        bool twinInCapitals;
        std::vector<Reminder> bills;
        std::vector<Reminder> appointments;
        bool ticked;
    } cases[] = {
        {"insurance",
         "25/12/2003",
         "",
         true,
         false,
         {{"INSURANCE DUE - Toyota Corolla", christmas}},
         {},
         true},
        {"its twin in capitals",
         "25/12/2003",
         "",
         true,
         true,
         {{"INSURANCE DUE - TOYOTA COROLLA", christmas}},
         {},
         true},
        {"an empty date", "", "", true, false, {}, {}, false},
        {"no date", "31/02/2003", "", true, false, {}, {}, false},
        {"the next service",
         "25/12/2003",
         "01/03/2004",
         false,
         false,
         {},
         {{"NEXT SERVICE DUE - Toyota Corolla", QDate(2004, 3, 1)}},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The main database is made anew for each case, since a reminder left by the one before
        // would open the box already ticked.
        QFile::remove(DataPath);
        ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Main), DataPath));
        run("DELETE FROM [MotorVehicle]");
        corolla(c.insurance, c.service);
        sounds_.played.clear();
        frmVehicle& w = open();
        QCheckBox* box = c.insuranceBox ? w.chkInsuranceExpiryDate : w.chkNextServiceDate;
        EXPECT_FALSE(box->isChecked());
        // Another program wrote the twin since the boxes were read.
        if (c.twinInCapitals)
            addReminder("BILLS", "BILL", "INSURANCE DUE - TOYOTA COROLLA", christmas);
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_EQ(bills(), c.bills);
        EXPECT_EQ(appointments(), c.appointments);
        EXPECT_EQ(box->isChecked(), c.ticked);
        // The woosh for every reminder asked for, one already there included.
        EXPECT_EQ(sounds_.played.size(), c.ticked ? 1 : 0);
        EXPECT_TRUE(prompts().isEmpty());
        // The vehicle database is closed and the window destroyed, so that the next open() reads
        // its boxes afresh. The reference w is dead from here on.
        window_->VehicleDb.Close();
        window_.reset();
    }
}

TEST_F(VehicleDueDates, UntickingDeletesEveryRowOfThatDayInAnyCaseOnly) {
    // Two of the four rows match in text and day once case is ignored, and both must go with one
    // click. The third is a day later and the fourth names another model, so each shows that one
    // half of the match is not enough.
    corolla("25/12/2003");
    addReminder("BILLS", "BILL", "INSURANCE DUE - Toyota Corolla", christmas);
    addReminder("BILLS", "BILL", "insurance due - toyota corolla", christmas);
    addReminder("BILLS", "BILL", "INSURANCE DUE - Toyota Corolla", christmas.addDays(1));
    addReminder("BILLS", "BILL", "INSURANCE DUE - Toyota Camry", christmas);
    frmVehicle& w = open();
    ASSERT_TRUE(w.chkInsuranceExpiryDate->isChecked());
    QTest::mouseClick(w.chkInsuranceExpiryDate, Qt::LeftButton);
    const std::vector<Reminder> left = {{"INSURANCE DUE - Toyota Corolla", christmas.addDays(1)},
                                        {"INSURANCE DUE - Toyota Camry", christmas}};
    EXPECT_EQ(bills(), left);
    EXPECT_FALSE(w.chkInsuranceExpiryDate->isChecked());
}

TEST_F(VehicleDueDates, TheRegistrationKindFollowsTheDateOrderAndNeitherFindsTheOther) {
    addVehicle({{"VEHICLEMAKE", "Toyota"},
                {"VEHICLEMODEL", "Corolla"},
                {"REGISTRATIONEXPIRYDATE", "25/12/2003"}});
    frmVehicle& w = open();
    QTest::mouseClick(w.chkRegistrationExpiryDate, Qt::LeftButton);
    EXPECT_EQ(bills(), std::vector<Reminder>({{"REGISTRATION DUE - Toyota Corolla", christmas}}));

    // The order changes while the window is open. The date is typed again as 12/25/2003 because 25
    // cannot be a month, and it still means the same day.
    vb::setLocaleDateOrder(DateOrder::MonthFirst);
    SetDateFormats();
    w.txtRegoExpiryDate->setText("12/25/2003");
    w.RefreshDueDateChecks();
    EXPECT_FALSE(w.chkRegistrationExpiryDate->isChecked()); // not found under the other order
    QTest::mouseClick(w.chkRegistrationExpiryDate, Qt::LeftButton);
    // Month first the reminder is worded "PLATES DUE", so the row written under the other order is
    // no match and a second one is added for the same day. Unticking then removes only the row
    // with the current wording.
    EXPECT_EQ(bills(), std::vector<Reminder>({{"REGISTRATION DUE - Toyota Corolla", christmas},
                                              {"PLATES DUE - Toyota Corolla", christmas}}));
    QTest::mouseClick(w.chkRegistrationExpiryDate, Qt::LeftButton); // deletes its own only
    EXPECT_EQ(bills(), std::vector<Reminder>({{"REGISTRATION DUE - Toyota Corolla", christmas}}));
    // The date order is shared state, so it is put back to what the other tests expect.
    vb::setLocaleDateOrder(DateOrder::DayFirst);
    SetDateFormats();
}

TEST_F(VehicleDueDates, TextsAsTypedAndFailuresNameTheFile) {
    const struct {
        const char* name;
        QString make;
        bool removeFile;
        std::vector<Reminder> bills;
        QString message; // a part of the one message, "" for none
    } cases[] = {
        {"an apostrophe", "O'Neil", false, {{"INSURANCE DUE - O'Neil Corolla", christmas}}, ""},
        {"101 characters", QString(101 - 24, QLatin1Char('x')), false, {}, "field is too small"},
        {"a missing file", "Toyota", true, {}, "VELMO.MDB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(DataPath);
        if (!c.removeFile) {
            ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Main), DataPath));
        }
        run("DELETE FROM [MotorVehicle]");
        addVehicle({{"VEHICLEMAKE", c.make},
                    {"VEHICLEMODEL", "Corolla"},
                    {"INSURANCEEXPIRYDATE", "25/12/2003"}});
        dialogs_.messages.clear();
        sounds_.played.clear();
        frmVehicle& w = open();
        QTest::mouseClick(w.chkInsuranceExpiryDate, Qt::LeftButton);
        // In the last case there is no database file, so bills() would have nothing to open.
        if (!c.removeFile) {
            EXPECT_EQ(bills(), c.bills);
        }
        // A box may stay ticked only if its row was stored. After a failed write it must go back
        // to clear, with one message telling why.
        EXPECT_EQ(w.chkInsuranceExpiryDate->isChecked(), !c.bills.empty());
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompts().isEmpty());
        } else {
            ASSERT_EQ(prompts().size(), 1);
            EXPECT_TRUE(prompts()[0].contains(c.message, Qt::CaseInsensitive))
                << prompts()[0].toStdString();
            EXPECT_EQ(sounds_.played.size(), 1); // the woosh still follows
        }
        if (!c.bills.empty()) { // found and deleted like any other text
            QTest::mouseClick(w.chkInsuranceExpiryDate, Qt::LeftButton);
            EXPECT_TRUE(bills().empty());
        }
        window_->VehicleDb.Close();
        window_.reset();
    }
}

TEST_F(VehicleDueDates, TheSpaceBarActsAndARecordMoveRederivesTheBoxes) {
    corolla("25/12/2003", "01/03/2004");
    // A second vehicle without dates, for which no reminder can exist.
    const int bare = add("Volkswagen", "Golf");
    frmVehicle& w = open();
    ASSERT_EQ(w.txtMake->text(), "Toyota");
    w.chkNextServiceDate->setFocus();
    // The key must do the same work as a mouse click, adding the row and playing the sound, and
    // not merely change the tick.
    QTest::keyClick(w.chkNextServiceDate, Qt::Key_Space);
    QTest::mouseClick(w.chkInsuranceExpiryDate, Qt::LeftButton);
    EXPECT_EQ(appointments().size(), 1u);
    EXPECT_EQ(bills().size(), 1u);
    EXPECT_EQ(sounds_.played.size(), 2);

    // Moving to the other record must clear both boxes without deleting any reminder. Going back
    // ticks them again from the stored rows, while the registration box stays clear because this
    // vehicle has no such date.
    ASSERT_TRUE(w.dtaVehicleData->FindFirst("ID=?", {dao::Value(bare)}));
    EXPECT_FALSE(w.chkInsuranceExpiryDate->isChecked());
    EXPECT_FALSE(w.chkNextServiceDate->isChecked());
    ASSERT_TRUE(w.dtaVehicleData->MoveFirst());
    EXPECT_TRUE(w.chkInsuranceExpiryDate->isChecked());
    EXPECT_TRUE(w.chkNextServiceDate->isChecked());
    EXPECT_FALSE(w.chkRegistrationExpiryDate->isChecked());
}

} // namespace
