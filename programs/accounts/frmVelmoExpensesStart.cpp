#include "programs/accounts/frmVelmoExpensesStart.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/PictureButton.h"
#include "platform/forms/Twips.h"
#include "programs/accounts/AccountsState.h"
#include "programs/accounts/AccountsWindows.h"
#include "shared/database/SampleRecords.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"

#include <QApplication>
#include <QLabel>
#include <QToolButton>

QString AccountsDateDisplay;

namespace {

QToolButton* launcherButton(QWidget* parent, const char* name, const QString& caption,
                            QStyle::StandardPixmap picture, const QString& tip, QRect twips) {
    QToolButton* button = PictureButton(parent, caption, picture, tip);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(twips);
    return button;
}

} // namespace

frmVelmoExpensesStart::frmVelmoExpensesStart(QWidget* parent)
    : frmProgramStart(QStringLiteral("EX"), parent) {
    setFixedSize(twipsToPixels(6105), twipsToPixels(4215));
    Label1->hide();
    Label2->hide();
    Label3->setGeometry(twipsRect(120, 120, 3600, 500));
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label3->setAttribute(Qt::WA_TranslucentBackground);
    cmdExpenses = launcherButton(
        this, "cmdExpenses", QStringLiteral("Expenses"), QStyle::SP_FileDialogDetailedView,
        QStringLiteral(" Record all of your expenses "), twipsRect(4080, 480, 1800, 1140));
    cmdInvoice =
        launcherButton(this, "cmdInvoice", QStringLiteral("Invoice"), QStyle::SP_FileIcon,
                       QStringLiteral(" Create an Invoice "), twipsRect(4080, 1680, 1800, 1140));
    cmdIncome = launcherButton(this, "cmdIncome", QStringLiteral("Income"), QStyle::SP_ArrowDown,
                               QStringLiteral(" Record all of your Income "),
                               twipsRect(4080, 2880, 1800, 1140));
    cmdReports = launcherButton(this, "cmdReports", QStringLiteral("Reports"),
                                QStyle::SP_FileDialogContentsView, QString(),
                                twipsRect(2160, 2880, 1800, 1140));
    CmdAction = new QToolButton(this);
    CmdAction->setObjectName(QStringLiteral("CmdAction"));
    CmdAction->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    CmdAction->setGeometry(twipsRect(5745, 30, 300, 300));
    connect(cmdExpenses, &QToolButton::clicked, this, &frmVelmoExpensesStart::cmdExpenses_Click);
    connect(cmdInvoice, &QToolButton::clicked, this, &frmVelmoExpensesStart::cmdInvoice_Click);
    connect(cmdIncome, &QToolButton::clicked, this, &frmVelmoExpensesStart::cmdIncome_Click);
    connect(cmdReports, &QToolButton::clicked, this, &frmVelmoExpensesStart::cmdReports_Click);
    connect(CmdAction, &QToolButton::clicked, this, &frmVelmoExpensesStart::CmdAction_Click);
}

bool frmVelmoExpensesStart::LoadProgramSettings() {
    AccountsDateDisplay = ReadSetting(QStringLiteral("DateDisplay"), QString());
    if (AccountsDateDisplay.isEmpty())
        AccountsDateDisplay = ShortDateFormat;
    NumberFormat = ReadSetting(QStringLiteral("NumberFormat"), QString());
    if (NumberFormat.isEmpty())
        NumberFormat = QStringLiteral("######0.00");
    const std::optional<QString> main =
        LoadDatabasePath(QStringLiteral("DataPath"), QStringLiteral("VELMO.MDB"));
    if (!main)
        return false;
    DataPath = *main;
    return LoadProgramDatabasePath() && LoadContactsSettings();
}

void frmVelmoExpensesStart::CheckDatabaseExtras(const dao::Database& db) {
    OnDatabaseFile(AccountsDBPath, [&db] {
        const SampleContext context{AccountsDateDisplay, SamplePicturePath(),
                                    QString::fromLatin1(AccountsTitle)};
        AddSampleRecords(db, SuiteFile::Accounts, context);
    });
}

void frmVelmoExpensesStart::cmdExpenses_Click() {
    ShowExpensesWindow();
}

void frmVelmoExpensesStart::cmdInvoice_Click() {
    ShowInvoiceWindow(this, false);
}

void frmVelmoExpensesStart::cmdIncome_Click() {
    ShowIncomeWindow();
}

void frmVelmoExpensesStart::cmdReports_Click() {
    ShowReportWindow(this, false);
}

void frmVelmoExpensesStart::reject() {
    CmdAction_Click();
}

void frmVelmoExpensesStart::CmdAction_Click() {
    if (!CloseAccountsWindows())
        return; // a window kept its unsaved work and says why
    hide();
    QCoreApplication::exit(0);
}
