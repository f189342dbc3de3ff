/*
 * Checks the current password, tests the new one and its hint, and saves them through
 * SaveUserPassword. Leaving the old-password box runs txtOldPassword_LostFocus, which fetches the
 * stored hint after a right password; cmdOK_Click checks the current password itself before it
 * saves. Whether txtOldPassword is enabled tells an existing user from a new one, and
 * frmPasswordAdmin settles that before exec(). Both paths raise the one AttemptCount, while
 * checking_ keeps focus changes during a check from counting as exits. An update closes the
 * window; an addition refills the log-in list and leaves it open.
 */
#include "programs/reminder/organiser/frmPasswordUpdate.h"

#include "platform/forms/EditBoxes.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/services/Sounds.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/organiser/OrganiserWindows.h"
#include "programs/reminder/organiser/frmPasswordAdmin.h"
#include "programs/reminder/setup/UserQueries.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace {

const QString kMissingTitle = QStringLiteral("Password(s) Missing");
// Both limits are held against the same AttemptCount, which is not set back here. An exit closes
// the window when it brings the count to 3, and a press is refused when it brings the count to 4.
// After two exits (1, 2) one press still works (3), and the next (4) is denied.
constexpr short kExitsAllowed = 3;
constexpr short kPressesAllowed = 3;

QLineEdit* passwordBox(QWidget* parent, const QRect& place) {
    auto* box = new QLineEdit(parent);
    box->setEchoMode(QLineEdit::Password);
    LimitCharacters(box, 50);
    box->setGeometry(place);
    return box;
}

QLabel* caption(QWidget* parent, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    return label;
}

void beep() {
    SoundSeam::get().playFile(QString());
}

} // namespace

