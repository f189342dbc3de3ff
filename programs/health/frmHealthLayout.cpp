// The window's layout for its size.

#include "programs/health/frmHealth.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/Twips.h"
#include "programs/health/HealthLayout.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/template/AlbumPage.h"
#include "shared/template/RecordColumn.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

void frmHealth::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

// Starts from the design at every resize instead of from the last layout, so rounding does not
// build up and a window made small and large again gets its proportions back.
void frmHealth::Form_Resize() {
    if (isMinimized())
        return;
    HealthLayout layout = HealthDesign();
    layout.scaleWidth = pixelsToTwips(centralWidget()->width());
    layout.scaleHeight = pixelsToTwips(centralWidget()->height());
    ArrangeHealth(layout);
    applyLayout(layout);
}

// Also called by the constructor with the plain design. Painting is off until the end, so the many
// moves show as one repaint.
void frmHealth::applyLayout(const HealthLayout& s) {
    setUpdatesEnabled(false);
    placeAtBox(TreeView, s.TreeView);
    placeAtBox(cmdColor, s.cmdColor);
    placeAtBox(cmdSlideShow, s.cmdSlideShow);
    placeAtBox(cmdAll, s.cmdAll);
    placeAtBox(dtaHealthBar, s.dtaHealth);
    placeAtBox(panSearch, s.panSearch);
    placeAtBox(dtaGeneralBar, s.dtaGeneral);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        placeAtBox(buttons[i], s.buttons[i]);
    placeAtBox(lblID, s.lblID);
    placeAtBox(lblIDNum, s.lblIDNum);
    placeAtBox(panName, s.panName);
    // The name label ends at 660, so the box starts at 700; taking off 760 leaves 60 at the right.
    // A panel of 4000 gives a box 3240 wide, ending at 3940.
    txtName->setGeometry(twipsRect(700, 0, s.panName.width - 760, s.panName.height));
    placeAtBox(TabStrip1, s.TabStrip1);
    for (QWidget* page : {picNotes, picWeight, picVisits, picInjections})
        placeAtBox(page, s.page);
    placeAtBox(picPictures, s.picPictures);
    placeAtBox(TB, s.TB);
    placeAtBox(txtNotes, s.txtNotes);
    // The grids fill their pages; the visits grid stands under its hint.
    const double hint = 360;
    // The hint label ends at 315, clear of the grid's top at 360. Sizes that a small window would
    // make negative become 0.
    grdVisits->setGeometry(twipsRect(0, hint, std::max(0.0, s.page.width - 50),
                                     std::max(0.0, s.page.height - hint - 50)));
    for (DataGrid* grid : {grdWeight, grdInjections})
        grid->setGeometry(
            twipsRect(0, 0, std::max(0.0, s.page.width - 20), std::max(0.0, s.page.height - 20)));
    PlaceColumnSearch({panSearch, txtSearch, cmdPrevious, cmdNext}, s.panSearch.width);
    // Must follow the grids' new geometry, because it works out the column widths from their
    // current width.
    LayoutHealthGrids();
    ShowPic();
    setUpdatesEnabled(true);
}
