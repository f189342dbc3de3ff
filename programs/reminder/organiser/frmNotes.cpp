#include "programs/reminder/organiser/frmNotes.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/CommonDialogs.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/EditBoxes.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbError.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/LaunchProgram.h"
#include "programs/reminder/OpenProtectedFile.h"
#include "programs/reminder/frmNewEntry.h"
#include "shared/reports/EntryPrintouts.h"
#include "programs/reminder/organiser/OrganiserWindows.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/ModuleHelp.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/library/RichTextUndo.h"
#include "shared/pictures/PictureAlbum.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

const QString kNotesColourKey = QStringLiteral("NotesBackColour");

QLabel* notesCaption(QWidget* parent, const QString& text, double left) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(twipsRect(left, 60, 1400, 225));
    return label;
}

} // namespace

frmNotes::frmNotes(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmNotes"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    resize(twipsToPixels(9600), twipsToPixels(6600));
    journal_ = RecordKind != QLatin1String("N");

    notesCaption(this, QStringLiteral("Date"), 120);
    txtDate = new DateBox(this);
    txtDate->setGeometry(twipsRect(120, 270, 1500, 315));
    notesCaption(this, QStringLiteral("Time"), 1740);
    txtTime = new TimeBox(this);
    txtTime->setGeometry(twipsRect(1740, 270, 1200, 315));
    lblName = notesCaption(this, QStringLiteral("Name"), 3060);
    cboName = new QComboBox(this);
    cboName->setEditable(true);
    cboName->setInsertPolicy(QComboBox::NoInsert);
    cboName->setGeometry(twipsRect(3060, 270, 3000, 315));
    TB = new RichTextToolbar(this);
    TB->setObjectName(QStringLiteral("TB"));
    txtDisplayNotes = new QPlainTextEdit(this);
    txtDisplayNotes->setFont(QFont(QStringLiteral("Arial"), 10));
    txtDisplayNotes->setFrameShape(QFrame::NoFrame);
    txtDisplayNotes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtNotes = new RichTextBox(this);
    TypeApostrophesAsBackQuotes(txtNotes);
    txtNotes->viewport()->installEventFilter(this);
    txtDate->installEventFilter(this);
    lblIDNum = new QLabel(this);
    lblIDNum->resize(twipsToPixels(2000), twipsToPixels(255));
    CommonDialog1 = new CommonDialog(this);
    CommonDialog1->setObjectName(QStringLiteral("CommonDialog1"));

    cmdColor = MakePageColourButton(this);
    cmdView = OrganiserButton(this, QStringLiteral("Print"), QString(),
                              QStyle::SP_FileDialogContentsView);
    const EditorButtons buttons = MakeEditorButtons(this);
    cmdInfo = buttons.info;
    cmdUpdate = buttons.update;
    cmdDelete = buttons.deleteEntry;
    cmdNew = buttons.newEntry;
    connect(cmdColor, &QToolButton::clicked, this, &frmNotes::cmdColor_Click);
    connect(cmdView, &QToolButton::clicked, this, &frmNotes::cmdView_Click);
    connect(cmdInfo, &QToolButton::clicked, this, &frmNotes::cmdInfo_Click);
    connect(cmdDelete, &QToolButton::clicked, this, &frmNotes::cmdDelete_Click);
    connect(cmdUpdate, &QToolButton::clicked, this, &frmNotes::cmdUpdate_Click);
    connect(cmdNew, &QToolButton::clicked, this, &frmNotes::cmdNew_Click);

    dtaNotesData = new DataControl(this);
    dtaNotesData->setCaption(QStringLiteral("<Previous ----------------- Next>"));
    dtaNotesDataNavigator = new DataNavigator(dtaNotesData, this);
    dtaNotesDataNavigator->resize(twipsToPixels(3600), twipsToPixels(345));
    connect(dtaNotesData, &DataControl::Reposition, this, &frmNotes::dtaNotesData_Reposition);
    // The journal's plain copy follows the entry at every save point.
    connect(dtaNotesData, &DataControl::Validate, this, [this](ValidateEvent& event) {
        if (!journal_ || event.action == DataAction::Delete)
            return;
        copyPlainText();
        event.save = event.save || dtaNotesData->DataChanged();
    });
    Form_Load();
}

