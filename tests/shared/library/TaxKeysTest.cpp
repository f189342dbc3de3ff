/*
 * Runs the tax settings between four real widgets and a settings file in both directions. SetUp
 * points the global SettingsFilePath at a file in a fresh temporary folder, so the reads and
 * writes by key meet there and the tests leave no settings behind.
 */
#include "shared/library/TaxKeys.h"

#include "shared/library/basVelmo.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class TaxKeys : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        SettingsFilePath = dir.filePath("ZQM.ini");
        showTheRow();
    }
    // The boxes as the accounts row filled them.
    void showTheRow() {
        firstTax.setChecked(true);
        firstRate.setText("10");
        secondTax.setChecked(false);
        secondRate.setText("5");
    }

    QTemporaryDir dir;
    QCheckBox firstTax, secondTax;
    QLineEdit firstRate, secondRate;
    // Holds pointers to the widgets above, so what LoadTaxKeys changes can be read straight from
    // them.
    const TaxKeyBoxes boxes{&firstTax, &firstRate, &secondTax, &secondRate};
};

TEST_F(TaxKeys, KeysTheFileHoldsDecideAndMissingOnesLeaveTheBoxes) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> file;
        bool firstTax;
        const char* firstRate;
        bool secondTax;
        const char* secondRate;
        QStringList held;
    };
    // A rate keeps its leading number ("12.5abc" gives 12.5) and an empty rate becomes 0. For the
    // check boxes "-1" counts as set and "maybe" as not set. A key with an odd value is still
    // listed as held.
    const Case cases[] = {
        {{}, true, "10", false, "5", {}},
        {{{"GST", "0"}, {"PSTRATE", "7.5"}}, false, "10", false, "7.5", {"GST", "PSTRATE"}},
        {{{"GST", "False"}, {"GSTRATE", "12.5abc"}, {"PST", "True"}, {"PSTRATE", ""}},
         false,
         "12.5",
         true,
         "0",
         {"GST", "GSTRATE", "PST", "PSTRATE"}},
        {{{"GST", "maybe"}, {"PST", "-1"}}, false, "10", true, "5", {"GST", "PST"}},
    };
    for (const Case& c : cases) {
        showTheRow();
        for (const auto& [key, value] : c.file)
            WriteSetting(key, value);
        EXPECT_EQ(LoadTaxKeys(boxes), c.held);
        EXPECT_EQ(firstTax.isChecked(), c.firstTax);
        EXPECT_EQ(firstRate.text(), c.firstRate);
        EXPECT_EQ(secondTax.isChecked(), c.secondTax);
        EXPECT_EQ(secondRate.text(), c.secondRate);
        // Without this, keys from one case would still be held in the next.
        QFile::remove(SettingsFilePath);
    }
}

TEST_F(TaxKeys, TheBoxesAreWrittenAsFourKeys) {
    WriteIniValues(SettingsFilePath, TaxKeyEntries(boxes));
    for (const auto& [key, value] :
         {std::pair{"GST", "1"}, {"GSTRATE", "10"}, {"PST", "0"}, {"PSTRATE", "5"}})
        EXPECT_EQ(ReadSetting(key, "absent"), value) << key;
}

} // namespace
