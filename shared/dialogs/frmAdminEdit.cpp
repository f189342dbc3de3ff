#include "shared/dialogs/frmAdminEdit.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/TextOrder.h"
#include "platform/forms/DataGrid.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/vb/VbError.h"
#include "shared/library/HandOffRecord.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A table or field name as the engine's SQL quotes it.
QString bracketedName(QString name) {
    return QLatin1Char('[') + name.replace(QLatin1Char(']'), QStringLiteral("]]")) +
           QLatin1Char(']');
}

// The engine's own tables, which nobody edits.
bool isSystemTable(const QString& name) {
    return name.left(4).toUpper() == QLatin1String("MSYS") ||
           name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
}

} // namespace

frmAdminEdit::frmAdminEdit(const QString& accountsPath, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      accountsPath_(accountsPath) {
    setObjectName(QStringLiteral("frmAdminEdit"));
    setWindowTitle(QStringLiteral("Database Edit Utility"));
    setFixedSize(twipsToPixels(10500), twipsToPixels(7200));

    cboTables = new QComboBox(this);
    cboTables->setStyleSheet(QStringLiteral("QComboBox { background: #FFFFC0; }"));
    Image1 = new QLabel(this);
    Image1->setPixmap(style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(32, 32));
    Image1->installEventFilter(this);
    static const char* const kSelections[] = {"Single Row Select", "Multi Row Select",
                                              "Range Row Select"};
    auto* top = new QHBoxLayout;
    top->addWidget(cboTables, 2);
    top->addWidget(Image1);
    top->addStretch(1);
    for (int i = 0; i < 3; ++i) {
        optSelect[i] = new QRadioButton(QLatin1String(kSelections[i]), this);
        top->addWidget(optSelect[i]);
        connect(optSelect[i], &QRadioButton::clicked, this, [this, i] { optSelect_Click(i); });
    }
    optSelect[0]->setChecked(true);

    grdEdit = new DataGrid(this);
    grdEdit->setCaption(QString());
    grdEdit->setAllowUpdate(true);
    grdEdit->setAllowDelete(true);
    grdEdit->setAllowAddNew(true);

    panInfo1 = new QFrame(this);
    panInfo1->setFrameShape(QFrame::StyledPanel);
    auto* info = new QHBoxLayout(panInfo1);
    Image2 = new QLabel(panInfo1);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(20, 20));
    SSPanel2 = new QLabel(panInfo1);
    SSPanel2->setStyleSheet(QStringLiteral("color: #A00000; font-weight: bold;"));
    SSPanel2->setWordWrap(true); // the warning is wider than the fixed window
    info->addWidget(Image2);
    info->addWidget(SSPanel2, 1);

    panInfo = new QFrame(this);
    panInfo->setFrameShape(QFrame::StyledPanel);
    auto* bottom = new QHBoxLayout(panInfo);
    auto* navigator = new DataNavigator(&dtaEdit, panInfo);
    dtaEdit.setCaption(QStringLiteral("Edit"));
    cmdRefresh = new QPushButton(QStringLiteral("&Refresh"), panInfo);
    cmdRefresh->setToolTip(QStringLiteral("Refresh the Grid"));
    cmdExit = new QPushButton(QStringLiteral("&Exit"), panInfo);
    cmdExit->setToolTip(QStringLiteral("Exit Edit Mode"));
    bottom->addWidget(navigator, 4);
    bottom->addStretch(5);
    bottom->addWidget(cmdRefresh);
    bottom->addWidget(cmdExit);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 0);
    layout->addLayout(top);
    layout->addWidget(grdEdit, 1);
    layout->addWidget(panInfo1);
    layout->addWidget(panInfo);

    connect(cboTables, &QComboBox::currentIndexChanged, this, &frmAdminEdit::cboTables_Click);
    connect(grdEdit, &DataGrid::HeadClick, this, &frmAdminEdit::grdEdit_HeadClick);
    connect(grdEdit, &DataGrid::BeforeDelete, this, &frmAdminEdit::grdEdit_BeforeDelete);
    connect(cmdRefresh, &QPushButton::clicked, this, &frmAdminEdit::cmdRefresh_Click);
    connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);

    RestoreFormPosition(this);
    grdEdit->setDataSource(&dtaEdit);
    GetTables();
}

// The grid goes before the data control it reads from.
frmAdminEdit::~frmAdminEdit() {
    delete grdEdit;
}

