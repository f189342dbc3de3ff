/*
 * Logs a user in, and sends new users or changed passwords on to frmPasswordUpdate. The
 * constructor builds the controls and then fills the name list, and the chosen name decides the
 * hint that hangs on Label1. The OK button and the Enter key in the password box both lead to
 * ValidatePassword, which writes the shared LoginAccepted and CurrentUserName before it closes the
 * window. The outcome has to be read from those two, since the dialog result is the same for a
 * refusal. A password still held in the older form goes through passwordSetAgain first.
 */
#include "programs/reminder/organiser/frmPasswordAdmin.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/EditBoxes.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/vb/VbError.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/organiser/OrganiserWindows.h"
#include "programs/reminder/organiser/frmPasswordUpdate.h"
#include "programs/reminder/setup/UserQueries.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/ProgramSettings.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmPasswordAdmin::frmPasswordAdmin(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPasswordAdmin"));
    setWindowTitle(QStringLiteral("User Name and Password"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(twipsToPixels(4500), twipsToPixels(2220));

    Label1 = new QLabel(QStringLiteral("ENTER USER PASSWORD"), this);
    Label1->setGeometry(twipsRect(240, 900, 4000, 255));
    Label2 = new QLabel(QStringLiteral("Username"), this);
    Label2->setGeometry(twipsRect(240, 120, 4000, 255));
    cboUsername = new QComboBox(this);
    // Editable, so that a name not yet in Users can be typed for cmdChange; NoInsert keeps Enter
    // from adding such a name to the list.
    cboUsername->setEditable(true);
    cboUsername->setInsertPolicy(QComboBox::NoInsert);
    cboUsername->setGeometry(twipsRect(240, 390, 4000, 330));
    txtPassword = new QLineEdit(this);
    txtPassword->setEchoMode(QLineEdit::Password);
    LimitCharacters(txtPassword, 50);
    txtPassword->setGeometry(twipsRect(240, 1170, 4000, 330));
    txtPassword->installEventFilter(this);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setGeometry(twipsRect(240, 1650, 900, 375));
    cmdOK->setEnabled(false);
    cmdOK->setAutoDefault(false);
    cmdChange = new QPushButton(QStringLiteral("Add New User or Change Password"), this);
    cmdChange->setGeometry(twipsRect(1260, 1650, 2980, 375));
    cmdChange->setEnabled(false);
    cmdChange->setAutoDefault(false);

    // activated comes only from the user's own choice and not from setCurrentIndex, which is why
    // FillUserNameList calls showHint itself.
    connect(cboUsername, &QComboBox::activated, this,
            [this](int index) { showHint(cboUsername->itemText(index)); });
    // Typing only: the list filling the box at load enables nothing.
    connect(cboUsername->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& name) { cmdChange->setEnabled(!name.trimmed().isEmpty()); });
    // Blanks alone count as no password here.
    connect(txtPassword, &QLineEdit::textChanged, this, [this](const QString& password) {
        const bool typed = !password.trimmed().isEmpty();
        cmdOK->setEnabled(typed);
        cmdChange->setEnabled(typed);
    });
    connect(cmdOK, &QPushButton::clicked, this, &frmPasswordAdmin::cmdOK_Click);
    connect(cmdChange, &QPushButton::clicked, this, &frmPasswordAdmin::cmdChange_Click);
    FillUserNameList();
}

