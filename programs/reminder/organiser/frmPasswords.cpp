/*
 * Edits the password entries of the logged-in user, one record at a time, through boxes bound to a
 * data control. The constructor builds and binds the controls before Form_Load prepares the
 * protected file, opens it and runs the query, so the first record finds its boxes ready. Loaded
 * tells OpenPasswordsWindow whether there is anything to show. CurrentUserName must be set
 * beforehand, as it both filters the query and marks new entries. The buttons act on the data
 * control, and setButtons follows each change that can empty or fill the list.
 */
#include "programs/reminder/organiser/frmPasswords.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/EditBoxes.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/services/WebLink.h"
#include "platform/vb/VbError.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/OpenProtectedFile.h"
#include "programs/reminder/organiser/OrganiserWindows.h"
#include "programs/reminder/setup/PasswordMove.h"
#include "shared/database/SchemaSync.h"
#include "shared/library/ModuleHelp.h"
#include "shared/library/SystemUtilities.h"
#include "shared/pictures/PictureAlbum.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// top is in twips, and the caption sits 30 lower than its box. The callers step by 390 (120, 510,
// 900, 1290, 1680), which leaves 75 between boxes 315 high.
QLineEdit* passwordStoreBox(QWidget* parent, const QString& caption, int top) {
    auto* label = new QLabel(caption, parent);
    label->setGeometry(twipsRect(120, top + 30, 1300, 285));
    auto* box = new QLineEdit(parent);
    box->setGeometry(twipsRect(1440, top, 5800, 315));
    TypeApostrophesAsBackQuotes(box);
    return box;
}

// Makes the protected file through the suite's schema code when it is
// missing (which reports its own failure), then moves the main database's
// stray entries into it.
bool preparePasswordFile(const QString& path) {
    if (!QFileInfo(path).isFile() &&
        !CreateDatabase(SuiteDatabaseInstance(SuiteFile::Passwords), path))
        return false;
    // Runs at each opening and not just after the file was made, so entries that turn up later in
    // the main database are moved too.
    UpdatePasswordData();
    return true;
}

} // namespace