void frmAdminEdit::GetTables() {
    const QSignalBlocker quiet(cboTables);
    cboTables->clear();
    TableNames.clear();
    TablePaths.clear();
    try {
        database_ = dao::DBEngine::OpenDatabase(accountsPath_);
        const dao::TableDefs tables = database_.TableDefs();
        for (int i = 0; i < tables.Count(); ++i) {
            const QString name = tables[i].Name();
            if (isSystemTable(name) || (!AllTables && name != QLatin1String("Accounts")))
                continue;
            TableNames << name;
            TablePaths << accountsPath_;
        }
    } catch (const VbError& error) {
        showError(error);
    }
    QStringList sorted = TableNames;
    dao::SortTexts(sorted);
    cboTables->addItems(sorted);
    cboTables->setCurrentIndex(sorted.isEmpty() ? -1 : 0);
    cboTables_Click();
}

void frmAdminEdit::cboTables_Click() {
    const int index = TableNames.indexOf(cboTables->currentText());
    if (index < 0)
        return;
    ChosenTable = TableNames[index];
    dtaEdit.setDatabaseName(TablePaths[index]);
    dtaEdit.setRecordSource(bracketedName(ChosenTable));
    dtaEdit.Refresh();
    setUpColumns();
}

void frmAdminEdit::setUpColumns() {
    grdEdit->setColumns({});
    sizeAccountColumns();
}

void frmAdminEdit::sizeAccountColumns() {
    std::vector<DataGridColumn>& columns = grdEdit->columns();
    if (ChosenTable != QLatin1String("Accounts") || columns.size() < 3)
        return;
    columns[0].caption = QStringLiteral("ID #");
    columns[0].widthTwips = 1000;
    columns[2].widthTwips = 3000;
    columns[1].widthTwips =
        std::max(600, static_cast<int>(pixelsToTwips(grdEdit->width())) - 1000 - 3000 - 600);
    grdEdit->applyColumns();
}

void frmAdminEdit::grdEdit_HeadClick(int column) {
    const std::vector<DataGridColumn>& columns = grdEdit->columns();
    if (column < 0 || column >= int(columns.size()) || !dtaEdit.isOpen())
        return;
    QString sort = bracketedName(columns[std::size_t(column)].field);
    if (SortDescending)
        sort += QStringLiteral(" desc");
    SortDescending = !SortDescending;
    const QString previous = dtaEdit.RecordSource();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    dtaEdit.setRecordSource(QStringLiteral("SELECT * FROM ") + bracketedName(ChosenTable) +
                            QStringLiteral(" ORDER BY ") + sort);
    const bool sorted = dtaEdit.Refresh();
    QApplication::restoreOverrideCursor();
    if (!sorted) {
        const QString reason = dtaEdit.Caption();
        dtaEdit.setRecordSource(previous);
        dtaEdit.Refresh();
        MsgBox(QStringLiteral("Error: ") + reason);
    }
}

void frmAdminEdit::grdEdit_BeforeDelete(bool& cancel) {
    const int answer = MsgBox(QStringLiteral("Do you want to Delete this Record ?"),
                              vbYesNo | vbCritical | vbDefaultButton2, QStringLiteral("Question?"));
    cancel = answer != vbYes;
}

void frmAdminEdit::optSelect_Click(int index) {
    static const QAbstractItemView::SelectionMode kModes[] = {
        QAbstractItemView::SingleSelection, QAbstractItemView::MultiSelection,
        QAbstractItemView::ContiguousSelection};
    grdEdit->view()->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdEdit->view()->setSelectionMode(kModes[index]);
}

void frmAdminEdit::cmdRefresh_Click() {
    if (!dtaEdit.Refresh())
        MsgBox(QStringLiteral("Error: ") + dtaEdit.Caption());
}

void frmAdminEdit::Image1_DblClick() {
    SSPanel2->setText(
        QStringLiteral("It is NOT recommended changing any data unless completely sure. Changing "
                       "information can create inaccurate reporting and unpredicable accounting."));
    AllTables = true;
    GetTables();
}

void frmAdminEdit::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    sizeAccountColumns();
}

bool frmAdminEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image1 && event->type() == QEvent::MouseButtonDblClick) {
        Image1_DblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void frmAdminEdit::showError(const VbError& error) {
    MsgBox(QStringLiteral("Error: ") + QString::number(error.number()) + QLatin1Char(' ') +
           error.description());
}
