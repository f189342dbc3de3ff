#include "programs/reminder/organiser/frmHowTo.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/CommonDialogs.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/EditBoxes.h"
#include "platform/forms/Twips.h"
#include "platform/vb/VbError.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/LaunchProgram.h"
#include "shared/reports/EntryPrintouts.h"
#include "programs/reminder/organiser/OrganiserWindows.h"
#include "shared/library/ModuleHelp.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/RichTextBox.h"
#include "shared/library/RichTextToolbar.h"
#include "shared/pictures/PictureAlbum.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

namespace {

const QString kHowToColourKey = QStringLiteral("HowToBackColour");
constexpr long kHowToDesignGreen = 0xC0FFC0;

QLabel* howToCaption(QWidget* parent, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(place);
    return label;
}

} // namespace

frmHowTo::frmHowTo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmHowTo"));
    setWindowTitle(QStringLiteral("Velmo Quillmark - HOW TO"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    resize(twipsToPixels(9600), twipsToPixels(6600));
    const QFont arial9(QStringLiteral("Arial"), 9);

    lblSubject_ = howToCaption(this, QStringLiteral("Category"), twipsRect(120, 1020, 1500, 225));
    cboSubject = new QComboBox(this);
    cboSubject->setEditable(true);
    cboSubject->setInsertPolicy(QComboBox::NoInsert);
    cboSubject->setFont(arial9);
    cboSubject->setToolTip(QStringLiteral(" How To Subject "));
    cboSubject->setGeometry(twipsRect(120, 1245, 4000, 315));
    lblHowTo_ = howToCaption(this, QStringLiteral("How To"), twipsRect(120, 60, 1500, 225));
    txtHowTo = new QPlainTextEdit(this);
    txtHowTo->setFont(arial9);
    txtHowTo->setFrameShape(QFrame::NoFrame);
    txtHowTo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtHowTo->setToolTip(QStringLiteral(" How To "));
    txtHowTo->setGeometry(twipsRect(120, 285, 4000, 700));
    lblSolution_ = howToCaption(this, QStringLiteral("Solution"), twipsRect(120, 1620, 1000, 225));
    TB = new RichTextToolbar(this);
    TB->setObjectName(QStringLiteral("TB"));
    txtSolution = new RichTextBox(this);
    txtSolution->viewport()->installEventFilter(this);
    for (QWidget* box : {static_cast<QWidget*>(txtHowTo), static_cast<QWidget*>(cboSubject)})
        TypeApostrophesAsBackQuotes(box);
    lblID = howToCaption(this, QStringLiteral("ID #:"), twipsRect(100, 0, 500, 225));
    lblIDNum = new QLabel(this);
    lblIDNum->resize(twipsToPixels(1200), twipsToPixels(225));
    CommonDialog1 = new CommonDialog(this);
    CommonDialog1->setObjectName(QStringLiteral("CommonDialog1"));

    cmdColor = MakePageColourButton(this);
    const EditorButtons buttons = MakeEditorButtons(this);
    cmdInfo = buttons.info;
    cmdUpdate = buttons.update;
    cmdDelete = buttons.deleteEntry;
    cmdNew = buttons.newEntry;
    cmdPrint =
        OrganiserButton(this, QStringLiteral("Print"), QStringLiteral(" Prints this Record "),
                        QStyle::SP_FileDialogContentsView);
    connect(cmdColor, &QToolButton::clicked, this, &frmHowTo::cmdColor_Click);
    connect(cmdInfo, &QToolButton::clicked, this, &frmHowTo::cmdInfo_Click);
    connect(cmdPrint, &QToolButton::clicked, this, &frmHowTo::PrintHowToRecord);
    connect(cmdDelete, &QToolButton::clicked, this, &frmHowTo::cmdDelete_Click);
    connect(cmdUpdate, &QToolButton::clicked, this, &frmHowTo::cmdUpdate_Click);
    connect(cmdNew, &QToolButton::clicked, this, &frmHowTo::cmdNew_Click);

    dtaNotesData = new DataControl(this);
    dtaNotesData->setCaption(QStringLiteral("<Previous ------------ Next>"));
    dtaNotesDataNavigator = new DataNavigator(dtaNotesData, this);
    dtaNotesDataNavigator->resize(twipsToPixels(3600), twipsToPixels(345));
    dtaNotesData->bind(lblIDNum, QStringLiteral("ID"));
    dtaNotesData->bind(cboSubject, QStringLiteral("SUBJECT"));
    dtaNotesData->bind(txtHowTo, QStringLiteral("HOWTO"));
    dtaNotesData->bind(txtSolution, QStringLiteral("SOLUTION"));
    connect(dtaNotesData, &DataControl::Reposition, this,
            [this] { CurrentRecordID = lblIDNum->text().toInt(); });
    Form_Load();
}

void frmHowTo::Form_Load() {
    if (parentWidget())
        PlaceFormOnRoruz(*this, *parentWidget());
    SetPageColour(*this, ReadPageColour(kHowToColourKey));
    dtaNotesData->setDatabaseName(HowToDBPath);
    dtaNotesData->setRecordSource(
        QStringLiteral("SELECT * FROM [HOWTO] ORDER BY [SUBJECT],[HOWTO]"));
    dtaNotesData->Refresh();
    fillSubjectList();
    SetBackColour(txtHowTo, kHowToDesignGreen);
    for (QWidget* box : {static_cast<QWidget*>(cboSubject), static_cast<QWidget*>(txtHowTo),
                         static_cast<QWidget*>(txtSolution)})
        UseFocusColours(box, OrganiserDefaultColour(), OrganiserEditColour());
    GetColours();
}

void frmHowTo::fillSubjectList() {
    const QString subject = cboSubject->currentText();
    cboSubject->clear();
    try {
        const dao::Database db = dao::DBEngine::OpenDatabase(HowToDBPath);
        for (dao::Recordset rows = db.OpenRecordset(
                 QStringLiteral("select Distinct(SUBJECT) from [HOWTO] ;"), dao::dbOpenSnapshot);
             !rows.isEOF(); rows.MoveNext())
            cboSubject->addItem(rows["SUBJECT"].toString());
    } catch (const VbError&) {
        // the categories read so far stay listed
    }
    cboSubject->setEditText(subject);
}

void frmHowTo::AllowInput() {
    const bool any = dtaNotesData->hasCurrentRow();
    for (QToolButton* button : {cmdDelete, cmdUpdate, cmdPrint})
        button->setEnabled(any);
}

void frmHowTo::GetColours() {
    SetBackColour(txtSolution, OrganiserDefaultColour());
    SetBackColour(cboSubject, OrganiserDefaultColour());
}

void frmHowTo::AddNewRecord() {
    AddEditorEntry(*dtaNotesData, {{"SUBJECT", QString()},
                                   {"HOWTO", QString()},
                                   {"SOLUTION", QString()},
                                   {"UsersName", CurrentUserName}});
    txtHowTo->setFocus();
    AllowInput();
}

void frmHowTo::cmdNew_Click() {
    AddNewRecord();
}

void frmHowTo::cmdUpdate_Click() {
    dtaNotesData->UpdateRecord();
}

void frmHowTo::cmdDelete_Click() {
    DeleteEditorEntry(*dtaNotesData);
    AllowInput();
}

void frmHowTo::cmdColor_Click() {
    if (ChoosePageColour(*this, *CommonDialog1, kHowToColourKey))
        GetColours();
}

void frmHowTo::cmdInfo_Click() {
    ShowModuleHelp();
}

void frmHowTo::PrintHowToRecord() {
    // The solution's paragraphs end in CR LF, as the suite's plain texts do.
    PrintHowToEntry(
        {cboSubject->currentText(), txtHowTo->toPlainText(),
         txtSolution->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"))});
}

void frmHowTo::done(int result) {
    if (dtaNotesData->closeRequest())
        QDialog::done(result);
}

bool frmHowTo::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtSolution->viewport() && FormatMenuOnRightPress(*txtSolution, event))
        return true;
    return QDialog::eventFilter(watched, event);
}

void frmHowTo::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int w = width();
    const int h = height();
    const auto t = [](double twips) { return twipsToPixels(twips); };
    cmdColor->move(w - cmdColor->width(), 0);
    const int top = h - cmdNew->height() - t(100);
    int left = w - cmdNew->width() - t(150);
    for (QToolButton* button : {cmdNew, cmdDelete, cmdUpdate, cmdPrint, cmdInfo}) {
        button->move(left, top);
        left -= button->width() + t(20);
    }
    dtaNotesDataNavigator->move(t(100), h - dtaNotesDataNavigator->height() - t(100));
    lblID->move(t(100), dtaNotesDataNavigator->y() - t(300));
    lblIDNum->move(lblID->x() + lblID->width() + t(20), lblID->y());
    cboSubject->resize(std::max(w - cboSubject->x() - t(350), 50), cboSubject->height());
    txtHowTo->resize(std::max(cmdColor->x() - txtHowTo->x() - t(150), 50), txtHowTo->height());
    TB->adjustSize();
    TB->move(cboSubject->x(), cboSubject->geometry().bottom() + 1);
    lblSolution_->move(TB->geometry().right() + t(120),
                       TB->y() + (TB->height() - lblSolution_->height()) / 2);
    const int solutionTop = TB->geometry().bottom() + 1 + t(20);
    txtSolution->setGeometry(t(120), solutionTop, std::max(w - t(120) - t(150), 50),
                             std::max(lblID->y() - t(90) - solutionTop, 50));
}

void OpenHowToWindow(QWidget* parent, std::optional<std::int64_t> id) {
    frmHowTo window(parent);
    ShowEditorOn(window, *window.dtaNotesData, id, [&window] { window.AddNewRecord(); });
}
