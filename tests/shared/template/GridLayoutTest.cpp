/*
 * Checks that a data grid's layout can be saved to a file and loaded into another grid, and that
 * the font dialog changes the intended part of a grid. The layout tests follow one column width
 * through save and load, including a missing file, a foreign file and a write the disk refuses.
 * The font test feeds scripted choices to the dialog and compares cells, headings and colours.
 */
#include "shared/template/GridLayout.h"
#include "platform/forms/CommonDialogs.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/Twips.h"
#include "tests/support/Doubles.h"
#include "tests/support/FileSizeLimit.h"

#include <QFile>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

std::vector<DataGridColumn> twoColumns() {
    std::vector<DataGridColumn> columns(2);
    columns[0].field = columns[0].caption = "COURSE";
    columns[1].field = columns[1].caption = "SCORE";
    return columns;
}

TEST(GridLayout, NoFileKeepsTheGridAndTheFirstSaveWritesIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Score.grd");
    DataGrid grid;
    grid.setColumns(twoColumns());
    // The width before any layout is applied; a load that finds nothing usable must leave a column
    // at this value.
    const int designWidth = grid.view()->columnWidth(1);
    // The last argument chooses the direction: true loads, false saves. A load without a file must
    // not create one.
    LoadSaveGridLayout(grid, path, true);
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(grid.view()->columnWidth(1), designWidth);

    grid.view()->setColumnWidth(1, twipsToPixels(2500));
    LoadSaveGridLayout(grid, path, false);
    ASSERT_TRUE(QFile::exists(path));

    // A fresh grid starts at the design width, so the changed width can only have come from the
    // file.
    DataGrid again;
    again.setColumns(twoColumns());
    LoadSaveGridLayout(again, path, true);
    EXPECT_EQ(again.view()->columnWidth(1), twipsToPixels(2500));

    // A foreign file is passed over: the grid keeps what it has.
    QFile foreign(path);
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly | QIODevice::Truncate));
    foreign.write("PK\x03\x04 not a layout");
    foreign.close();
    DataGrid third;
    third.setColumns(twoColumns());
    LoadSaveGridLayout(third, path, true);
    EXPECT_EQ(third.view()->columnWidth(1), designWidth);
}

TEST(GridLayout, ALayoutTheDiskRefusesKeepsTheSavedOneAndSaysWhy) {
    ScriptedDialogs dialogs;
    QTemporaryDir dir;
    const QString path = dir.filePath("Score.grd");
    DataGrid grid;
    grid.setColumns(twoColumns());
    LoadSaveGridLayout(grid, path, false);
    const QByteArray saved = wholeFileBytes(path);
    // The file must be longer than the limit set below, or the second save would fit and the
    // refusal would not be tested.
    ASSERT_GT(saved.size(), 50);
    grid.view()->setColumnWidth(1, twipsToPixels(2500));
    {
        // The block ends the limit's lifetime before the file is read back and the message is
        // checked.
        const FileSizeLimit limit(50);
        LoadSaveGridLayout(grid, path, false);
    }
    // Comparing every byte shows that the failed save neither emptied nor shortened the earlier
    // layout.
    EXPECT_EQ(wholeFileBytes(path), saved);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].prompt,
              "The layout could not be saved to " + path + ": File too large");
}

TEST(GridLayout, FontDialogSetsCellsOrHeadingsAndCancelChangesNothing) {
    DataGrid grid;
    grid.setColumns(twoColumns());
    CommonDialog dialog;
    ScriptedCommonDialogs dialogs;
    const QFont cells = grid.gridFont();
    const QFont headings = grid.headFont();
    const QColor fore = grid.foreColor();
    // No font has been scripted yet, which the dialog reports as a cancel, so font and colour must
    // stay.
    ChooseGridFont(dialog, grid, false, FontColour::Chosen); // cancelled
    EXPECT_EQ(grid.gridFont(), cells);
    EXPECT_EQ(grid.foreColor(), fore);

    dialogs.font = FontChoice{"Liberation Serif", 12, true, true, true, true, 0x0000FF};
    // True addresses the headings, false the cells. The scripted colour 0x0000FF has red in its
    // low byte, hence the red expected below.
    ChooseGridFont(dialog, grid, true, FontColour::Chosen);
    EXPECT_EQ(grid.headFont().family(), "Liberation Serif");
    EXPECT_EQ(grid.headFont().pointSizeF(), 12);
    EXPECT_TRUE(grid.headFont().bold());
    EXPECT_FALSE(grid.headFont().italic()); // only name, size and bold are taken
    EXPECT_EQ(grid.headForeColor(), QColor(Qt::red));
    EXPECT_EQ(grid.gridFont(), cells);

    dialogs.font = FontChoice{"Liberation Mono", 10, false, false, false, false, 0x008000};
    ChooseGridFont(dialog, grid, false, FontColour::Chosen);
    EXPECT_EQ(grid.gridFont().family(), "Liberation Mono");
    EXPECT_EQ(grid.foreColor(), colorFromVb(0x008000));
    EXPECT_EQ(grid.headFont().family(), "Liberation Serif");
    // Confirms that the headings did not start with this family, since the checks above would then
    // prove nothing.
    EXPECT_NE(headings.family(), "Liberation Serif");

    // Kept: the name, size and bold only; the colour stays as it was.
    dialogs.font = FontChoice{"Liberation Sans", 11, true, false, false, false, 0xFF0000};
    ChooseGridFont(dialog, grid, false, FontColour::Kept);
    EXPECT_EQ(grid.gridFont().family(), "Liberation Sans");
    EXPECT_TRUE(grid.gridFont().bold());
    // The dialog offered 0xFF0000, but the green of the previous choice must survive.
    EXPECT_EQ(grid.foreColor(), colorFromVb(0x008000));
}

} // namespace
