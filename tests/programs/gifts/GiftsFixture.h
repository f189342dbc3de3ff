#pragma once

// A program folder with ZQR.ini and GIFTS.MDB made through the real schema
// code, ways to add and read rows behind the window's back, and the window
// as the start leaves it.

#include "programs/gifts/basCreateGiftsDB.h"
#include "programs/gifts/frmGifts.h"
#include "tests/support/RecordProgramFixture.h"

class GiftsFixture : public RecordProgramFixture {
protected:
    GiftsFixture() : RecordProgramFixture({GiftsDBPath, "GIFTS.MDB", "M", SuiteFile::Main, 336}) {
        SettingsFilePath = folder_.file("ZQR.ini");
    }

    void createDatabase() { ASSERT_TRUE(CreateDatabase(GiftsDatabase(), GiftsDBPath)); }

    int addOccasion(const QString& text, double budget = 0) {
        return addRow("OCCASION", {{"OCCASION", text}, {"BUDGET", budget}});
    }
    int addName(const QString& occasion, const QString& name) {
        return addRow("NAME", {{"OCCASION", occasion}, {"Name", name}});
    }
    // A gift ("GIFT") or stocking filler ("STOCKING") of the name row nameId.
    void addItem(const char* table, int nameId, const QString& occasion, const QString& name,
                 const QString& item, double cost, bool purchased = true) {
        addRow(table, {{"ID", nameId},
                       {"Gift", item},
                       {"Cost", cost},
                       {"Purchased", purchased},
                       {"OCCASION", occasion},
                       {"Name", name}});
    }
};

// The gifts window on the database the test filled.
class GiftsWindowFixture : public GiftsFixture {
protected:
    GiftsWindowFixture() { createDatabase(); }
    frmGifts& open() {
        window_ = std::make_unique<frmGifts>();
        window_->Form_Load();
        window_->show();
        return *window_;
    }
    void close() {
        if (window_)
            window_->close();
        window_.reset();
    }
    ~GiftsWindowFixture() override { close(); }

    std::unique_ptr<frmGifts> window_;
};