frmPasswords::frmPasswords(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPasswords"));
    setWindowTitle(QStringLiteral("VELMO QUILLMARK - PASSWORDS"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    // Qt holds back the resize event of a hidden widget until it is shown, so resizeEvent first
    // runs when all the controls it moves exist.
    resize(twipsToPixels(7560), twipsToPixels(4365));

    txtOrganisation = passwordStoreBox(this, QStringLiteral("Organisation"), 120);
    txtWebsite = passwordStoreBox(this, QStringLiteral("Web Site"), 510);
    txtUsername = passwordStoreBox(this, QStringLiteral("User Name"), 900);
    txtPassword = passwordStoreBox(this, QStringLiteral("Password"), 1290);
    txtPassword->setEchoMode(QLineEdit::Password);
    txtRegoNum = passwordStoreBox(this, QStringLiteral("Rego #"), 1680);
    auto* otherLabel = new QLabel(QStringLiteral("Other"), this);
    otherLabel->setGeometry(twipsRect(120, 2100, 1300, 285));
    txtOther = new QPlainTextEdit(this);
    txtOther->setGeometry(twipsRect(1440, 2070, 5800, 1000));
    // Never seen, but bound to ID: it is the way the current record's number reaches the
    // Reposition handler below.
    lblIDNum = new QLabel(this);
    lblIDNum->hide();

    cmdShow = new QPushButton(QStringLiteral("Show"), this);
    cmdShow->setToolTip(QStringLiteral(" Hold to show the password "));
    cmdShow->setAutoDefault(false);
    // Tied to pressed and released instead of clicked, so the password is readable only while the
    // button is held down.
    connect(cmdShow, &QPushButton::pressed, this,
            [this] { txtPassword->setEchoMode(QLineEdit::Normal); });
    connect(cmdShow, &QPushButton::released, this,
            [this] { txtPassword->setEchoMode(QLineEdit::Password); });
    cmdWeb =
        OrganiserButton(this, QString(), QStringLiteral(" Load Website "), QStyle::SP_DriveNetIcon);
    cmdWeb->setCursor(Qt::PointingHandCursor);
    cmdWeb->resize(twipsToPixels(450), twipsToPixels(330));
    const EditorButtons buttons = MakeEditorButtons(this);
    cmdInfo = buttons.info;
    cmdUpdate = buttons.update;
    cmdDelete = buttons.deleteEntry;
    cmdNew = buttons.newEntry;
    connect(cmdWeb, &QToolButton::clicked, this, &frmPasswords::cmdWeb_Click);
    connect(cmdInfo, &QToolButton::clicked, this, &frmPasswords::cmdInfo_Click);
    connect(cmdUpdate, &QToolButton::clicked, this, &frmPasswords::cmdUpdate_Click);
    connect(cmdDelete, &QToolButton::clicked, this, &frmPasswords::cmdDelete_Click);
    connect(cmdNew, &QToolButton::clicked, this, &frmPasswords::cmdNew_Click);
    txtWebsite->installEventFilter(this);

    dtaPasswordData = new DataControl(this);
    dtaPasswordData->setCaption(QStringLiteral("<---Previous Record ----- Next Record--->"));
    dtaPasswordDataNavigator = new DataNavigator(dtaPasswordData, this);
    dtaPasswordDataNavigator->resize(twipsToPixels(4000), twipsToPixels(345));
    dtaPasswordData->bind(lblIDNum, QStringLiteral("ID"));
    dtaPasswordData->bind(txtOrganisation, QStringLiteral("ORGANISATION"));
    dtaPasswordData->bind(txtWebsite, QStringLiteral("Website"));
    dtaPasswordData->bind(txtUsername, QStringLiteral("USERNAME"));
    dtaPasswordData->bind(txtPassword, QStringLiteral("PASSWORD"));
    dtaPasswordData->bind(txtRegoNum, QStringLiteral("REGONUMBER"));
    dtaPasswordData->bind(txtOther, QStringLiteral("OTHER"));
    // Connected before Form_Load, so a Reposition during the load is caught as well. An empty
    // label gives 0.
    connect(dtaPasswordData, &DataControl::Reposition, this,
            [this] { CurrentRecordID = lblIDNum->text().toInt(); });
    Loaded = Form_Load();
}

bool frmPasswords::Form_Load() {
    const QString path = SuitePaths[SuiteFile::Passwords];
    try {
        // The file has to exist and hold the moved entries before it is opened and queried, or the
        // list would lack them.
        if (!preparePasswordFile(path))
            return false; // the schema code has reported why
        dtaPasswordData->setDatabase(OpenProtectedFile(path));
    } catch (const VbError& error) {
        MsgBox(QStringLiteral("The password file could not be opened:\r\n") + error.description(),
               vbCritical);
        return false;
    }
    // USERSNAME is the owner of the entry, while USERNAME is the name stored in it. The owner is
    // passed as a parameter, so an apostrophe in the name cannot break the SQL.
    dtaPasswordData->setRecordSource(
        QStringLiteral("SELECT * FROM [PASSWORDS] WHERE [USERSNAME]=? ORDER BY [ORGANISATION]"),
        {CurrentUserName});
    dtaPasswordData->Refresh();
    setButtons();
    // A query that leaves no open recordset also counts as not loaded, even though the file itself
    // was opened.
    return dtaPasswordData->isOpen();
}

// Update and delete need a current row; cmdNew stays enabled, as it is the way out of an empty
// list.
void frmPasswords::setButtons() {
    const bool any = dtaPasswordData->hasCurrentRow();
    cmdUpdate->setEnabled(any);
    cmdDelete->setEnabled(any);
}

void frmPasswords::AddNewRecord() {
    // USERSNAME must carry the current user, or the new entry would fall outside the query in
    // Form_Load and not be found again.
    AddEditorEntry(
        *dtaPasswordData,
        {{"ORGANISATION", QString()}, {"USERNAME", QString()}, {"USERSNAME", CurrentUserName}});
    txtOrganisation->setFocus();
    setButtons();
}

void frmPasswords::cmdNew_Click() {
    AddNewRecord();
}

void frmPasswords::cmdUpdate_Click() {
    dtaPasswordData->UpdateRecord();
}

void frmPasswords::cmdDelete_Click() {
    DeleteEditorEntry(*dtaPasswordData);
    // The entry deleted may have been the last one, which leaves the two buttons nothing to act
    // on.
    setButtons();
}

void frmPasswords::cmdWeb_Click() {
    const QString site = txtWebsite->text();
    // The box may hold any text, so only one with a mark of a web address goes further: "my bank"
    // does nothing. WebLinkUrl can still turn the rest down with an empty URL.
    if (site.contains(QLatin1String("//")) || site.contains(QLatin1String("www")) ||
        site.contains(QLatin1String("http")))
        if (const QUrl url = WebLinkUrl(site); !url.isEmpty())
            OpenWebAddress(url);
}

void frmPasswords::cmdInfo_Click() {
    ShowModuleHelp();
}

void frmPasswords::done(int result) {
    // accept, reject, Esc and the close button all pass through done, so a false closeRequest
    // keeps the window open whichever way it was to be closed.
    if (dtaPasswordData->closeRequest())
        QDialog::done(result);
}

void frmPasswords::paintEvent(QPaintEvent*) {
    // Shades between green (i = 0) and cyan (i = 255).
    PaintColourBands(*this, [](int i) { return QColor(0, 255, i); });
}

bool frmPasswords::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtWebsite && event->type() == QEvent::MouseButtonDblClick) {
        cmdWeb_Click();
        // The event is used up here, so the double click does not also select a word in the box.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmPasswords::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const double w = pixelsToTwips(width());
    const double h = pixelsToTwips(height());
    const double buttonWidth = pixelsToTwips(cmdNew->width());
    const double top = h - pixelsToTwips(cmdNew->height()) - 100;
    double left = w - buttonWidth - 150;
    // Laid out from the right edge leftwards, cmdNew outermost. With a width of 7560 and buttons
    // of 400 twips they start at 7010, 6590, 6170 and 5750.
    for (QToolButton* button : {cmdNew, cmdDelete, cmdUpdate, cmdInfo}) {
        button->move(twipsToPixels(left), twipsToPixels(top));
        left -= buttonWidth + 20;
    }
    // The navigator takes the room left of the buttons.
    const int navigatorLeft = twipsToPixels(120);
    // Placed after the loop because its width is measured to cmdInfo, the leftmost button. Its
    // lower edge lies 100 above the window's, level with the buttons, and it is not made narrower
    // than 1500.
    dtaPasswordDataNavigator->setGeometry(
        navigatorLeft, twipsToPixels(h - 100) - dtaPasswordDataNavigator->height(),
        std::max(cmdInfo->x() - twipsToPixels(60) - navigatorLeft, twipsToPixels(1500)),
        dtaPasswordDataNavigator->height());
    const double webWidth = pixelsToTwips(cmdWeb->width());
    cmdWeb->move(twipsToPixels(w - webWidth - 150), txtWebsite->y());
    // Keeps the left edge of a box and puts its right edge rightGap twips from the window's, with
    // at least 20 pixels of width left.
    const auto stretch = [&](QWidget* box, double rightGap) {
        box->resize(std::max(twipsToPixels(w - rightGap) - box->x(), 20), box->height());
    };
    // With a width of 7560 and cmdWeb at 450, the gap is 650: the boxes end at 6910 and cmdWeb
    // starts at 6960.
    stretch(txtOrganisation, 200 + webWidth);
    stretch(txtWebsite, 200 + webWidth);
    for (QWidget* box : std::initializer_list<QWidget*>{txtUsername, txtRegoNum, txtOther})
        stretch(box, 150);
    const double showWidth = 700;
    // The gap of 900 ends the box at 6660 in a window 7560 wide; cmdShow then runs from 6710 to
    // 7410, which keeps the right margin of 150.
    stretch(txtPassword, 150 + showWidth + 50);
    cmdShow->setGeometry(twipsToPixels(w - 150 - showWidth), txtPassword->y(),
                         twipsToPixels(showWidth), txtPassword->height());
    // Takes the height down to 100 above the buttons, but not less than 300, so a low window
    // cannot give it a negative height.
    txtOther->resize(txtOther->width(),
                     std::max(twipsToPixels(top - 100) - txtOther->y(), twipsToPixels(300)));
}

void OpenPasswordsWindow(QWidget* parent, std::optional<std::int64_t> id) {
    frmPasswords window(parent);
    // The constructor cannot return a failure, so a window that did not load is dropped here
    // before it is ever shown.
    if (!window.Loaded)
        return;
    // Only an existing entry opened over a parent gets this larger place; a new one keeps the size
    // set by the constructor.
    if (id && parent)
        window.setGeometry(parent->x(), parent->y() + twipsToPixels(400), twipsToPixels(11775),
                           twipsToPixels(7800));
    // The lambda holds the local window by reference, so it must not be kept beyond this call.
    ShowEditorOn(window, *window.dtaPasswordData, id, [&window] { window.AddNewRecord(); });
}
