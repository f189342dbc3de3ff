#include "tests/programs/profile/ProfileFixture.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "shared/library/RichTextBox.h"
#include "shared/template/AlbumPage.h"
#include "shared/template/frmProgramSetup.h"
#include "tests/support/GridRows.h"
#include "tests/support/RecordingSounds.h"
#include "tests/support/TreeNodes.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolTip>

namespace {

using ProfileWindow = ProfileWindowFixture;

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// By letter an accented initial files under its base letter, a digit or a
// blank under "#" after "Z".
TEST_F(ProfileWindow, TheTreeListsByLetterOrByCategory) {
    addProfile("adams", "", "Family");
    addProfile("Abel", "Ann", "Family");
    addProfile("7 Up", "", "O'Hara's");
    addProfile("Zed", "", "");
    addProfile(QString::fromUtf8("\u00c9lise"), "", "");
    addProfile(" Blank", "", "");
    frmProfile& window = open();
    EXPECT_EQ(TopLevelTexts(*window.TreeView),
              QStringList({"A", "Abel, Ann", "adams", "E", QString::fromUtf8("\u00c9lise"), "Z",
                           "Zed", "#", " Blank", "7 Up"}));
    window.cmdCategory_Click();
    EXPECT_EQ(TopLevelTexts(*window.TreeView),
              QStringList({"Family", "Abel, Ann", "adams", "O'Hara's", "7 Up"}));
    EXPECT_EQ(window.txtSurname->text(), " Blank"); // the first in surname order
    window.TreeView_NodeClick(window.TreeView->findNode("Abel, Ann"));
    EXPECT_EQ(window.txtSurname->text(), "Abel");
    // A heading click only writes what was typed.
    window.txtNames->setText("Anna");
    window.TreeView_NodeClick(window.TreeView->findNode("Family"));
    EXPECT_EQ(column("SELECT [OtherNames] FROM [PROFILE] WHERE [Surname]='Abel'"),
              QStringList{"Anna"});
    EXPECT_EQ(window.txtSurname->text(), "Abel");
}

// New without the example: the template notes exactly, no save pass (the
// category stays empty); with it: the example's names, notes and picture,
// saved with the default category.
TEST_F(ProfileWindow, NewOffersTheExampleData) {
    frmProfile& window = open();
    EXPECT_FALSE(window.txtSurname->isEnabled());
    dialogs_.answer(vbNo);
    window.cmdNew_Click();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "Do you wish to place the Example data?");
    const int id = window.currentId();
    EXPECT_EQ(column("SELECT [NOTES] FROM [PROFILE] WHERE [ID]=?", {dao::Value(id)}),
              QStringList{ProfileNotesTemplate()});
    EXPECT_EQ(ProfileNotesTemplate().count("\r\n\r\n"), 9);
    EXPECT_EQ(column("SELECT [Category] FROM [PROFILE]"), QStringList{""});
    EXPECT_TRUE(window.txtSurname->isEnabled());

    for (const bool rtf : {false, true}) {
        if (rtf) {
            writeFile(folder_.file("PROFILE.RTF"), "{\\rtf1 Example notes\\par}");
            writeFile(folder_.file("orvane2.JPG"), "");
        }
        dialogs_.answer(vbYes);
        window.cmdNew_Click();
        const dao::Params byId{dao::Value(window.currentId())};
        EXPECT_EQ(column("SELECT [Surname] & '/' & [OtherNames] & '/' & [Category] FROM [PROFILE] "
                         "WHERE [ID]=?",
                         byId),
                  QStringList{"BRENNOCK/Edwin Arthur/UNCATEGORIZED"});
        EXPECT_EQ(column("SELECT [FILENAME] FROM [PROFILE] WHERE [ID]=?", byId),
                  QStringList{rtf ? folder_.file("orvane2.JPG") : QString()});
        EXPECT_EQ(
            column("SELECT [NOTES] FROM [PROFILE] WHERE [ID]=?", byId).value(0).contains("Example"),
            rtf);
    }
}