void frmNotes::Form_Load() {
    if (parentWidget())
        PlaceFormOnRoruz(*this, *parentWidget());
    SetPageColour(*this, ReadPageColour(kNotesColourKey));
    txtNotes->hide();
    for (QWidget* box : {static_cast<QWidget*>(txtNotes), static_cast<QWidget*>(txtDisplayNotes)})
        box->move(twipsToPixels(20), twipsToPixels(630));
    defaultBoxColours();
    SetBackColour(txtDisplayNotes, OrganiserDefaultColour());
    for (QWidget* box : {static_cast<QWidget*>(cboName), static_cast<QWidget*>(txtDate),
                         static_cast<QWidget*>(txtNotes)})
        UseFocusColours(box, OrganiserDefaultColour(), OrganiserEditColour());

    dtaNotesData->bind(lblIDNum, QStringLiteral("ID"));
    dtaNotesData->bind(txtDate, QStringLiteral("DATE"));
    dtaNotesData->bind(txtTime, QStringLiteral("TIME"));
    if (journal_) {
        TB->show();
        txtDisplayNotes->hide();
        dtaNotesData->bind(txtDisplayNotes, QStringLiteral("NOTESDISPLAY"));
        dtaNotesData->bind(txtNotes, QStringLiteral("NOTES"));
        txtNotes->show();
        cmdView->setToolTip(QStringLiteral(" Print Preview "));
        setWindowTitle(QStringLiteral("JOURNAL - ") + CurrentUserName);
        lblName->hide();
        cboName->hide();
        try {
            dtaNotesData->setDatabase(OpenProtectedFile(SuitePaths[SuiteFile::Journal]));
        } catch (const VbError& error) {
            dtaNotesData->setCaption(error.description());
        }
        dtaNotesData->setRecordSource(
            QStringLiteral("SELECT * FROM [JOURNAL] WHERE [USERNAME]=? ORDER BY [DATE]"),
            {CurrentUserName});
    } else {
        TB->hide();
        setWindowTitle(QStringLiteral("NOTES"));
        dtaNotesData->bind(txtDisplayNotes, QStringLiteral("NOTES"));
        dtaNotesData->bind(cboName, QStringLiteral("NAME"));
        cmdView->setToolTip(QStringLiteral(" View on Browser "));
        dtaNotesData->setDatabaseName(SuitePaths[SuiteFile::Notes]);
        dtaNotesData->setRecordSource(QStringLiteral("SELECT * FROM [NOTES] ORDER BY [DATE]"));
    }
    if (dtaNotesData->Database().isOpen() || !journal_)
        dtaNotesData->Refresh();
    if (!journal_)
        fillNameList();
    setButtons();
}

void frmNotes::fillNameList() {
    const QString name = cboName->currentText();
    cboName->clear();
    cboName->addItem(QString());
    try {
        const dao::Database db = dao::DBEngine::OpenDatabase(SuitePaths[SuiteFile::Notes]);
        for (dao::Recordset rows = db.OpenRecordset(
                 QStringLiteral("select Distinct(NAME) from [NOTES] WHERE [NAME]<>'' ;"),
                 dao::dbOpenSnapshot);
             !rows.isEOF(); rows.MoveNext())
            cboName->addItem(rows["NAME"].toString());
        RefreshDbCache();
    } catch (const VbError&) {
        // the names read so far stay listed
    }
    cboName->setEditText(name);
}

void frmNotes::defaultBoxColours() {
    for (QWidget* box : {static_cast<QWidget*>(txtNotes), static_cast<QWidget*>(txtDate),
                         static_cast<QWidget*>(cboName)})
        SetBackColour(box, OrganiserDefaultColour());
}

void frmNotes::setButtons() {
    const bool any = dtaNotesData->hasCurrentRow();
    cmdDelete->setEnabled(any);
    cmdUpdate->setEnabled(any);
}

