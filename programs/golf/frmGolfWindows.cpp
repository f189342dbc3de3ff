// The windows the golf window opens (information, setup, calendar,
// calculator), the notes box's mouse and keys, and the layout for the
// window's size.

#include "programs/golf/frmGolf.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/Twips.h"
#include "programs/golf/GolfLayout.h"
#include "shared/dialogs/frmCalculator.h"
#include "shared/dialogs/frmCalendar.h"
#include "shared/library/FormPlacement.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/library/RichTextUndo.h"
#include "shared/library/frmModuleInformation.h"
#include "shared/template/AlbumPage.h"
#include "shared/template/frmProgramInfo.h"
#include "shared/template/frmProgramSetup.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>

void frmGolf::DisplayInfo() {
    ::DisplayInfo(*FindRecordProgram(QStringLiteral("Q")));
}

void frmGolf::mnuSetup_Click() {
    if (setup_) {
        setup_->raise();
        return;
    }
    auto* setup = new frmProgramSetup(QStringLiteral("Q"), this);
    setup_ = setup;
    // With its file gone the grid takes its design layout again.
    setup->reloadGridLayout = [this] { DesignGridLayout(); };
    // After the message the program ends by this window's ordinary close.
    connect(setup, &frmProgramSetup::restartRequested, this, &QWidget::close, Qt::QueuedConnection);
    setup->Form_Load();
    setup->show();
}

void frmGolf::mnuCalendar_Click() {
    frmCalendar calendar(this);
    CentreOnScreen(calendar, *this);
    calendar.exec();
}

void frmGolf::mnuCalculator_Click() {
    frmCalculator calculator(this);
    CentreOnScreen(calculator, *this);
    calculator.exec();
}

bool frmGolf::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtNotes->viewport() && event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            ShowFormatMenu(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            SaveUndoSnapshot(this, txtNotes);
        }
        SyncRichTextToolbar(this);
    } else if (watched == txtNotes && event->type() == QEvent::KeyRelease) {
        SaveUndoSnapshot(this, txtNotes);
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- layout ----

namespace {

void place(QWidget* widget, const ScreenBox& box) {
    widget->setGeometry(twipsRect(box.left, box.top, box.width, box.height));
}

} // namespace

void frmGolf::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmGolf::Form_Resize() {
    if (isMinimized())
        return;
    GolfLayout layout = GolfDesign();
    layout.scaleWidth = pixelsToTwips(centralWidget()->width());
    layout.scaleHeight = pixelsToTwips(centralWidget()->height());
    ArrangeGolf(layout);
    applyLayout(layout);
    ShowPic();
    LoadOtherPics();
}

void frmGolf::applyLayout(const GolfLayout& s) {
    setUpdatesEnabled(false);
    place(TreeView, s.TreeView);
    place(dtaSportBar, s.dtaSport);
    place(dtaPersonalBar, s.dtaPersonal);
    place(TabStrip1, s.TabStrip1);
    place(panName, s.panName);
    txtName->setGeometry(twipsRect(700, 0, std::max(0.0, s.panName.width - 700), s.panName.height));
    panName->raise();
    place(TB, s.TB);
    place(cmdColor, s.cmdColor);
    place(cmdSlideShow, s.cmdSlideShow);
    place(cmdLayout, s.cmdLayout);
    place(cmdGridFont, s.cmdGridFont);
    place(cmdHeadFont, s.cmdHeadFont);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        place(buttons[i], s.buttons[i]);
    place(picNotes, s.picNotes);
    place(txtNotes, s.txtNotes);
    place(picScores, s.picScores);
    place(grdSport, s.grdSport);
    place(picPictures, s.picPictures);
    setUpdatesEnabled(true);
}