TEST_F(ProfileWindow, AnEmptyCategoryIsStoredAsUncategorizedOnClose) {
    const int id = addProfile("Abel", "Ann", "");
    frmProfile& window = open();
    window.txtNames->setText("Anne");
    window.close();
    EXPECT_EQ(column("SELECT [Category] & '/' & [OtherNames] FROM [PROFILE] WHERE [ID]=?",
                     {dao::Value(id)}),
              QStringList{"UNCATEGORIZED/Anne"});
}

TEST_F(ProfileWindow, PicsAddsASetOnlyForANamedProfile) {
    const int id = addProfile("");
    frmProfile& window = open();
    window.TabStrip1->setCurrentIndex(2);
    EXPECT_EQ(window.cmdNew->text(), "Pics");
    EXPECT_FALSE(window.picPictures->imgOther[0]->isEnabled());
    window.cmdNew_Click();
    EXPECT_TRUE(dialogs_.messages.empty());
    window.txtSurname->setText("Abel");
    dialogs_.answer(vbYes);
    window.cmdNew_Click();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "Add Picture Set?");
    EXPECT_EQ(count("SELECT COUNT(*) FROM [PROFILEDATA] WHERE [ID]=?", {dao::Value(id)}), 1);
    EXPECT_TRUE(window.picPictures->imgOther[0]->isEnabled());
    window.TabStrip1->setCurrentIndex(0);
    EXPECT_EQ(window.cmdNew->text(), "New");
}

// Delete goes only on Yes, and takes the profile's album and sounds by ID.
TEST_F(ProfileWindow, DeleteRemovesTheProfileWithItsRowsOnly) {
    const int abel = addProfile("Abel");
    const int baker = addProfile("Baker");
    for (const int id : {abel, baker}) {
        addRow("PROFILEDATA", {{"ID", id}, {"USERNAME", "Abel"}});
        addRow("PROFILESOUND", {{"ID", id}, {"SOUNDNAME", "x"}});
    }
    frmProfile& window = open();
    dialogs_.answer(vbNo);
    window.cmdDelete_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM [PROFILE]"), 2);
    EXPECT_EQ(dialogs_.messages[0].prompt, "Do you want to Delete this Record ?");
    EXPECT_EQ(dialogs_.messages[0].title, "Question?");
    EXPECT_EQ(dialogs_.messages[0].flags, 532);
    dialogs_.answer(vbYes);
    window.cmdDelete_Click();
    EXPECT_EQ(column("SELECT [ID] FROM [PROFILE]"), QStringList{QString::number(baker)});
    EXPECT_EQ(column("SELECT [ID] FROM [PROFILEDATA]"), QStringList{QString::number(baker)});
    EXPECT_EQ(column("SELECT [ID] FROM [PROFILESOUND]"), QStringList{QString::number(baker)});
    EXPECT_EQ(window.txtSurname->text(), "Baker");
    dialogs_.answer(vbYes);
    window.cmdDelete_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM [PROFILE]"), 0);
    EXPECT_EQ(window.TreeView->nodeCount(), 0);
    EXPECT_FALSE(window.txtSurname->isEnabled());
    dialogs_.answer(vbYes);
    window.cmdDelete_Click(); // an empty table: nothing happens
    EXPECT_EQ(dialogs_.messages.size(), 4u);
}

// The search runs on the key going down, so it looks for the text as it
// stood before the key; apostrophes are looked for as back-quotes.
TEST_F(ProfileWindow, TheSearchBoxFindsByTheTextBeforeTheKey) {
    addProfile("Abel");
    addProfile("Smart");
    addProfile("Smith");
    addProfile("O`Hara");
    frmProfile& window = open();
    QApplication::setActiveWindow(&window);
    window.txtSearch->setFocus();
    EXPECT_EQ(window.txtSearch->text(), ""); // emptied as it takes the focus
    QTest::keyClick(window.txtSearch, Qt::Key_S);
    EXPECT_EQ(window.txtSurname->text(), "Abel"); // nothing searched yet
    QTest::keyClick(window.txtSearch, Qt::Key_M);
    EXPECT_EQ(window.txtSurname->text(), "Smart"); // "S"
    QTest::keyClick(window.txtSearch, Qt::Key_I);
    QTest::keyClick(window.txtSearch, Qt::Key_Return);
    EXPECT_EQ(window.txtSurname->text(), "Smith"); // "SMI"
    window.txtSearch->setText("o'h");
    QTest::keyClick(window.txtSearch, Qt::Key_Return);
    EXPECT_EQ(window.txtSurname->text(), "O`Hara");
    EXPECT_TRUE(window.cmdNext->isEnabled());
}