void frmNotes::copyPlainText() {
    if (journal_ && txtDisplayNotes->toPlainText() != txtNotes->toPlainText())
        txtDisplayNotes->setPlainText(txtNotes->toPlainText());
}

void frmNotes::dtaNotesData_Reposition() {
    CurrentRecordID = lblIDNum->text().toInt();
    if (!journal_)
        return;
    QFont base = txtNotes->font();
    base.setBold(false);
    txtNotes->setFont(base);
    ClearUndoHistory(this);
    SaveUndoSnapshot(this, txtNotes);
}

void frmNotes::AddNewRecord() {
    AddEditorEntry(*dtaNotesData,
                   {{"DATE", vb::Now()},
                    {journal_ ? "NOTES" : "NAME", journal_ ? QString() : CurrentUserName},
                    {"USERNAME", CurrentUserName}});
    if (journal_)
        txtNotes->setFocus();
    setButtons();
}

void frmNotes::cmdNew_Click() {
    AddNewRecord();
}

void frmNotes::cmdUpdate_Click() {
    copyPlainText();
    dtaNotesData->UpdateRecord();
}

void frmNotes::cmdDelete_Click() {
    DeleteEditorEntry(*dtaNotesData);
    setButtons();
}

void frmNotes::cmdColor_Click() {
    if (ChoosePageColour(*this, *CommonDialog1, kNotesColourKey))
        defaultBoxColours();
}

void frmNotes::cmdView_Click() {
    copyPlainText();
    // The note's lines end in CR LF, as the suite's plain texts do.
    const QString note = txtDisplayNotes->toPlainText()
                             .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                             .replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    PrintNoteEntry({windowTitle(), txtDate->text(), cboName->currentText(), note, journal_});
}

void frmNotes::cmdInfo_Click() {
    ShowModuleHelp();
}

void frmNotes::done(int result) {
    if (!dtaNotesData->closeRequest())
        return;
    if (journal_)
        ClearUndoHistory(this);
    QDialog::done(result);
}

bool frmNotes::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtNotes->viewport() && FormatMenuOnRightPress(*txtNotes, event)) {
        if (event->type() == QEvent::MouseButtonPress)
            SaveUndoSnapshot(this, txtNotes);
        return true;
    } else if (watched == txtDate && event->type() == QEvent::MouseButtonPress &&
               txtTime->text().trimmed().isEmpty()) {
        txtTime->setText(vb::Format(vb::Now(), QStringLiteral("hh:mm AM/PM")));
    }
    return QDialog::eventFilter(watched, event);
}

void frmNotes::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int w = width();
    const int h = height();
    const int gap = twipsToPixels(10);
    TB->adjustSize();
    TB->move(lblName->x(), cboName->geometry().bottom() + 1);
    cmdColor->move(w - cmdColor->width(), 0);
    int left = w - cmdNew->width() - gap;
    const int top = h - cmdNew->height() - gap;
    for (QToolButton* button : {cmdNew, cmdDelete, cmdUpdate, cmdView, cmdInfo}) {
        button->move(left, top);
        left -= button->width() + gap;
    }
    dtaNotesDataNavigator->move(twipsToPixels(20),
                                h - twipsToPixels(100) - dtaNotesDataNavigator->height());
    lblIDNum->move(dtaNotesDataNavigator->x(),
                   dtaNotesDataNavigator->y() - twipsToPixels(50) - lblIDNum->height());
    const int textTop = journal_ ? TB->geometry().bottom() + 1 + twipsToPixels(20)
                                 : cboName->geometry().bottom() + 1 + twipsToPixels(20);
    const int bottom = std::min(top, lblIDNum->y()) - twipsToPixels(100);
    const QRect text(twipsToPixels(20), textTop,
                     std::max(w - twipsToPixels(50) - twipsToPixels(20), 50),
                     std::max(bottom - textTop, 50));
    txtNotes->setGeometry(text);
    txtDisplayNotes->setGeometry(text);
}

void OpenNotesWindow(QWidget* parent, std::optional<std::int64_t> id) {
    frmNotes window(parent);
    ShowEditorOn(window, *window.dtaNotesData, id, [&window] { window.AddNewRecord(); });
}