// login is the Qt parent and also the window whose name list is refilled after an addition, so it
// must not be null.
frmPasswordUpdate::frmPasswordUpdate(frmPasswordAdmin* login) : QDialog(login), login_(login) {
    setObjectName(QStringLiteral("frmPasswordUpdate"));
    setWindowTitle(QStringLiteral("Change Password"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(twipsToPixels(5175), twipsToPixels(3480));

    caption(this, QStringLiteral("Username"), twipsRect(120, 150, 2000, 285));
    lblUsername = new QLabel(this);
    lblUsername->setGeometry(twipsRect(2280, 120, 2700, 315));
    lblUsername->setFrameShape(QFrame::Box);
    lblUsername->setAutoFillBackground(true);
    lblUsername->setStyleSheet(QStringLiteral("background: white;"));
    QLabel* old = caption(this, QStringLiteral("&Old password"), twipsRect(120, 570, 2000, 285));
    txtOldPassword = passwordBox(this, twipsRect(2280, 540, 2700, 315));
    // A QLabel treats & as a shortcut mark only once it has a buddy; without one the sign would be
    // drawn as it stands.
    old->setBuddy(txtOldPassword);
    QLabel* fresh = caption(this, QStringLiteral("&New password"), twipsRect(120, 990, 2000, 285));
    txtNewPassword = passwordBox(this, twipsRect(2280, 960, 2700, 315));
    fresh->setBuddy(txtNewPassword);
    QLabel* confirm =
        caption(this, QStringLiteral("&Confirm new password"), twipsRect(120, 1410, 2100, 285));
    txtConfirmPassword = passwordBox(this, twipsRect(2280, 1380, 2700, 315));
    confirm->setBuddy(txtConfirmPassword);
    const QString hintTip = QStringLiteral(
        " When entering a password hint, its in your best interest NOT to make it odvious. Enter "
        "a hint that only you would know the answer ");
    QLabel* hint = caption(this, QStringLiteral("Password Hint:"), twipsRect(120, 1830, 2000, 285));
    hint->setToolTip(hintTip);
    txtPasswordHint = new QLineEdit(this);
    LimitCharacters(txtPasswordHint, 255);
    txtPasswordHint->setGeometry(twipsRect(2280, 1800, 2700, 315));
    txtPasswordHint->setToolTip(hintTip);
    cmdOK = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOK->setGeometry(twipsRect(2280, 2640, 1215, 435));
    cmdOK->setAutoDefault(false);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setGeometry(twipsRect(3765, 2640, 1215, 435));
    cmdCancel->setAutoDefault(false);

    // Only line edits get the filter, so the cast in eventFilter gives no null. The hint box is
    // left out and keeps its plain focus behaviour.
    for (QLineEdit* box : {txtOldPassword, txtNewPassword, txtConfirmPassword})
        box->installEventFilter(this);
    connect(cmdOK, &QPushButton::clicked, this, &frmPasswordUpdate::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmPasswordUpdate::paintEvent(QPaintEvent*) {
    // Shades between green and white: i = 0 gives pure green and i = 255 gives white. The value
    // goes straight into QColor, so it must stay within 0 to 255.
    PaintColourBands(*this, [](int i) { return QColor(i, 255, i); });
}

bool frmPasswordUpdate::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (event->type() == QEvent::FocusIn) {
        box->selectAll();
    } else if (event->type() == QEvent::FocusOut && watched == txtOldPassword) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A message box or another window taking the focus is no leaving.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            txtOldPassword_LostFocus();
    } else if (event->type() == QEvent::KeyRelease && watched == txtConfirmPassword) {
        cmdOK->setEnabled(!txtConfirmPassword->text().trimmed().isEmpty());
    } else if (event->type() == QEvent::KeyPress && watched == txtConfirmPassword) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Called directly, so Enter works whatever the state of the button; cmdOK_Click tests
            // every box itself and does not depend on cmdOK being enabled.
            cmdOK_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// False when the database could not be read (its message shown).
bool frmPasswordUpdate::checkCurrentPassword(bool& right) {
    try {
        // An empty box is wrong without asking the database. If the check throws, right keeps the
        // caller's value, so both callers start it at false.
        right = !txtOldPassword->text().isEmpty() &&
                CheckUserPassword(lblUsername->text(), txtOldPassword->text());
        return true;
    } catch (const std::exception& error) {
        ShowDatabaseFailure(error);
        return false;
    }
}

// Every exit from the current-password box counts against the limit of
// guesses; the third closes the window.
void frmPasswordUpdate::txtOldPassword_LostFocus() {
    // A disabled box belongs to a new user, who has no current password to check. With checking_
    // set, the focus change comes from a check already running.
    if (checking_ || !txtOldPassword->isEnabled())
        return;
    if (++AttemptCount >= kExitsAllowed) {
        MsgBox(QStringLiteral("Invalid Password entered ... Update cancelled"), vbOKOnly);
        reject();
        return;
    }
    // Held across the message boxes and the setFocus below, so that the focus changes they cause
    // neither count as exits nor start a second check.
    checking_ = true;
    bool right = false;
    if (checkCurrentPassword(right)) {
        if (right) {
            try {
                // Framed by a blank each side, as the hint has always been shown.
                txtPasswordHint->setText(QLatin1Char(' ') +
                                         GetPasswordHint(lblUsername->text()).trimmed() +
                                         QLatin1Char(' '));
            } catch (const std::exception& error) {
                ShowDatabaseFailure(error);
            }
        } else {
            MsgBox(QStringLiteral("Incorrect Current Password Entered"), vbOKOnly);
            txtOldPassword->setFocus();
        }
    }
    checking_ = false;
}

void frmPasswordUpdate::refuse(const QString& text, const QString& title, QLineEdit* focus) {
    beep();
    MsgBox(text, vbCritical, title);
    // Done after the message box has gone. In a password box the FocusIn branch of eventFilter
    // then selects the old text, ready to be typed over.
    focus->setFocus();
}

void frmPasswordUpdate::cmdOK_Click() {
    checking_ = true; // the click itself checks the current password
    // Lowers the flag on every return below; left set, it would make later exits from the
    // old-password box go unchecked.
    const auto done = qScopeGuard([this] { checking_ = false; });
    // The same counter as the box's exits: from the fourth press on, nothing.
    if (++AttemptCount > kPressesAllowed) {
        // The window stays open and can still be cancelled, unlike the third exit from the box,
        // which closes it.
        MsgBox(QStringLiteral("Access denied"), vbOKOnly);
        return;
    }
    if (txtOldPassword->isEnabled()) {
        bool right = false;
        if (!checkCurrentPassword(right))
            return;
        if (!right) {
            MsgBox(QStringLiteral("Incorrect Current Password Entered"), vbOKOnly);
            return;
        }
    }
    if (txtNewPassword->text().trimmed().isEmpty())
        return refuse(QStringLiteral("You need to enter the new password"), kMissingTitle,
                      txtNewPassword);
    if (txtConfirmPassword->text().trimmed().isEmpty())
        return refuse(QStringLiteral("You have not confirmed the password entry"), kMissingTitle,
                      txtConfirmPassword);
    // Trimming matters because the fetched hint is framed by blanks: a user without a stored hint
    // gets a box holding two blanks, which must still count as empty.
    if (txtPasswordHint->text().trimmed().isEmpty())
        return refuse(QStringLiteral("You have not entered a password hint!\r\nEnsure the hint is "
                                     "something only you are aware of"),
                      QStringLiteral("Password Hint Missing"), txtPasswordHint);
    if (txtNewPassword->text().trimmed() != txtConfirmPassword->text().trimmed())
        return refuse(QStringLiteral("You have entered an incorrect confirmation password"),
                      kMissingTitle, txtConfirmPassword);
    bool added = false;
    try {
        // The hint is trimmed again so that the framing blanks never reach the database. The
        // result is true for a new user and false for a changed one, and picks the message below.
        added = SaveUserPassword(lblUsername->text(), txtNewPassword->text(),
                                 txtPasswordHint->text().trimmed());
    } catch (const std::exception& error) {
        ShowDatabaseFailure(error);
        return;
    }
    beep();
    if (added) {
        MsgBox(QStringLiteral("New User, Password and Hint has been added to the database"),
               vbOKOnly, ProgramTitle);
        // FillUserNameList selects the first name in the list, which need not be the user just
        // added.
        login_->FillUserNameList();
        return;
    }
    MsgBox(QStringLiteral("Your password and hint has been updated!\r\nPlease remember to use "
                          "this new password from now on."),
           vbCritical, QStringLiteral("Password Change Notification"));
    // Only an update closes the window. When it was opened by passwordSetAgain, that method then
    // asks the database whether the older form has gone.
    accept();
}
