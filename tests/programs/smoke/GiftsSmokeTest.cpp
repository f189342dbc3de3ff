#include "programs/gifts/frmGifts.h"
#include "programs/gifts/frmGiftsStart.h"
#include "shared/library/RichTextToolbar.h"
#include "tests/programs/smoke/RecordWindowSmoke.h"

#include <QTabBar>

#include <gtest/gtest.h>

namespace {

// The gifts program with its sample occasions.
using GiftsSmoke = RecordProgramSmoke<frmGiftsStart, frmGifts>;

TEST_F(GiftsSmoke, EveryMenuItemButtonAndTabRunsAndTheWindowFits) {
    frmGifts& main = start();
    ASSERT_TRUE(main.isVisible());
    const QStringList windowsSeen =
        pressEverything(main, {
                                  // The birthday occasion: no stocking list; its summary.
                                  [&] {
                                      main.dtaOccasionData->MoveFirst();
                                      main.TabStrip1->setCurrentIndex(SummaryPage - 1);
                                  },
                                  [&] { main.TabStrip1->setCurrentIndex(StockingPage - 1); },
                              });
    EXPECT_TRUE(windowsSeen.filter("frmGiftsSetup").size() > 0)
        << windowsSeen.join(", ").toStdString();
    EXPECT_TRUE(windowsSeen.filter("frmCalendar").size() > 0);
    main.close();
}

// Names, gifts and stocking fillers typed as new rows are each kept: the
// detail grids first, under a sample occasion and name, then the occasions
// and the cards.
TEST_F(GiftsSmoke, EveryGridKeepsNewRowsLeftByEnterTabOrAClick) {
    frmGifts& main = start();
    main.dtaOccasionData->MoveFirst();
    while (main.IsBirthdayOccasion && main.dtaOccasionData->MoveNext()) {
    }
    const std::pair<DataGrid*, GiftsTab> grids[] = {
        {main.grdNames, GiftsPage},        {main.grdGifts, GiftsPage},
        {main.grdStockings, StockingPage}, {main.grdOccasion, GiftsPage},
        {main.grdCards, CardsPage},
    };
    for (const auto& [grid, page] : grids) {
        main.TabStrip1->setCurrentIndex(page - 1);
        ASSERT_TRUE(grid->isVisible()) << grid->objectName().toStdString();
        TypeNewRowsLeavingEachWay(*grid);
    }
    main.close();
}

} // namespace
