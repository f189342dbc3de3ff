// The window's layout for its client size: the places worked out in twips by
// ArrangeVehicleWindow, put onto the controls while the client area does not
// paint, so only the final arrangement is seen.

#include "programs/vehicle/frmVehicle.h"

#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/Twips.h"
#include "programs/vehicle/VehicleLayout.h"
#include "shared/library/RecordPicture.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/template/AlbumPage.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

// Pairs each widget with its box in the caller's layout. The pointers lead into s, so the result
// is valid only while that same object lives. Form_Resize uses the list in both directions, so a
// control added here is both read and placed, while one left out keeps its geometry in that pass.
std::vector<std::pair<QWidget*, ScreenBox*>> frmVehicle::layoutBoxes(VehicleLayout& s) const {
    return {
        {panPrint, &s.panPrint},
        {TreeView, &s.TreeView},
        {cmdColor, &s.cmdColor},
        {cmdSlideShow, &s.cmdSlideShow},
        {lblMake, &s.lblMake},
        {lblModel, &s.lblModel},
        {txtMake, &s.txtMake},
        {txtModel, &s.txtModel},
        {TabStrip1, &s.TabStrip1},
        {cmdAll, &s.cmdAll},
        {cmdCategory, &s.cmdCategory},
        {dtaVehicleDataNavigator, &s.dtaVehicleData},
        {panSearch, &s.panSearch},
        {dtaPicturesNavigator, &s.dtaPictures},
        {cmdNew, &s.cmdNew},
        {cmdDelete, &s.cmdDelete},
        {cmdUpdate, &s.cmdUpdate},
        {cmdView, &s.cmdView},
        {cmdInfo, &s.cmdInfo},
        {cmdPrint, &s.cmdPrint},
        {cmdThumbnails, &s.cmdThumbnails},
        {cmdPrintBlank, &s.cmdPrintBlank},
        {cmdCalendar, &s.cmdCalendar},
        {cmdCalculator, &s.cmdCalculator},
        {picPurchase, &s.picPurchase},
        {picLog, &s.picLog},
        {picExpenses, &s.picExpenses},
        {picNotes, &s.picNotes},
        {picOther, &s.picOther},
        {picPictures, &s.picPictures},
        {grdLog, &s.grdLog},
        {grdExpenses, &s.grdExpenses},
        {TB, &s.TB},
        {txtNotes, &s.txtNotes},
        {txtPurchasedFrom, &s.txtPurchasedFrom},
        {txtSoldTo, &s.txtSoldTo},
        {lblID, &s.lblID},
        {lblIDNum, &s.lblIDNum},
    };
}

void frmVehicle::Form_Resize() {
    // A minimised window has no useful client size; the layout waits for the state change that
    // restores it.
    if (isMinimized())
        return;
    VehicleLayout s;
    const auto boxes = layoutBoxes(s);
    // The present places are read first, so ArrangeVehicleWindow starts from the real geometry and
    // a box it does not touch goes back unchanged.
    for (const auto& [widget, box] : boxes)
        *box = screenBoxOf(widget);
    // The size is that of the inner area, which holds the controls, and it is turned into twips
    // because the boxes are in twips too.
    s.scaleWidth = pixelsToTwips(inner->width());
    s.scaleHeight = pixelsToTwips(inner->height());
    ArrangeVehicleWindow(s);
    inner->setUpdatesEnabled(false);
    for (const auto& [widget, box] : boxes)
        widget->setGeometry(twipsRect(box->left, box->top, box->width, box->height));
    // The pictures come after the geometry, when their frames have the new size, and before
    // painting is switched on again.
    ShowPic();
    LoadOtherPics();
    inner->setUpdatesEnabled(true);
}

// Maximising, restoring and minimising all arrive here. The minimised case ends at the test in
// Form_Resize, and the restore then runs the layout that was skipped.
void frmVehicle::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
}
