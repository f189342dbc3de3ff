/*
 * Opens the setup window through the main window's own menu item and checks what the main window
 * does afterwards. runSetup queues the test's action, triggers the menu and returns once the modal
 * window has closed, so checks on the main window come after that call. Anything needed from the
 * setup window itself must be copied inside the action.
 */
#include "platform/forms/Twips.h"
#include "programs/reminder/Features.h"
#include "programs/reminder/setup/frmSetup.h"
#include "tests/programs/reminder/CalendarFixture.h"
#include "tests/support/ShortcutFolderDouble.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

#include <functional>

namespace {

// The main window's Setup menu over a program folder with every file the
// setup window reads.
class SetupMenuTest : public CalendarFixture {
protected:
    void SetUp() override {
        // The base set-up comes first; the contacts and accounts files are then added to what it
        // prepared.
        CalendarFixture::SetUp();
        ContactsDBPath = SuitePaths[SuiteFile::Contacts];
        QFile contacts(ContactsDBPath);
        ASSERT_TRUE(contacts.open(QIODevice::WriteOnly));
        ASSERT_TRUE(CreateDatabase(SuiteDatabaseInstance(SuiteFile::Accounts),
                                   SuitePaths[SuiteFile::Accounts]));
    }
    // Runs the Setup menu; while the window is open, act gets it.
    void runSetup(frmMain& main, const std::function<void(frmSetup&)>& act) {
        // trigger() does not return while the modal window is open, so the action is queued
        // beforehand and fires from the window's own event loop. Capturing by reference works
        // because the locals live until trigger() returns.
        QTimer::singleShot(0, [&] {
            auto* setup = qobject_cast<frmSetup*>(QApplication::activeModalWidget());
            ASSERT_NE(setup, nullptr);
            act(*setup);
            setup->close();
        });
        main.menuItems.at("mnuSetup")->trigger();
    }
    ScriptedDialogs dialogs;
    TemporaryShortcutFolders shortcuts;
};

// Size and position are in twips; at 15 twips a pixel the size is 785 by 520 pixels. Unticking the
// Contacts box must switch the feature off and hide its button at once, without a message or a
// restart.
TEST_F(SetupMenuTest, OpensBelowTheMainWindowsTopAndTheMainWindowFollowsItsChanges) {
    auto main = openMainWindow();
    ReadFeatures();
    ASSERT_TRUE(main->moduleButtons.at("Contacts")->isVisible());
    QSize size;
    QPoint placed;
    runSetup(*main, [&](frmSetup& setup) {
        size = setup.size();
        placed = setup.pos();
        setup.chkFeature[5]->setChecked(false); // Contacts
    });
    EXPECT_EQ(size, QSize(twipsToPixels(11775), twipsToPixels(7800)));
    EXPECT_EQ(placed.y(), main->y() + twipsToPixels(400));
    EXPECT_FALSE(IsFeatureOn(Feature::Contacts));
    EXPECT_FALSE(main->moduleButtons.at("Contacts")->isVisible());
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(dialogs.messages.empty());
}

// The other file is empty but exists and differs from the running database, which is what calls
// for a restart. One message is shown, the main window closes and the new path is already stored
// for the next start.
TEST_F(SetupMenuTest, AChangedDatabasePathEndsTheHubByItsOrdinaryClose) {
    auto main = openMainWindow();
    QFile other(folder_.file("OTHER.MDB"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    runSetup(*main,
             [&](frmSetup& setup) { setup.txtDataPath->setText(folder_.file("OTHER.MDB")); });
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(
        dialogs.messages[0].prompt,
        "One or more Database paths have been changed, therefore please re-run this software");
    EXPECT_FALSE(main->isVisible());
    EXPECT_EQ(setting("DataPath"), folder_.file("OTHER.MDB"));
}

} // namespace
