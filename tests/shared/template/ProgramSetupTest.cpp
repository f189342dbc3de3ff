/*
 * Checks the program's settings window by opening it, changing its controls, closing it and
 * comparing the settings file, the values in force and the messages shown. Each test runs in a
 * temporary program folder with scripted message and file dialogs. The window loads its controls
 * from the shared settings and saves them when it closes, so the usual path is load, show, change,
 * close, compare. A code given to the window selects the program, and with it which boxes exist
 * and which keys are written.
 */
#include "shared/template/frmProgramSetup.h"

#include "platform/services/ProgramFolder.h"
#include "shared/library/DateTexts.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"
#include "shared/template/RecordSettings.h"
#include "tests/support/Doubles.h"
#include "tests/support/RefusedSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The health program's settings as its start leaves them, on an empty
// settings file, with HOWTO.MDB present.
class ProgramSetup : public ::testing::Test {
protected:
    // The date order is fixed before the formats are derived from it, so the expected "dd/mm/yyyy"
    // does not depend on the machine's locale.
    ProgramSetup() {
        vb::setLocaleDateOrder(DateOrder::DayFirst);
        SetDateFormats();
        SettingsFilePath = folder_.file("ZQM.ini");
        // The temporary file object closes at the end of the statement and leaves an empty
        // settings file behind.
        QFile(SettingsFilePath).open(QIODevice::WriteOnly);
        HowToDBPath = makeFile("HOWTO.MDB");
        DateDisplay = ShortDateFormat;
        NumberFormat = "######0.00";
        DefaultColour = "16777215";
        EditColour = "65535";
    }
    // These settings are shared by the whole test process; values left behind would change how
    // later tests start.
    ~ProgramSetup() override {
        HowToDBPath.clear();
        DateDisplay = saved_[0];
        NumberFormat = saved_[1];
        DefaultColour = saved_[2];
        EditColour = saved_[3];
    }