TEST_F(ProfileWindow, TheCategoryTakesFiftyCharactersAndTheColourCancelChangesNothing) {
    addProfile("Abel");
    frmProfile& window = open();
    window.cboCategory->setFocus();
    window.cboCategory->setEditText(QString(50, 'c'));
    QTest::keyClick(window.cboCategory, Qt::Key_D);
    EXPECT_EQ(window.cboCategory->currentText(), QString(50, 'c'));
    ScriptedCommonDialogs colours; // cancels
    const QColor before = window.palette().color(QPalette::Window);
    window.cmdColor_Click();
    EXPECT_EQ(window.palette().color(QPalette::Window), before);
    EXPECT_EQ(ReadSetting("ProfileBackColour", "none"), "none");
}

// The names hold what their fields hold, 60 characters, and say so when full.
TEST_F(ProfileWindow, TheNamesTakeSixtyCharactersAndSaySoWhenFull) {
    addProfile("Abel");
    frmProfile& window = open();
    for (QLineEdit* name : {window.txtSurname, window.txtNames}) {
        name->setText(QString(58, 'n'));
        name->setFocus();
        name->end(false);
        QTest::keyClicks(name, "xyz");
        EXPECT_EQ(name->text(), QString(58, 'n') + "xy");
        EXPECT_EQ(QToolTip::text(), "This box holds at most 60 characters.");
    }
    window.cmdUpdate_Click();
    EXPECT_EQ(window.txtSurname->text(), QString(58, 'n') + "xy");
}

// A sound added is the profile's; the file column alone opens the dialog,
// whose pick is written at once; only a file that exists plays.
TEST_F(ProfileWindow, SoundsBelongToTheProfileAndPlayOnlyWhenTheFileIsThere) {
    const int id = addProfile("Abel");
    frmProfile& window = open();
    window.TabStrip1->setCurrentIndex(3);
    ScriptedFileDialog files;
    RecordingSounds sounds;
    QTableView* view = window.grdSounds->view();
    view->setCurrentIndex(view->model()->index(0, 1));
    window.grdSounds_DblClick();
    EXPECT_TRUE(files.requests.empty());
    const QString wave = folder_.file("ring.wav");
    files.answer = wave;
    view->setCurrentIndex(view->model()->index(0, 4));
    window.grdSounds_DblClick();
    ASSERT_EQ(files.requests.size(), 1u);
    EXPECT_EQ(files.requests[0].filter, "Sound(*.wav)|*.wav");
    EXPECT_EQ(column("SELECT [ID] & '|' & [SOUNDFILE] FROM [PROFILESOUND]"),
              QStringList{QString::number(id) + "|" + wave});
    window.cmdPlaysound_Click();
    EXPECT_TRUE(sounds.played.isEmpty()); // no such file yet
    writeFile(wave, "RIFF");
    window.cmdPlaysound_Click();
    EXPECT_EQ(sounds.played, QStringList{wave});
    EXPECT_TRUE(window.grdSounds->view()->isColumnHidden(2));
}

} // namespace

