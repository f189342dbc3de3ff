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

// Names, gifts and stocking fillers typed as new rows are each kept.
TEST_F(GiftsSmoke, EveryGridKeepsNewRowsLeftByEnterTabOrAClick) {
    frmGifts& main = start();
    TypeNewRowsInEveryGrid(main, main.TabStrip1);
    main.close();
}

} // namespace
