// The notes box's mouse and keys, and the layout for the window's size.

#include "programs/golf/frmGolf.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/forms/Twips.h"
#include "programs/golf/GolfLayout.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/library/RichTextUndo.h"
#include "shared/library/frmModuleInformation.h"
#include "shared/template/AlbumPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>

// Watches the notes box without consuming anything: every event still goes on to the base class.
// Mouse events are looked for on the viewport, where a scrolling text widget receives them, and
// key events on the box itself.
bool frmGolf::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtNotes->viewport() && event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
            ShowFormatMenu(static_cast<QMouseEvent*>(event)->globalPosition().toPoint(), this);
        SyncRichTextToolbar(this);
    } else if (watched == txtNotes && event->type() == QEvent::KeyRelease) {
        // Taken on release, when the key pressed has already changed the text.
        SaveUndoSnapshot(this, txtNotes);
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- layout ----

void frmGolf::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

// Each pass starts again from the design sizes, so shrinking the window to nothing and enlarging
// it leaves no trace in the layout.
void frmGolf::Form_Resize() {
    if (isMinimized())
        return;
    GolfLayout layout = GolfDesign();
    layout.scaleWidth = pixelsToTwips(centralWidget()->width());
    layout.scaleHeight = pixelsToTwips(centralWidget()->height());
    ArrangeGolf(layout);
    applyLayout(layout);
    // These two come after applyLayout because ShowPic measures picNotes and txtNotes, which must
    // already have their new places.
    ShowPic();
    LoadOtherPics();
}

void frmGolf::applyLayout(const GolfLayout& s) {
    // Painting is held back until all controls are placed, so no half-moved window is drawn.
    setUpdatesEnabled(false);
    placeAtBox(TreeView, s.TreeView);
    placeAtBox(dtaSportBar, s.dtaSport);
    placeAtBox(dtaPersonalBar, s.dtaPersonal);
    placeAtBox(TabStrip1, s.TabStrip1);
    placeAtBox(panName, s.panName);
    // The name box starts 700 twips into its panel and takes the rest: a panel 6000 wide gives
    // 5300, one of 500 gives 0.
    txtName->setGeometry(twipsRect(700, 0, std::max(0.0, s.panName.width - 700), s.panName.height));
    panName->raise();
    placeAtBox(TB, s.TB);
    placeAtBox(cmdColor, s.cmdColor);
    placeAtBox(cmdSlideShow, s.cmdSlideShow);
    placeAtBox(cmdLayout, s.cmdLayout);
    placeAtBox(cmdGridFont, s.cmdGridFont);
    placeAtBox(cmdHeadFont, s.cmdHeadFont);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        placeAtBox(buttons[i], s.buttons[i]);
    placeAtBox(picNotes, s.picNotes);
    placeAtBox(txtNotes, s.txtNotes);
    placeAtBox(picScores, s.picScores);
    placeAtBox(grdSport, s.grdSport);
    placeAtBox(picPictures, s.picPictures);
    setUpdatesEnabled(true);
}
