/*
 * Runs the settings window of the contacts program against a settings file and checks what closing
 * it leaves in the file and in the global settings. The constructor gives both the same starting
 * values; openAndClose then loads a window, lets the test change its boxes and closes it, which is
 * the moment the values are stored. File and font dialogs answer from files_ and fonts_, which a
 * test fills before the click that opens them. The window outlives its closing, so
 * databasePathChanged can still be asked.
 */
#include "tests/programs/contacts/ContactsFixture.h"

#include "platform/forms/FileDialogs.h"
#include "platform/services/ProgramFolder.h"
#include "programs/contacts/frmContactsSetup.h"
#include "tests/support/RefusedSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class SetupWindow : public ContactsFixture {
protected:
    // createDatabases runs first because ContactsDBPath is stored below and must name a real file.
    // The globals and the keys agree, so a change found later comes from the window. The spelling
    // of the values counts as well: the file is compared as text, with TRUE for some switches and
    // False for the bold font.
    SetupWindow() {
        setProgramFolder(folder_.path());
        createDatabases();
        NumberFormat = "######0.00";
        DefaultColour = "16777215";
        EditColour = "12648447";
        AutoEmail = true;
        DateDisplay = ShortDateFormat;
        for (const auto& [key, value] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"EmailClient", "Outlook Express"},
                 {"OutlookPrompt", "TRUE"},
                 {"DefaultColour", "16777215"},
                 {"EditColour", "12648447"},
                 {"NumberFormat", "######0.00"},
                 {"ContactsSplashScreen", "1"},
                 {"AutoEmail", "TRUE"},
                 {"ContactsListFontName", "Arial"},
                 {"ContactsListFontSize", "9"},
                 {"ContactsListFontBold", "False"},
                 {"ContactsListGraphics", "FALSE"},
                 {"ContactsBackPicture", ""}})
            setting(key, value);
        setting("DateDisplay", ShortDateFormat);
        setting("ContactsDBPath", ContactsDBPath);
    }
    // The default "-" keeps a missing key apart from one stored empty, which is what removing the
    // back picture must leave.
    QString key(const char* name) { return ReadIniValue(SettingsFilePath, "Settings", name, "-"); }
    QString settingsText() {
        QFile file(SettingsFilePath);
        // Latin-1 turns each byte into one character, so two texts are equal only if the files are
        // equal byte for byte. A file that cannot be opened gives an empty text.
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
    // Opens the window, lets the test work in it and closes it.
    template <class Work> frmContactsSetup& openAndClose(Work&& work) {
        // A further call replaces the window, so a reference returned earlier must not be used
        // after it.
        window_ = std::make_unique<frmContactsSetup>(false);
        window_->Form_Load();
        window_->show();
        work(*window_);
        window_->close();
        return *window_;
    }

    ScriptedFileDialog files_;
    ScriptedCommonDialogs fonts_;
    // Declared last and so destroyed first, while the scripted dialogs still exist.
    std::unique_ptr<frmContactsSetup> window_;
};

TEST_F(SetupWindow, OpeningAndClosingRewritesEveryKeyUnchanged) {
    const QString before = settingsText();
    frmContactsSetup& w = openAndClose([](frmContactsSetup&) {});
    EXPECT_EQ(settingsText(), before);
    EXPECT_FALSE(w.databasePathChanged());
    EXPECT_TRUE(dialogs_.messages.empty());
    // isVisible would be false for any box of a closed window. isVisibleTo asks whether the box
    // itself was hidden, as it is for Outlook Express.
    EXPECT_FALSE(w.chkOutlookPrompt->isVisibleTo(&w));
}

TEST_F(SetupWindow, ARefusedSettingsWriteIsToldAndKeepsTheWindowOpen) {
    window_ = std::make_unique<frmContactsSetup>(false);
    window_->Form_Load();
    window_->show();
    window_->cboNumberFormat->setEditText("0.0");
    window_->chkAutoEmails->setChecked(false);
    // The helper closes the window itself, so openAndClose is not used. After the refusal the
    // boxes keep the edits, while the globals keep their old values: nothing is half applied.
    ExpectRefusedSettingsKeepTheWindowOpen(*window_, dialogs_, SettingsFilePath, [&] {
        EXPECT_EQ(window_->cboNumberFormat->currentText(), "0.0");
        EXPECT_FALSE(window_->chkAutoEmails->isChecked());
        EXPECT_EQ(NumberFormat, "######0.00");
        EXPECT_TRUE(AutoEmail);
    });
}