namespace {

TEST_F(ProfileWindow, TheSetupWindowKeepsThePathOrAsksForARestart) {
    frmProfile& window = open();
    window.mnuSetup_Click();
    ASSERT_NE(window.setupWindow(), nullptr);
    window.setupWindow()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ReadSetting("ProfileDBPath", ""), ProfileDBPath);
    EXPECT_EQ(ReadSetting("ProfileSplashScreen", ""), "1");
    EXPECT_EQ(ReadSetting("EmailClient", ""), "Outlook Express");
    EXPECT_TRUE(dialogs_.messages.empty());
    // Running on another file, an emptied box takes the default: restart.
    ProfileDBPath = folder_.file("other.mdb");
    window.mnuSetup_Click();
    static_cast<frmProgramSetup*>(window.setupWindow())->txtContactsDB->setText("");
    window.setupWindow()->close();
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt,
              "One or more Database paths have been changed, therefore please re-run this "
              "software");
    EXPECT_EQ(ReadSetting("ProfileDBPath", ""), folder_.file("PROFILE.MDB"));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ProfileWindow, TheModulesMenuStartsTheSuitesProgramsThroughTheLauncher) {
    RecordingLauncher launcher;
    writeFile(folder_.file("VelmoGarden"), "");
    QFile(folder_.file("VelmoGarden")).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    frmProfile& window = open();
    window.findChild<QAction*>("mnuGarden")->trigger();
    ASSERT_EQ(launcher.started.size(), 1u);
    EXPECT_EQ(launcher.started[0].program, folder_.file("VelmoGarden"));
    window.findChild<QAction*>("mnuContacts")->trigger();
    EXPECT_EQ(launcher.started.size(), 1u);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "Velmo Contacts was not found in the program folder");
    EXPECT_TRUE(window.isVisible());
}

// A file another program holds exclusively: the engine's message, and a
// window that still answers.
TEST_F(ProfileWindow, ALockedDatabaseIsReportedAndTheWindowStaysUsable) {
    addProfile("Abel");
    dao::Database holder = dao::DBEngine::OpenDatabase(ProfileDBPath, true);
    frmProfile& window = open();
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_FALSE(dialogs_.messages[0].prompt.isEmpty());
    EXPECT_EQ(window.TreeView->nodeCount(), 0);
    EXPECT_FALSE(window.cmdDelete->isEnabled());
    window.cmdCategory_Click();
    window.TabStrip1->setCurrentIndex(3);
    EXPECT_TRUE(window.isVisible());
    holder.Close();
}

// A sound file path longer than the field: the engine's message, and the
// row as it was.
TEST_F(ProfileWindow, ATooLongSoundPathIsRefusedAndTheRowKept) {
    const int id = addProfile("Abel");
    addRow("PROFILESOUND", {{"ID", id}, {"SOUNDNAME", "ring"}, {"SOUNDFILE", "a.wav"}});
    frmProfile& window = open();
    window.TabStrip1->setCurrentIndex(3);
    ScriptedFileDialog files;
    files.answer = "/" + QString(300, 'x') + ".wav";
    QTableView* view = window.grdSounds->view();
    view->setCurrentIndex(view->model()->index(0, 4));
    window.grdSounds_DblClick();
    EXPECT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(column("SELECT [SOUNDNAME] & '|' & [SOUNDFILE] FROM [PROFILESOUND]"),
              QStringList{"ring|a.wav"});
    EXPECT_TRUE(window.isVisible());
}

// Sounds chosen together go after one question.
TEST_F(ProfileWindow, SoundsChosenTogetherGoAfterOneQuestion) {
    const int id = addProfile("Abel");
    for (const char* sound : {"bell", "horn", "ring"})
        addRow("PROFILESOUND", {{"ID", id}, {"SOUNDNAME", sound}});
    frmProfile& window = open();
    window.TabStrip1->setCurrentIndex(3);
    ChooseRowRange(*window.grdSounds, 2, 0);
    dialogs_.answer(vbYes);
    QTest::keyClick(window.grdSounds->view(), Qt::Key_Delete);
    ASSERT_EQ(dialogs_.messages.size(), 1u);
    EXPECT_EQ(dialogs_.messages[0].prompt, "Do you want to Delete this Record ?");
    EXPECT_EQ(column("SELECT [SOUNDNAME] FROM [PROFILESOUND]"), QStringList{});
}

} // namespace