    // Creates an empty file in the temporary folder and returns its full path. That is enough
    // where only the presence of a file counts.
    QString makeFile(const QString& name) {
        QFile file(folder_.file(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return file.fileName();
    }
    QByteArray settingsBytes() const {
        QFile file(SettingsFilePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Opens the window, lets the test change it, closes it; whether it asked
    // for a restart.
    bool openAndClose(const char* code, const std::function<void(frmProgramSetup&)>& change = {}) {
        auto* setup = new frmProgramSetup(code);
        bool restart = false;
        // The flag is a local variable read straight after the close, so a restart request counts
        // only if it is sent by then.
        QObject::connect(setup, &frmProgramSetup::restartRequested, [&restart] { restart = true; });
        // The controls are filled here, so this comes before the window is shown and before a test
        // changes anything.
        setup->Form_Load();
        setup->show();
        if (change)
            change(*setup);
        setup->close();
        return restart;
    }

    TempProgramFolder folder_;
    ScriptedDialogs dialogs_;
    ScriptedFileDialog files_;

private:
    // Member initialisers run before the constructor's body, so this holds the values from before
    // the fixture set its own. The destructor restores them by position, so both lists must keep
    // the same order.
    const QString saved_[4] = {DateDisplay, NumberFormat, DefaultColour, EditColour};
};

TEST_F(ProgramSetup, OpeningAndClosingWritesEveryKeyItOwns) {
    EXPECT_FALSE(openAndClose("O"));
    // The comparison is byte for byte, so it fixes the order of the keys, the line ends and the
    // spelling of each value. The file was empty before, which means the mail client, sound and
    // start screen lines are defaults.
    const QByteArray expected = "[Settings]\r\n"
                                "EmailClient=Outlook Express\r\n"
                                "DefaultColour=16777215\r\n"
                                "EditColour=65535\r\n"
                                "NumberFormat=######0.00\r\n"
                                "DateDisplay=dd/mm/yyyy\r\n"
                                "PlaySound=TRUE\r\n"
                                "HealthSplashScreen=1\r\n"
                                "HowToDBPath=" +
                                HowToDBPath.toLatin1() + "\r\n";
    EXPECT_EQ(settingsBytes(), expected);
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(ProgramSetup, ARefusedSettingsWriteIsToldAndKeepsTheWindowOpen) {
    // Fills the settings file with a complete saved state before the window under test opens.
    openAndClose("O");
    // Made here rather than through the helper because the window must still exist, with its
    // edits, after the refused close.
    frmProgramSetup setup("O");
    setup.Form_Load();
    setup.show();
    setup.chkSplash->setChecked(false);
    setup.cboNumberFormat->setEditText(QStringLiteral("0.0"));
    ExpectRefusedSettingsKeepTheWindowOpen(setup, dialogs_, SettingsFilePath, [&] {
        EXPECT_FALSE(setup.chkSplash->isChecked());
        EXPECT_EQ(setup.cboNumberFormat->currentText(), "0.0");
        EXPECT_EQ(NumberFormat, "######0.00"); // nothing saved, nothing in force
    });
}

// Loading picks the list entry that matches the stored date format, and closing stores the format
// of the entry then chosen. In the last case the long format is loaded, entry 0 is picked and
// "dd/mm/yyyy" is saved. A missing and an empty mail client both end as "Outlook Express".
TEST_F(ProgramSetup, TheChoicesAreStoredAsMadeAndFollowTheEntryChosen) {
    const struct {
        const char* storedDateDisplay;
        int chosenEntry; // -1: as loaded
        const char* typedNumberFormat;
        const char* emailClient; // nullptr: missing
        QString savedDateDisplay;
        QString savedEmailClient;
    } cases[] = {
        {"dd/mm/yyyy", -1, "######0.00", nullptr, "dd/mm/yyyy", "Outlook Express"},
        {"dd mmm yyyy", -1, "0.0", "Outlook", "dd mmm yyyy", "Outlook"},
        {"xyz", -1, "#,##0", "Mutt", "dd mmm yyyy", "Mutt"}, // neither: the long one
        {"dd mmm yyyy", 0, "######0.000", "", "dd/mm/yyyy", "Outlook Express"},
    };
    for (const auto& c : cases) {
        // Without this, a mail client saved in one round would still be there in the case that
        // needs the key missing.
        QFile::remove(SettingsFilePath);
        if (c.emailClient)
            WriteSetting("EmailClient", c.emailClient);
        DateDisplay = c.storedDateDisplay;
        openAndClose("O", [&c](frmProgramSetup& setup) {
            if (c.chosenEntry >= 0)
                setup.cboDateDisplay->setCurrentIndex(c.chosenEntry);
            setup.cboNumberFormat->setEditText(c.typedNumberFormat);
        });
        EXPECT_EQ(ReadSetting("DateDisplay", ""), c.savedDateDisplay) << c.storedDateDisplay;
        // The choice must reach both the file and the value in force, so it applies without a
        // restart.
        EXPECT_EQ(DateDisplay, c.savedDateDisplay);
        EXPECT_EQ(ReadSetting("NumberFormat", ""), c.typedNumberFormat);
        EXPECT_EQ(NumberFormat, c.typedNumberFormat);
        EXPECT_EQ(ReadSetting("EmailClient", ""), c.savedEmailClient);
    }
}

// The date display is chosen from its list, with the mouse or the arrow
// keys; a typed character chooses nothing.
TEST_F(ProgramSetup, TheDateDisplayTakesArrowKeysAndRefusesTypedCharacters) {
    DateDisplay = ShortDateFormat;
    openAndClose("O", [](frmProgramSetup& setup) {
        QTest::keyClick(setup.cboDateDisplay, Qt::Key_Down);
        EXPECT_EQ(setup.cboDateDisplay->currentIndex(), 1);
        // A plain combo box would search for an entry starting with the typed character; here the
        // index must stay at 1.
        QTest::keyClick(setup.cboDateDisplay, Qt::Key_2);
        EXPECT_EQ(setup.cboDateDisplay->currentIndex(), 1);
        QTest::keyClick(setup.cboDateDisplay, Qt::Key_Up);
        EXPECT_EQ(setup.cboDateDisplay->currentIndex(), 0);
        // Leaves the second entry chosen, so the saved long format differs from the short one the
        // test started with.
        QTest::keyClick(setup.cboDateDisplay, Qt::Key_Down);
    });
    EXPECT_EQ(ReadSetting("DateDisplay", ""), LongDateFormat);
}

TEST_F(ProgramSetup, SoundAndStartScreenAreStoredAsTheBoxesSay) {
    // "False" and "0" are both read as off, though the window itself writes "TRUE" for sound and a
    // digit for the start screen.
    WriteSetting("PlaySound", "False");
    WriteSetting("HealthSplashScreen", "0");
    // Starts out opposite to the stored setting, so finding it false inside the window proves that
    // opening read the file.
    SoundsEnabled = true;
    openAndClose("O", [](frmProgramSetup& setup) {
        EXPECT_FALSE(SoundsEnabled); // opening reads the setting
        EXPECT_FALSE(setup.chkSound->isChecked());
        EXPECT_FALSE(setup.chkSplash->isChecked());
        setup.chkSound->setChecked(true);
    });
    EXPECT_TRUE(SoundsEnabled);
    EXPECT_EQ(ReadSetting("PlaySound", ""), "TRUE");
    EXPECT_EQ(ReadSetting("HealthSplashScreen", ""), "0");
}

TEST_F(ProgramSetup, ADatabasePathIsKeptOnlyWhenItNamesAFile) {
    const QString other = makeFile("other.mdb");
    // The subfolder is not created, so this path names no file.
    const QString elsewhere = folder_.file("elsewhere/HOWTO.MDB");
    const QString running = makeFile("running.mdb");
    // A restart is wanted when the new path names a different file from the one in use, not when
    // its text differs: "./HOWTO.MDB" is stored as typed and asks for nothing. Blanks select the
    // default file; with running.mdb in use that is a change, so a restart follows. A path without
    // a file is refused and the old one stays.
    const struct {
        const char* what;
        QString runningPath;
        QString typed;
        QString stored;
        bool restart;
        bool message; // the path in use stays, said so
    } cases[] = {
        {"same", HowToDBPath, HowToDBPath, HowToDBPath, false, false},
        {"another spelling", HowToDBPath, folder_.file("./HOWTO.MDB"), folder_.file("./HOWTO.MDB"),
         false, false},
        {"other case, no such file", HowToDBPath, folder_.file("howto.mdb"), HowToDBPath, false,
         true},
        {"emptied, default there", running, "  ", HowToDBPath, true, false},
        {"other file", HowToDBPath, other, other, true, false},
        {"missing file", HowToDBPath, elsewhere, HowToDBPath, false, true},
    };
    for (const auto& c : cases) {
        // The table already holds copies of the original path, so changing the shared value here
        // does not alter the later cases.
        HowToDBPath = c.runningPath;
        dialogs_.messages.clear();
        const bool restart = openAndClose(
            "O", [&c](frmProgramSetup& setup) { setup.txtContactsDB->setText(c.typed); });
        EXPECT_EQ(ReadSetting("HowToDBPath", ""), c.stored) << c.what;
        EXPECT_EQ(restart, c.restart) << c.what;
        // One message at most: either the request to restart or the refusal of the path, and none
        // when the same file is named.
        ASSERT_EQ(dialogs_.messages.size(), c.restart || c.message ? 1u : 0u) << c.what;
        if (c.restart) {
            EXPECT_EQ(dialogs_.messages[0].prompt, "One or more Database paths have been changed, "
                                                   "therefore please re-run this software");
        }
        if (c.message) {
            EXPECT_TRUE(dialogs_.messages[0].prompt.contains(c.typed)) << c.what;
        }
    }
}

TEST_F(ProgramSetup, TheFileDialogFillsTheBoxAndCancelLeavesIt) {
    const QString other = makeFile("other.mdb");
    openAndClose("O", [&](frmProgramSetup& setup) {
        // No answer is scripted yet, so the dialog returns as cancelled, but its request is
        // recorded and can be checked.
        setup.cmdContactsDB_Click(); // cancelled
        EXPECT_EQ(setup.txtContactsDB->text(), HowToDBPath);
        ASSERT_EQ(files_.requests.size(), 1u);
        EXPECT_EQ(files_.requests[0].filter, "Database(howto.mdb)|howto.mdb");
        // The dialog is opened on the path now in the box.
        EXPECT_EQ(files_.requests[0].fileName, HowToDBPath);
        files_.answer = other;
        setup.cmdContactsDB_Click();
        EXPECT_EQ(setup.txtContactsDB->text(), other);
    });
    EXPECT_EQ(ReadSetting("HowToDBPath", ""), other);
}

TEST_F(ProgramSetup, TheVehicleWindowHasNoDatabaseBoxAndNeverAsksForARestart) {
    EXPECT_FALSE(openAndClose("MV", [](frmProgramSetup& setup) {
        // Controls this program does not use are null pointers, not hidden widgets, so code
        // touching them must test for null.
        EXPECT_EQ(setup.txtContactsDB, nullptr);
        EXPECT_EQ(setup.cmdDefaultGrid, nullptr);
    }));
    // The fallback "none" comes back only if the key is absent; an empty value written by mistake
    // would be noticed.
    EXPECT_EQ(ReadSetting("HowToDBPath", "none"), "none");
    EXPECT_EQ(ReadSetting("VehicleSplashScreen", ""), "1");
    EXPECT_TRUE(dialogs_.messages.empty());
}

TEST_F(ProgramSetup, ClearGridSettingsRemovesTheLayoutOnYes) {
    SportsDBPath = makeFile("SPORTS.MDB");
    // No keeps the file and reloads nothing. Yes reloads the grid once even if there was no file
    // to delete.
    const struct {
        int answer;
        bool fileThere;
        bool fileAfter;
        int reloads;
    } cases[] = {{vbNo, true, true, 0}, {vbYes, true, false, 1}, {vbYes, false, false, 1}};
    for (const auto& c : cases) {
        QFile::remove(programFile("GolfScore.grd"));
        if (c.fileThere)
            makeFile("GolfScore.grd");
        dialogs_.messages.clear();
        // The answer is queued before the window opens because the question is asked in the middle
        // of the click handler.
        dialogs_.answer(c.answer);
        int reloads = 0;
        openAndClose("Q", [&reloads](frmProgramSetup& setup) {
            setup.reloadGridLayout = [&reloads] { ++reloads; };
            setup.cmdDefaultGrid_Click();
        });
        ASSERT_EQ(dialogs_.messages.size(), 1u);
        EXPECT_EQ(dialogs_.messages[0].prompt,
                  "Do you want to remove all the formatting in the Score Grid?");
        EXPECT_EQ(QFile::exists(programFile("GolfScore.grd")), c.fileAfter);
        EXPECT_EQ(reloads, c.reloads);
    }
    // The fixture does not restore this path, so the test clears it itself.
    SportsDBPath.clear();
}

} // namespace
