#include "CalendarFixture.h"
#include "programs/reminder/Features.h"
#include "programs/reminder/frmMain.h"
#include "shared/transfer/frmImportEvents.h"

#include <QAction>
#include <QComboBox>

namespace {

class ExportImportMenu : public CalendarFixture {};

// The menu opens one window, modeless, with the categories whose switch is
// on; a second use brings the same window back.
TEST_F(ExportImportMenu, OpensTheWindowWithTheSwitchedOnCategories) {
    setting("Contacts", "0", "Features");
    auto w = openMainWindow();
    w->menuItems.at("mnuExportImport")->trigger();
    const auto windows = w->findChildren<frmImportEvents*>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows[0]->isVisible());
    EXPECT_FALSE(windows[0]->isModal());
    QStringList offered;
    for (int i = 0; i < windows[0]->cboCategory->count(); ++i)
        offered << windows[0]->cboCategory->itemText(i);
    EXPECT_EQ(offered, QStringList({"Appointments", "Events"}));
    w->menuItems.at("mnuExportImport")->trigger();
    EXPECT_EQ(w->findChildren<frmImportEvents*>().size(), 1);
}

} // namespace
