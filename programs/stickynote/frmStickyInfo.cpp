/*
 * Hands out a shared read-only text window, built on first request and deleted when closed.
 */
#include "programs/stickynote/frmStickyInfo.h"

#include "platform/forms/Twips.h"
#include "programs/stickynote/basStickyNotes.h"

#include <QPointer>
#include <QTextEdit>

namespace {

QPointer<frmStickyInfo>& openInfo() {
    // QPointer turns null once the window is deleted, so StickyInfo() then builds a new one.
    static QPointer<frmStickyInfo> info;
    return info;
}

} // namespace

frmStickyInfo::frmStickyInfo(QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      rtbInfo(new QTextEdit(this)) {
    setObjectName(QStringLiteral("frmStickyInfo"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Velmo Reminder Pro Appointments Bills and Events"));
    setFixedSize(twipsToPixels(6360), twipsToPixels(2250));
    rtbInfo->setReadOnly(true);
    connect(this, &QObject::destroyed, [] { InfoWindowShown = false; });
}

void frmStickyInfo::resizeEvent(QResizeEvent*) {
    rtbInfo->setGeometry(rect());
}

frmStickyInfo& StickyInfo() {
    if (!openInfo())
        openInfo() = new frmStickyInfo;
    return *openInfo();
}

void CloseStickyInfo() {
    if (openInfo())
        openInfo()->close();
    // Deletion comes only later, after close() returns, so the flag is cleared here at once; the
    // destroyed handler covers closing by the user.
    InfoWindowShown = false;
}
