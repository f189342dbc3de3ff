/*
 * Builds a rich-text window whose Format menu serves as a context menu for text boxes.
 * Right-clicking this window's text copies it to the clipboard and calls PopUpFormatMenu, which
 * callers elsewhere can use too. That function constructs a separate, hidden frmInformation just
 * for its menu, pauses the main window's Timer2 while the menu is open and undoes both on return.
 */
#include "programs/reminder/frmInformation.h"

#include "platform/forms/CommonDialogs.h"
#include "platform/forms/Twips.h"
#include "programs/reminder/frmMain.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/frmModuleInformation.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>

namespace {

// The main window's alarm timer, when the main window is open.
QTimer* alarmTimer() {
    // The main window is searched for at the time of the call, so no pointer to it is kept;
    // callers must allow for null.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<frmMain*>(window))
            return &main->Timer2;
    return nullptr;
}

} // namespace

frmInformation::frmInformation(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmInformation"));
    setWindowTitle(QStringLiteral("INFORMATION"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    resize(twipsToPixels(6060), twipsToPixels(3225));
    txtInfo = new RichTextBox(this);
    txtInfo->setObjectName(QStringLiteral("txtInfo"));
    txtInfo->setReadOnly(true);
    txtInfo->move(0, 0);
    // A scrolling text box receives its mouse events on the viewport, so the filter sits there; on
    // txtInfo itself it would miss the clicks.
    txtInfo->viewport()->installEventFilter(this);
    picImage = new QLabel(this);
    picImage->setObjectName(QStringLiteral("picImage"));
    picImage->setFixedSize(40, 40);
    picImage->hide();
    cmdAlerts = new QPushButton(picImage);
    cmdAlerts->setObjectName(QStringLiteral("cmdAlerts"));
    cmdAlerts->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
    cmdAlerts->setIconSize(QSize(32, 32));
    cmdAlerts->setFlat(true);
    cmdAlerts->setGeometry(0, 0, 40, 40);
    cmdAlerts->hide();
    CommonDialog1 = new CommonDialog(this);

    const frmModuleInformation& shared = FormatMenuOwner();
    mnuFormat = new QMenu(QStringLiteral("Format"), this);
    // addActions does not take ownership of the shared actions, so deleting this menu leaves them
    // in place for their other users.
    mnuFormat->addActions(
        {shared.mnuClear, shared.mnuCopy, shared.mnuCut, shared.mnuPaste, shared.mnuUndo});
    mnuFormat->addSeparator();
    mnuFormat->addActions(
        {shared.mnuFontGeneral, shared.mnuFontColour, shared.mnuFontBold, shared.mnuFontNormal});
    mnuFormat->addSeparator();
    mnuImportExampleText = mnuFormat->addAction(QStringLiteral("Import Example Text"));
    // Decided once, here. PopUpFormatMenu makes a new window for each call, so its menu follows
    // the category of that moment.
    mnuImportExampleText->setVisible(CurrentCategory == QLatin1String("L"));
    mnuInsetPicture = mnuFormat->addAction(QStringLiteral("Inset Picture"));
    mnuInsetPicture->setVisible(false);
}

void frmInformation::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    txtInfo->resize(size());
    if (windowTitle().toUpper() == QLatin1String("APPOINTMENT REMINDER"))
        picImage->show();
}

bool frmInformation::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtInfo->viewport()) {
        // Swallowed so the box's own menu does not open beside the Format menu, which waits for
        // the button's release.
        if (event->type() == QEvent::ContextMenu)
            return true;
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
            QApplication::clipboard()->clear();
            QApplication::clipboard()->setText(txtInfo->toPlainText());
            PopUpFormatMenu(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PopUpFormatMenu(const QPoint& globalPosition) {
    QTimer* timer = alarmTimer();
    const bool running = timer && timer->isActive();
    if (timer)
        timer->stop();
    // Declared before menuOwner, so it runs after that window is destroyed, whichever way the
    // function is left. A timer found stopped stays stopped; a running one begins a full interval
    // again, a minute for Timer2.
    const auto restart = qScopeGuard([timer, running] {
        if (running)
            timer->start();
    });
    frmInformation menuOwner; // loaded, never shown
    menuOwner.mnuFormat->exec(globalPosition);
}
