/*
 * Builds a fixed-size window of four tick boxes and fills them from the present shortcuts and the
 * stored settings. A click on a shortcut box goes straight to SetSuiteShortcut(), while the two
 * mail choices wait for done(), which writes them together and can refuse to close.
 * ShowSmallPopupOption() keeps the second mail choice dependent on the first, both at opening and
 * after a click.
 */
#include "programs/stickynote/frmStickySetup.h"

#include "platform/forms/Twips.h"
#include "programs/stickynote/basStickyNotes.h"
#include "shared/library/SettingsFailures.h"
#include "shared/library/Shortcuts.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

frmStickySetup::frmStickySetup(QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      chkDesktopSticky(new QCheckBox(this)), chkStickyStartup(new QCheckBox(this)),
      chkEmailNotification(new QCheckBox(this)), chkSmallPopup(new QCheckBox(this)),
      lblSmallPopup(new QLabel(QStringLiteral(" Use small Email Popup"), this)),
      Image1(ProductLogo(this, 12)) {
    setObjectName(QStringLiteral("frmStickySetup"));
    setWindowTitle(QStringLiteral("Velmo Sticky Note - Setup"));
    setStyleSheet(
        QStringLiteral("frmStickySetup { background: %1; }").arg(colorFromVb(0x00FF00).name()));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setVerticalSpacing(0);
    // Label and box take columns 1 and 2; column 0 stays free for the picture, which spans all
    // four rows.
    const auto row = [&](int at, QCheckBox* box, QLabel* label, const char* tip) {
        label->setToolTip(QLatin1String(tip));
        box->setToolTip(QLatin1String(tip));
        label->setBuddy(box);
        grid->addWidget(label, at, 1, Qt::AlignRight);
        grid->addWidget(box, at, 2);
    };
    row(0, chkDesktopSticky, new QLabel(QStringLiteral("Shortcut on Desktop"), this),
        " Check to place a Shortcut on the Desktop ");
    row(1, chkStickyStartup, new QLabel(QStringLiteral("Shortcut in Startup Folder"), this),
        " Check to Place a Shortcut in the Startup Folder ");
    row(2, chkEmailNotification, new QLabel(QStringLiteral("Email Notification Pop Up"), this),
        " This feature will only work if you have Velmo Sticky Notes running ");
    row(3, chkSmallPopup, lblSmallPopup,
        " This feature will only work if you have Velmo Sticky Notes running ");
    grid->addWidget(Image1, 0, 0, 4, 1, Qt::AlignCenter);
    // The hint comes from the layout, so the rows must be in place first. Taking the larger size
    // keeps wide fonts from being cut off: at 15 twips to the pixel 3495 gives 233 pixels, but a
    // hint of 260 wins.
    setFixedSize(std::max(twipsToPixels(3495), sizeHint().width()),
                 std::max(twipsToPixels(975), sizeHint().height()));

    chkDesktopSticky->setChecked(
        bIsLink(StickyDesktopShortcut.destination, QLatin1String(StickyDesktopShortcut.name)));
    chkStickyStartup->setChecked(
        bIsLink(StickyStartUpShortcut.destination, QLatin1String(StickyStartUpShortcut.name)));
    chkEmailNotification->setChecked(ReadStickyFlag(QStringLiteral("EmailNotification"), false));
    chkSmallPopup->setChecked(ReadStickyFlag(QStringLiteral("EmailSmall"), false));
    // Needs both mail ticks already read: a stored small form is unticked again when notification
    // is off.
    ShowSmallPopupOption();

    const auto shortcutBox = [this](QCheckBox* box, const SuiteShortcut& shortcut) {
        // The tick takes the value SetSuiteShortcut() returns, not the one clicked. Since
        // setChecked() does not emit clicked, this cannot call itself. The shortcut is held by
        // reference and must outlive the window.
        connect(box, &QCheckBox::clicked, this,
                [box, &shortcut](bool on) { box->setChecked(SetSuiteShortcut(shortcut, on)); });
    };
    shortcutBox(chkDesktopSticky, StickyDesktopShortcut);
    shortcutBox(chkStickyStartup, StickyStartUpShortcut);
    connect(chkEmailNotification, &QCheckBox::clicked, this, &frmStickySetup::ShowSmallPopupOption);
}

void frmStickySetup::ShowSmallPopupOption() {
    const bool on = chkEmailNotification->isChecked();
    // Unticking, not just hiding, makes done() write FALSE; turning notification on again does not
    // bring the earlier choice back.
    if (!on)
        chkSmallPopup->setChecked(false);
    chkSmallPopup->setVisible(on);
    lblSmallPopup->setVisible(on);
}

// Escape and the title bar's close button also arrive here, through reject(), so each of these
// ways of closing saves. Returning without the base call is what keeps the window open.
void frmStickySetup::done(int result) {
    const auto truth = [](const QCheckBox* box) {
        return box->isChecked() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    };
    // A failed save keeps the window open with what was ticked.
    if (!MayCloseAfterSettingsWrite(
            WriteStickySettings({{QStringLiteral("EmailNotification"), truth(chkEmailNotification)},
                                 {QStringLiteral("EmailSmall"), truth(chkSmallPopup)}}),
            windowTitle()))
        return;
    // Refreshes the program's flag from the settings just written, so the change counts without a
    // restart.
    SmallPopup = ReadStickyFlag(QStringLiteral("EmailSmall"), false);
    QDialog::done(result);
}

bool frmStickySetup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
        OpenProductPage(this);
        // Returning true ends the handling of this release; other events go on to the base class.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
