// The window's layout for its size.

#include "programs/health/frmHealth.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/Twips.h"
#include "programs/health/HealthLayout.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>

namespace {

// A box's place without touching whether the widget shows.
void place(QWidget* widget, const ScreenBox& box) {
    widget->setGeometry(twipsRect(box.left, box.top, box.width, box.height));
}

} // namespace

void frmHealth::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmHealth::Form_Resize() {
    if (isMinimized())
        return;
    HealthLayout layout = HealthDesign();
    layout.scaleWidth = pixelsToTwips(centralWidget()->width());
    layout.scaleHeight = pixelsToTwips(centralWidget()->height());
    ArrangeHealth(layout);
    applyLayout(layout);
}

void frmHealth::applyLayout(const HealthLayout& s) {
    setUpdatesEnabled(false);
    place(TreeView, s.TreeView);
    place(cmdColor, s.cmdColor);
    place(cmdSlideShow, s.cmdSlideShow);
    place(cmdAll, s.cmdAll);
    place(dtaHealthBar, s.dtaHealth);
    place(panSearch, s.panSearch);
    place(dtaGeneralBar, s.dtaGeneral);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        place(buttons[i], s.buttons[i]);
    place(lblID, s.lblID);
    place(lblIDNum, s.lblIDNum);
    place(panName, s.panName);
    txtName->setGeometry(twipsRect(700, 0, s.panName.width - 760, s.panName.height));
    place(TabStrip1, s.TabStrip1);
    for (QWidget* page : {picNotes, picWeight, picVisits, picInjections})
        place(page, s.page);
    place(picPictures, s.picPictures);
    place(TB, s.TB);
    place(txtNotes, s.txtNotes);
    // The grids fill their pages; the visits grid stands under its hint.
    const double hint = 360;
    grdVisits->setGeometry(twipsRect(0, hint, std::max(0.0, s.page.width - 50),
                                     std::max(0.0, s.page.height - hint - 50)));
    for (DataGrid* grid : {grdWeight, grdInjections})
        grid->setGeometry(
            twipsRect(0, 0, std::max(0.0, s.page.width - 20), std::max(0.0, s.page.height - 20)));
    // The search panel's caption, box and arrows across its width.
    const double w = s.panSearch.width;
    txtSearch->setGeometry(twipsRect(700, 30, std::max(0.0, w - 700 - 760), 315));
    cmdPrevious->setGeometry(twipsRect(std::max(0.0, w - 740), 30, 360, 315));
    cmdNext->setGeometry(twipsRect(std::max(0.0, w - 380), 30, 360, 315));
    LayoutHealthGrids();
    ShowPic();
    setUpdatesEnabled(true);
}
