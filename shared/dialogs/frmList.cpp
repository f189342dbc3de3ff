#include "shared/dialogs/frmList.h"

#include "platform/forms/Twips.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeWidget>

frmList::frmList(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsToPixels(8235), twipsToPixels(5415));
    lvList = new QTreeWidget(this);
    lvList->setRootIsDecorated(false);
    lvList->setAllColumnsShowFocus(true);
    lvList->header()->setStretchLastSection(false);
    lvList->hide();
    // Sized now, as callers size their columns from it before it is shown.
    fitList();
    // A click anywhere on the list closes the window.
    lvList->viewport()->installEventFilter(this);
}

bool frmList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvList->viewport() && event->type() == QEvent::MouseButtonRelease) {
        accept();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmList::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    fitList();
}

void frmList::fitList() {
    lvList->setGeometry(twipsToPixels(-60), twipsToPixels(30), width(), height());
}