void frmPasswordAdmin::FillUserNameList() {
    dao::Database db;
    try {
        db = dao::DBEngine::OpenDatabase(DataPath);
    } catch (const VbError&) {
        return; // the list stays empty
    }
    try {
        // A Null name compared with '' gives Null and not True, so it needs the ISNULL test as
        // well.
        db.Execute(
            QStringLiteral("DELETE * FROM [Users] WHERE [Username]='' OR ISNULL([Username]);"));
    } catch (const VbError&) {
        // a read-only file keeps its nameless rows; the list is still filled
    }
    // Cleared only once the database is open, so a refill asked for by frmPasswordUpdate keeps the
    // names already listed when the open fails.
    cboUsername->clear();
    try {
        for (dao::Recordset rows = db.OpenRecordset(
                 QStringLiteral("select [Username] from [Users] ;"), dao::dbOpenSnapshot);
             !rows.isEOF(); rows.MoveNext())
            cboUsername->addItem(rows["Username"].toString());
        RefreshDbCache();
    } catch (const VbError&) {
        // the names read so far stay listed
    }
    if (cboUsername->count() > 0) {
        cboUsername->setCurrentIndex(0);
        showHint(cboUsername->itemText(0));
    }
}

void frmPasswordAdmin::showHint(const QString& name) {
    if (name.trimmed().isEmpty())
        return;
    // A failed lookup empties the tip, or the hint of the user chosen before would still hang on
    // the label.
    try {
        Label1->setToolTip(GetPasswordHint(name));
    } catch (const VbError&) {
        Label1->setToolTip(QString());
    }
}

void frmPasswordAdmin::ValidatePassword() {
    const QString name = cboUsername->currentText();
    bool accepted = false;
    bool legacy = false;
    try {
        accepted = CheckUserPassword(name, txtPassword->text());
        // Looked up only for a password that matched, so legacy implies accepted and the branches
        // below have three cases: older form, wrong password, and right password.
        legacy = accepted && PasswordHeldAsLegacyCode(name);
    } catch (const std::exception& error) {
        ShowDatabaseFailure(error);
        return;
    }
    if (legacy)
        accepted = passwordSetAgain(name);
    else if (!accepted)
        MsgBox(QStringLiteral("Invalid Password\r\nAccess Denied"), vbOKOnly, ProgramTitle);
    LoginAccepted = accepted;
    if (accepted)
        CurrentUserName = name;
    // Closes after a refusal too; only the database failure above leaves the window open for
    // another try.
    accept();
}

// The older code lets many texts pass for the password: the user sets it
// again, and only a password so set lets them in.
bool frmPasswordAdmin::passwordSetAgain(const QString& name) {
    MsgBox(QStringLiteral("Your password is kept in an older form that other texts can also "
                          "match.\r\nPlease set your password again."),
           vbExclamation, ProgramTitle);
    // The password has just matched, so the user exists and the typed text can serve as the old
    // password.
    openChangeWindow(name, true);
    try {
        // The store is asked again instead of the window's result: a user who cancelled still has
        // the older form and is refused.
        return !PasswordHeldAsLegacyCode(name);
    } catch (const std::exception& error) {
        ShowDatabaseFailure(error);
        return false;
    }
}

void frmPasswordAdmin::openChangeWindow(const QString& name, bool exists) {
    frmPasswordUpdate change(this);
    change.lblUsername->setText(name);
    // An enabled or disabled old-password box is how frmPasswordUpdate tells an existing user from
    // a new one; when it is disabled, the check of the current password is skipped.
    if (exists)
        change.txtOldPassword->setText(txtPassword->text());
    else
        change.txtOldPassword->setEnabled(false);
    change.exec();
}

void frmPasswordAdmin::cmdOK_Click() {
    if (!cboUsername->currentText().trimmed().isEmpty())
        ValidatePassword();
}

void frmPasswordAdmin::cmdChange_Click() {
    const QString name = cboUsername->currentText();
    if (name.trimmed().isEmpty())
        return;
    bool exists = false;
    // A failed lookup must end here and not pass for an unknown user, because exists = false opens
    // the change window without asking for the old password.
    try {
        exists = UserExists(name);
    } catch (const std::exception& error) {
        ShowDatabaseFailure(error);
        return;
    }
    openChangeWindow(name, exists);
    txtPassword->setFocus();
}

bool frmPasswordAdmin::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtPassword && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ValidatePassword();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