TEST_F(SetupWindow, TheDateItemsStoreTheirFormatsAndTheHiddenPromptIsStillStored) {
    openAndClose([](frmContactsSetup& w) {
        w.cboDateDisplay->setCurrentIndex(1);
        // The prompt box shows for Outlook and hides again for Outlook Express. Its unticked
        // state, set in between, must still reach the file as FALSE.
        w.cboEmail->setEditText("Outlook");
        EXPECT_TRUE(w.chkOutlookPrompt->isVisible());
        w.chkOutlookPrompt->setChecked(false);
        w.cboEmail->setEditText("Outlook Express");
        EXPECT_FALSE(w.chkOutlookPrompt->isVisible());
    });
    EXPECT_EQ(key("DateDisplay"), LongDateFormat);
    EXPECT_EQ(DateDisplay, LongDateFormat);
    EXPECT_EQ(key("OutlookPrompt"), "FALSE");
    openAndClose([](frmContactsSetup& w) { w.cboDateDisplay->setCurrentIndex(0); });
    EXPECT_EQ(key("DateDisplay"), ShortDateFormat);
}

TEST_F(SetupWindow, AMissingDatabasePathIsRefusedAndThePathInUseStays) {
    frmContactsSetup& w = openAndClose(
        [this](frmContactsSetup& s) { s.txtContactsDB->setText(folder_.file("nothing.mdb")); });
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_TRUE(dialogs_.messages[0].prompt.contains(folder_.file("nothing.mdb")));
    EXPECT_EQ(key("ContactsDBPath"), ContactsDBPath);
    EXPECT_FALSE(w.databasePathChanged());
}

TEST_F(SetupWindow, ThePathOfTheSameFileIsNoChangeAnotherFileEndsTheProgram) {
    const QString link = folder_.file("link.mdb");
    ASSERT_TRUE(QFile::link(ContactsDBPath, link));
    // The link has another name but leads to the same file, so comparing the path texts would
    // wrongly report a change. The copy below has the same content but is another file, and that
    // does count.
    EXPECT_FALSE(openAndClose([&](frmContactsSetup& w) {
                     w.txtContactsDB->setText(link);
                 }).databasePathChanged());
    ASSERT_TRUE(QFile::copy(ContactsDBPath, folder_.file("Other.mdb")));
    EXPECT_TRUE(dialogs_.messages.empty());

    files_.answer = folder_.file("Other.mdb");
    frmContactsSetup& w = openAndClose([](frmContactsSetup& s) { s.cmdContactsDB->click(); });
    ASSERT_EQ(files_.requests.size(), 1u);
    EXPECT_EQ(files_.requests[0].filter, "Database(contacts.mdb)|contacts.mdb");
    EXPECT_TRUE(w.databasePathChanged());
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt,
              "One or more Database paths have been changed, therefore please re-run this "
              "software");
    EXPECT_EQ(key("ContactsDBPath"), folder_.file("Other.mdb"));
}

TEST_F(SetupWindow, AFontAbove20BecomesNineAndStockPicturesGoRound) {
    // Size 24 lies above the limit of 20 and is replaced by 9, not cut to 20; family and bold are
    // kept.
    fonts_.font = FontChoice{"Liberation Serif", 24, true};
    frmContactsSetup& w = openAndClose([](frmContactsSetup& s) {
        s.cmdListFont->click();
        EXPECT_EQ(s.lblListFontName->text(), "Liberation Serif Size: 9");
        // There are ten stock pictures in a ring and none is chosen yet: one step back gives 10,
        // and the next step forward gives 1.
        s.cmdPrevious->click();
        EXPECT_TRUE(s.lblPictureFile->text().endsWith("/defaultscreen10.jpg"));
        s.cmdNext->click();
        EXPECT_TRUE(s.lblPictureFile->text().endsWith("/defaultscreen1.jpg"));
    });
    EXPECT_EQ(key("ContactsListFontSize"), "9");
    EXPECT_EQ(key("ContactsListFontBold"), "True");
    EXPECT_EQ(w.listFont().family(), "Liberation Serif");
    EXPECT_TRUE(key("ContactsBackPicture").endsWith("/defaultscreen1.jpg"));
    openAndClose([](frmContactsSetup& s) {
        // Picture 1 is stored, yet the first step gives 1 again and not 2: a new window starts its
        // round afresh. Nine more clicks reach 10 and the tenth returns to 1.
        s.cmdNext->click();
        EXPECT_TRUE(s.lblPictureFile->text().endsWith("/defaultscreen1.jpg"));
        for (int i = 0; i < 10; ++i)
            s.cmdNext->click();
        EXPECT_TRUE(s.lblPictureFile->text().endsWith("/defaultscreen1.jpg")); // 10, then 1
        s.cmdRemovePic->click();
    });
    EXPECT_EQ(key("ContactsBackPicture"), "");
}

} // namespace
