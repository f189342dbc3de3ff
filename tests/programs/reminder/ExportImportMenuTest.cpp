#include "CalendarFixture.h"
#include "programs/reminder/Features.h"
#include "programs/reminder/frmMain.h"
#include "shared/transfer/frmImportEvents.h"
#include "tests/support/Doubles.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QTimer>

namespace {

class ExportImportMenu : public CalendarFixture {};

// The menu opens one window, modeless, with the categories whose switch is
// on; a second use brings the same window back.
TEST_F(ExportImportMenu, OpensTheWindowWithTheSwitchedOnCategories) {
    for (const auto& [recipes, expected] :
         {std::pair{"1",
                    QStringList({"Appointments", "Books", "Events", "Movies", "Music", "Recipes"})},
          std::pair{"0", QStringList({"Appointments", "Books", "Events", "Movies", "Music"})}}) {
        setting("Contacts", "0", "Features");
        setting("Recipes", recipes, "Features");
        auto w = openMainWindow();
        w->menuItems.at("mnuExportImport")->trigger();
        const auto windows = w->findChildren<frmImportEvents*>();
        ASSERT_EQ(windows.size(), 1);
        EXPECT_TRUE(windows[0]->isVisible());
        EXPECT_FALSE(windows[0]->isModal());
        QStringList offered;
        for (int i = 0; i < windows[0]->cboCategory->count(); ++i)
            offered << windows[0]->cboCategory->itemText(i);
        EXPECT_EQ(offered, expected) << recipes;
        w->menuItems.at("mnuExportImport")->trigger();
        EXPECT_EQ(w->findChildren<frmImportEvents*>().size(), 1);
    }
}

// With Outlook as the e-mail client the Outlook categories join those of
// the contacts and to-do switches, and the reminder to import the Outlook
// contacts, answered Yes, opens the window modal on that category's import.
TEST_F(ExportImportMenu, OutlookAddsItsCategoriesAndOpensItsContactsImportModal) {
    setting("EmailClient", "Outlook");
    setting("Contacts", "1", "Features");
    setting("ToDo", "1", "Features");
    setting("LastOutlookImportDate", "01/01/2000");
    ScriptedDialogs dialogs;
    auto w = openMainWindow();
    // The fixture has no contacts file: its message first, then "Do you want
    // to Update Now?".
    dialogs.answer(vbOK).answer(vbYes);
    QString shownCategory;
    bool modal = false;
    bool importSide = false;
    // Answers the window once it shows, whatever events run before it.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* window = qobject_cast<frmImportEvents*>(QApplication::activeModalWidget());
        if (!window)
            return;
        watcher.stop();
        shownCategory = window->cboCategory->currentText();
        modal = window->isModal();
        importSide = window->optPort[1]->isChecked();
        QStringList offered;
        for (int i = 0; i < window->cboCategory->count(); ++i)
            offered << window->cboCategory->itemText(i);
        EXPECT_TRUE(offered.contains("Outlook - Calendar/Events"));
        EXPECT_TRUE(offered.contains("Outlook - Tasks"));
        window->reject();
    });
    watcher.start(0);
    w->TB2_ButtonClick("Contacts");
    watcher.stop();
    EXPECT_EQ(shownCategory, "Outlook - Contacts");
    EXPECT_TRUE(modal);
    EXPECT_TRUE(importSide);
}

} // namespace
