#include "programs/reminder/list/frmToDo.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/PictureButton.h"
#include "platform/forms/Twips.h"
#include "platform/vb/VbError.h"
#include "programs/reminder/CategorySwitch.h"
#include "programs/reminder/HubState.h"
#include "shared/library/ProgramSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>

namespace {

QToolButton* toDoPictureButton(QWidget* parent, const QString& caption, const QString& tip,
                               QStyle::StandardPixmap picture, const QRect& place) {
    QToolButton* button = PictureButton(parent, caption, picture, tip);
    button->setGeometry(place);
    return button;
}

} // namespace

QString ToDoSQL() {
    const auto set = ModuleListSQL.find(QStringLiteral("G"));
    return set != ModuleListSQL.end() ? set->second.sql
                                      : ModuleListQuery(QStringLiteral("G"), CurrentUserName).sql;
}

void OpenToDoWindow(QWidget* parent, std::optional<std::int64_t> id) {
    frmToDo window(parent);
    if (id)
        window.dtaData->FindFirst(QStringLiteral("ID = ?"), {dao::Value(*id)});
    else
        window.AddNewRecord();
    window.exec();
}

frmToDo::frmToDo(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("To Do"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(twipsToPixels(5085), twipsToPixels(2475));
    setFont(QFont(QStringLiteral("MS Sans Serif"), 8));

    lblTitle[0] = new QLabel(QStringLiteral("To Do"), this);
    lblTitle[0]->move(twipsToPixels(180), twipsToPixels(30));
    txtToDo = new QPlainTextEdit(this);
    txtToDo->setGeometry(twipsRect(60, 240, 4965, 1185));
    txtToDo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtToDo->setFont(QFont(QStringLiteral("MS Sans Serif"), 10));
    lblTitle[1] = new QLabel(QStringLiteral("Priority"), this);
    lblTitle[1]->move(twipsToPixels(180), twipsToPixels(1560));
    cmdPriority = new QComboBox(this);
    cmdPriority->setEditable(true);
    cmdPriority->addItems(
        {QStringLiteral("1 - High"), QStringLiteral("2 - Normal"), QStringLiteral("3 - Low")});
    cmdPriority->setGeometry(twipsRect(750, 1500, 1365, 315));
    chkAction = new QCheckBox(QStringLiteral("Action"), this);
    chkAction->setGeometry(twipsRect(150, 1830, 795, 285));
    // Captions keep their place and take the width their text needs.
    for (QWidget* captioned :
         {static_cast<QWidget*>(lblTitle[0]), static_cast<QWidget*>(lblTitle[1]),
          static_cast<QWidget*>(chkAction)})
        captioned->resize(captioned->sizeHint().width(), captioned->height());
    // The window's title sits just above the text box and stays readable.
    lblTitle[0]->resize(lblTitle[0]->sizeHint());
    lblTitle[0]->raise();

    dtaData = new DataControl(this);
    dtaData->setCaption(QStringLiteral("<Previous - Next>"));
    dtaDataNavigator = new DataNavigator(dtaData, this);
    dtaDataNavigator->setGeometry(twipsRect(90, 2100, 2565, 315));
    cmdDelete =
        toDoPictureButton(this, QStringLiteral("Delete"), QStringLiteral(" Deletes this record "),
                          QStyle::SP_TrashIcon, twipsRect(2730, 1650, 675, 750));
    cmdUpdate = toDoPictureButton(this, QStringLiteral("Save"),
                                  QStringLiteral(" Updates and Saves this Record "),
                                  QStyle::SP_DialogSaveButton, twipsRect(3540, 1650, 675, 750));
    cmdNew = toDoPictureButton(this, QStringLiteral("New"),
                               QStringLiteral(" Creates a new blank record "), QStyle::SP_FileIcon,
                               twipsRect(4320, 1650, 675, 750));
    connect(cmdNew, &QToolButton::clicked, this, &frmToDo::cmdNew_Click);
    connect(cmdUpdate, &QToolButton::clicked, this, &frmToDo::cmdUpdate_Click);
    connect(cmdDelete, &QToolButton::clicked, this, &frmToDo::cmdDelete_Click);

    dtaData->bind(txtToDo, QStringLiteral("ToDo"));
    dtaData->bind(cmdPriority, QStringLiteral("Priority"));
    dtaData->bind(chkAction, QStringLiteral("Actioned"));
    dtaData->setDatabaseName(DataPath);
    dtaData->setRecordSource(ToDoSQL());
    dtaData->Refresh();
}

void frmToDo::AddNewRecord() {
    // The list query holds no UsersName column, so the row is added through
    // the table itself and then found in the list.
    dtaData->MoveLast();
    // Edits the database refused stay on their row, and no row is added.
    if (!dtaData->isOpen() || dtaData->DataChanged())
        return;
    try {
        dao::Recordset added = dtaData->Database().OpenRecordset(
            QStringLiteral("SELECT * FROM [TODO] WHERE [ID] = 0"));
        added.AddNew();
        added.setValue("UsersName", CurrentUserName);
        added.Update();
        added.setBookmark(added.LastModified());
        const dao::Value id = added["ID"];
        dtaData->Refresh();
        dtaData->FindFirst(QStringLiteral("[ID] = ?"), {id});
    } catch (const VbError&) {
        // a failed step leaves the window on whatever row is current
    }
}

void frmToDo::cmdNew_Click() {
    AddNewRecord();
}

void frmToDo::cmdUpdate_Click() {
    dtaData->UpdateRecord();
}

void frmToDo::cmdDelete_Click() {
    const int rows = dtaData->hasCurrentRow() ? dtaData->Recordset().RecordCount() : 0;
    if (MsgBox(QStringLiteral("Do you want to Delete this Record ?"), vbYesNo | vbCritical,
               QStringLiteral("Question?")) != vbYes ||
        rows == 0)
        return;
    if (!dtaData->Delete())
        return;
    dtaData->MoveNext();
    if (!dtaData->hasCurrentRow())
        dtaData->MoveLast();
}

void frmToDo::done(int result) {
    if (dtaData->closeRequest())
        QDialog::done(result);
}
