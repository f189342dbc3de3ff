/*
 * Lets the user pick one of five reports and a date range, then hands both to a report routine.
 * The two date boxes are where everything meets: the period options and their lists write text
 * into them, and the OK handler reads its dates back from there. Building the widgets and loading
 * the data are separate steps, so Form_Load has to run once after the constructor and before the
 * window is shown. Hover tips and double clicks arrive through one event filter, while the busy
 * pointer brackets the slower work. A guarded pointer keeps ShowReportSelection to one window at a
 * time.
 */
#include "programs/accounts/frmReport.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/PictureButton.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbDate.h"
#include "platform/vb/VbError.h"
#include "programs/accounts/AccountsState.h"
#include "programs/accounts/basExpensesReports.h"
#include "shared/library/DateTexts.h"
#include "shared/library/basVelmo.h"
#include "shared/reports/BusyPointer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QRadioButton>
#include <QToolButton>

namespace {

const QString Title = QStringLiteral("Accounting - Report Selection");

const QString Disclaimer = QStringLiteral(
    "Neither Orvane Software nor Dravenor is liable for indirect, special or consequential "
    "damages, or for lost use, data or profits, arising from the use of the software.");

// The window's picture: a few columns of figures rising over a rule.
QPixmap reportPicture(const QSize& size) {
    QPixmap picture(size);
    picture.fill(QColor(0xF4, 0xF7, 0xFB));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const int w = size.width();
    const int h = size.height();
    const QColor colours[] = {QColor(0x3A, 0x6E, 0xA5), QColor(0x4F, 0x9A, 0x3A),
                              QColor(0xD0, 0x90, 0x20), QColor(0xB0, 0x30, 0x30)};
    const double heights[] = {0.35, 0.55, 0.45, 0.75};
    // Four bars, three gaps of a third of a bar and half a bar of margin come to 5.5 bar widths,
    // so a sixth of the width per bar fits. At a width of 96 a bar is 16, the left edges fall at
    // 8, 29, 50 and 71, and the last bar ends at 87.
    const int bar = w / 6;
    for (int i = 0; i < 4; ++i) {
        // Ten pixels stay free at the top and ten below the rule. At a height of 100, the 0.75 bar
        // is 60 tall and stands from y = 30 down to the rule at y = 90.
        const int barHeight = static_cast<int>(heights[i] * (h - 20));
        painter.fillRect(QRect(bar / 2 + i * (bar + bar / 3), h - 10 - barHeight, bar, barHeight),
                         colours[i]);
    }
    painter.setPen(QPen(QColor(0x20, 0x20, 0x40), 2));
    painter.drawLine(4, h - 10, w - 4, h - 10);
    return picture;
}

// Indexed by the value of frmReport::Report, so the texts must stay in the order of that enum;
// eventFilter picks one by the index of the button under the mouse.
const char* const ReportTips[] = {
    "This report will list all of the expenses as listed in the expenses section, according to "
    "the period selected.",
    "This report will list all of the income as listed in the Income section, according to the "
    "period selected.",
    "This report statement will identify whether you are making a profit or the loss, according "
    "to the period selected.",
    "This reports lists all of the deductions entered via the Income section, according to the "
    "period selected.",
    "The General Ledger is a collection of accounts where you can track individual account "
    "balances according to debits and credits, according to the period selected.",
};

const QString TradingTip = QStringLiteral(
    "The trading profit and loss account of any business is a statement of it's current "
    "financial status, which details whether the business is making a profit or not.");

// The lists, the rolling periods and the double-click shortcuts all take the current day from
// here.
QDate reportToday() {
    return vb::Date().date();
}

// Dates travel through this window as text in this one format: it fills the boxes, and
// cmd_OK_Click passes the box text on to the report routines.
QString shortDate(QDate day) {
    return vb::Format(VbDate::fromDate(day), ShortDateFormat);
}

// The earliest bill dated after 1999, read once at load; a database that
// cannot be read is named in one message and gives none.
std::optional<QDate> earliestBillDate() {
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
        dao::Recordset rs =
            db.OpenRecordset(QStringLiteral("SELECT MIN([Date]) FROM [Bill] WHERE [Date] >= ") +
                                 JetDate(vb::DateSerial(2000, 1, 1)),
                             dao::dbOpenSnapshot);
        RefreshDbCache();
        // MIN over no matching rows still yields one row, holding Null, so the null test is what
        // catches a table without such bills; the end-of-file test comes first so that no field is
        // read without a row.
        const QDate found = rs.isEOF() || rs[0].isNull() ? QDate() : rs[0].toDate().date();
        db.Close();
        // An invalid QDate has the year 0, so this one test also turns "nothing found" into no
        // value.
        if (found.year() > 1999)
            return found;
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation, Title);
    }
    return std::nullopt;
}

// A QPointer goes back to null by itself when the window is destroyed, so after a close the next
// call builds a new window instead of touching a dead one.
QPointer<frmReport> openWindow;

} // namespace

// The values fill the struct by position, so they must follow the order of its members. Expenses
// and Income share the first routine and are told apart by its kind argument.
frmReport::Builders frmReport::DefaultBuilders() {
    return {PrintIncomeExpenseReport, PrintProfitAndLoss, PrintDeductionsReport,
            PrintGeneralLedger};
}

// Builds the widgets but reads no data: the lists and date boxes stay empty until Form_Load runs.
frmReport::frmReport(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmReport"));
    setWindowTitle(Title);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // A twip is 1/1440 inch, so 9180 by 3795 twips is about 6.4 by 2.6 inches. Positions in this
    // window are given in twips as well.
    setFixedSize(twipsToPixels(9180), twipsToPixels(3795));
    setStyleSheet(QStringLiteral("frmReport { background: white; }"));
    buildControls();
}

void frmReport::buildControls() {
    auto* fraReports = new QGroupBox(QStringLiteral(" Report "), this);
    fraReports->setStyleSheet(QStringLiteral("QGroupBox { color: blue; }"));
    fraReports->setGeometry(twipsRect(0, 30, 1875, 2505));
    const char* const names[] = {"Expenses", "Income", "Profit and Loss", "Deductions",
                                 "General Ledger"};
    // Indexed by report, not by place on screen: Deductions is index 3 but has the smallest top,
    // 240, so it stands first, followed by Expenses, Income, Profit and Loss and General Ledger.
    const int tops[] = {450, 660, 870, 240, 1080};
    for (int i = 0; i < 5; ++i) {
        // Radio buttons exclude each other within one parent. The reports sit in this group box
        // and the periods in their own panel, so one choice of each can stand at the same time.
        auto* option = new QRadioButton(QString::fromLatin1(names[i]), fraReports);
        option->setObjectName(QStringLiteral("optReport%1").arg(i));
        option->setLayoutDirection(Qt::RightToLeft); // the caption stands left of the button
        option->setGeometry(twipsRect(240, tops[i], 1500, 225));
        option->installEventFilter(this);
        // The index is captured by value, so each button keeps its own report. The clicked signal
        // comes from the user and not from setChecked, so the default set after the loop does not
        // run the handler before the rest of the window exists.
        connect(option, &QRadioButton::clicked, this,
                [this, i] { optReport_Click(static_cast<Report>(i)); });
        optReport[i] = option;
    }
    optReport[ProfitAndLoss]->setChecked(true);

    auto* panPeriod = new QFrame(this);
    panPeriod->setFrameShape(QFrame::Panel);
    panPeriod->setFrameShadow(QFrame::Raised);
    panPeriod->setGeometry(twipsRect(1950, 60, 3405, 2475));
    struct PeriodButton {
        PeriodOption option;
        const char* caption;
        int top;
        int width;
    };
    const PeriodButton periods[] = {
        {PeriodOption::FinancialYear, "&Financial Year", 210, 1335},
        {PeriodOption::Month, "&Month", 420, 765},
        {PeriodOption::SixMonths, "&6 Months", 630, 1035},
        {PeriodOption::OneYear, "&1 Year", 840, 765},
        {PeriodOption::TwoYears, "&2 Year", 1050, 765},
        {PeriodOption::Today, "&Today", 1260, 765},
        {PeriodOption::User, "&User", 1470, 765},
        {PeriodOption::All, "&All", 1680, 765},
    };
    for (const PeriodButton& period : periods) {
        auto* option = new QRadioButton(QString::fromLatin1(period.caption), panPeriod);
        option->setObjectName(QStringLiteral("OPT_Period%1").arg(static_cast<int>(period.option)));
        option->setGeometry(twipsRect(60, period.top, period.width, 255));
        option->installEventFilter(this);
        if (period.option == PeriodOption::User || period.option == PeriodOption::All)
            option->setToolTip(QStringLiteral("Double Click for All"));
        // The option is copied into the lambda because period refers to a local array that is gone
        // once this method returns.
        connect(option, &QRadioButton::clicked, this,
                [this, which = period.option] { OPT_Period_Click(which); });
        OPT_Period[period.option] = option;
    }
    // This only marks the default; no dates are worked out until Form_Load has filled the lists
    // and calls GetPeriod.
    OPT_Period[PeriodOption::FinancialYear]->setChecked(true);

    auto comboAt = [panPeriod](const char* name, QRect twips) {
        auto* combo = new QComboBox(panPeriod);
        combo->setObjectName(QString::fromLatin1(name));
        combo->setGeometry(twips);
        return combo;
    };
    cmbFinYear = comboAt("cmbFinYear", twipsRect(1470, 210, 1200, 315));
    cmbMonth = comboAt("cmbMonth", twipsRect(1470, 540, 1065, 315));
    cmbYear = comboAt("cmbYear", twipsRect(2490, 540, 825, 315));
    cmbFinYear->hide();
    // The activated signal reports a choice by the user, not a change made by code, so Form_Load
    // can fill and preset these lists without recalculating the dates at each step.
    connect(cmbFinYear, &QComboBox::activated, this, [this] { cmbFinYear_Click(); });
    connect(cmbMonth, &QComboBox::activated, this, [this] { GetPeriod(); });
    connect(cmbYear, &QComboBox::activated, this, [this] { GetPeriod(); });

    auto* line = new QFrame(panPeriod);
    line->setFrameShape(QFrame::HLine);
    line->setGeometry(twipsRect(60, 1935, 3240, 30));
    auto* fromLabel = new QLabel(QStringLiteral("From"), panPeriod);
    fromLabel->setGeometry(twipsRect(240, 1950, 600, 180));
    auto* toLabel = new QLabel(QStringLiteral("To"), panPeriod);
    toLabel->setGeometry(twipsRect(1770, 1950, 600, 180));
    for (QLabel* label : {fromLabel, toLabel})
        label->setStyleSheet(QStringLiteral("color: darkblue;"));
    txtFrom = new DateBox(panPeriod);
    txtFrom->setObjectName(QStringLiteral("txtFrom"));
    txtFrom->setGeometry(twipsRect(120, 2130, 1575, 285));
    txtTo = new DateBox(panPeriod);
    txtTo->setObjectName(QStringLiteral("txtTo"));
    txtTo->setGeometry(twipsRect(1770, 2130, 1485, 285));
    // The filter is what turns a double click in this box into today's date.
    txtTo->installEventFilter(this);

    fraGeneralLedger = new QGroupBox(this);
    fraGeneralLedger->setGeometry(twipsRect(5460, 60, 3645, 675));
    fraGeneralLedger->setToolTip(
        QStringLiteral(" Those Accounts NOT listed here do NOT contain entries "));
    fraGeneralLedger->hide();
    cboAccount = new QComboBox(fraGeneralLedger);
    cboAccount->setObjectName(QStringLiteral("cboAccount"));
    // Editable, so an account can be typed as well as picked; cmd_OK_Click passes on whatever text
    // stands in the box.
    cboAccount->setEditable(true);
    cboAccount->setGeometry(twipsRect(150, 240, 3435, 315));

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twipsRect(5490, 930, 1455, 1560));
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // contentsRect leaves out the frame, so the frame style has to be set first for the picture to
    // match the space inside it.
    Picture1->setPixmap(reportPicture(Picture1->contentsRect().size()));

    // One box serves two reports: optReport_Click captions it "Trading" for Profit and Loss and
    // "All" for the General Ledger, and hides it for the others.
    chkTrading = new QCheckBox(QStringLiteral("Trading"), this);
    chkTrading->setObjectName(QStringLiteral("chkTrading"));
    chkTrading->setGeometry(twipsRect(7980, 1560, 1140, 255)); // wide enough for "Trading"
    chkTrading->installEventFilter(this);
    chkTrading->hide();

    cmd_OK = new QToolButton(this);
    cmd_OK->setObjectName(QStringLiteral("cmd_OK"));
    cmd_OK->setText(QStringLiteral("OK"));
    cmd_OK->setToolTip(QStringLiteral(" Get Report"));
    cmd_OK->setGeometry(twipsRect(8160, 1890, 825, 600));
    connect(cmd_OK, &QToolButton::clicked, this, [this] { cmd_OK_Click(); });

    panInfo = new QFrame(this);
    panInfo->setFrameShape(QFrame::Panel);
    panInfo->setFrameShadow(QFrame::Raised);
    panInfo->setGeometry(twipsRect(90, 2550, 9045, 1215));
    panInfo->setStyleSheet(QStringLiteral("QFrame { background: #404060; }"));
    auto* infoIcon =
        StandardPictureLabel(panInfo, QStyle::SP_MessageBoxInformation, twipsToPixels(480));
    infoIcon->move(twipsToPixels(120), twipsToPixels(330));
    lblInfo = new QLabel(panInfo);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setGeometry(twipsRect(780, 30, 8145, 1125));
    lblInfo->setWordWrap(true);
    // QLabel derives from QFrame, so the panel's background rule would reach this label too; the
    // transparent background overrides it.
    lblInfo->setStyleSheet(
        QStringLiteral("color: #FFFFC0; font: bold 9pt \"Verdana\"; background: transparent;"));
    // Without tracking, move events would come only while a mouse button is held, and
    // mouseMoveEvent could not bring the disclaimer back after a tip.
    setMouseTracking(true);
}

// Fills the lists from the setup value and the earliest bill, then shows the dates of the selected
// period. The order matters: the fiscal mode must be known before the year and month lists are
// built, and the lists must be filled before GetPeriod reads them.
void frmReport::Form_Load() {
    ShowBusyPointer();
    cmbFinYear->show();
    cmbMonth->hide();
    cmbYear->hide();
    lblInfo->setText(Disclaimer);
    // Read once, so that the fiscal years, the months and the calendar years are all built around
    // the same day.
    const QDate now = reportToday();
    const std::optional<QDate> earliest = earliestBillDate();
    julyMode_ = IsJulyFiscalYear(GetSetupValue(QStringLiteral("FiscalMonth")));
    cmbFinYear->clear();
    cmbFinYear->addItems(FiscalYearEntries(julyMode_, ReportBaseYear(earliest, now), now));
    // Starts on the last fiscal year listed. An empty list gives -1, which Qt takes as no
    // selection.
    cmbFinYear->setCurrentIndex(cmbFinYear->count() - 1);
    cmbMonth->clear();
    // The order of the months depends on the fiscal year, so an entry's place does not tell its
    // month; the number 1 to 12 is kept as item data instead. The C locale gives English short
    // names whatever the system language is.
    for (int month : MonthOrder(julyMode_))
        cmbMonth->addItem(QLocale::c().monthName(month, QLocale::ShortFormat), month);
    cmbMonth->setCurrentIndex(cmbMonth->findData(now.month()));
    cmbYear->clear();
    cmbYear->addItems(CalendarYearEntries(earliest, now));
    cmbYear->setCurrentText(QString::number(now.year()));
    chkTrading->setVisible(optReport[ProfitAndLoss]->isChecked());
    GetPeriod();
    RestoreNormalPointer();
}

// Reads the choice from the buttons themselves, so no separate field has to be kept in step. With
// none checked it answers User, for which GetPeriod leaves the date boxes alone.
PeriodOption frmReport::selectedPeriod() const {
    for (const auto& [option, button] : OPT_Period)
        if (button->isChecked())
            return option;
    return PeriodOption::User;
}

frmReport::Report frmReport::selectedReport() const {
    for (int i = 0; i < 5; ++i)
        if (optReport[i]->isChecked())
            return static_cast<Report>(i);
    return ProfitAndLoss;
}

void frmReport::showPeriod(const Period& period) {
    txtFrom->setText(shortDate(period.from));
    txtTo->setText(shortDate(period.to));
}

// Recalculates the dates for the choices that depend on a list or on today. The longer spans are
// worked out once in OPT_Period_Click, and the dates of a user period belong to the user, so those
// fall to the default and stay as they are.
void frmReport::GetPeriod() {
    switch (selectedPeriod()) {
    case PeriodOption::Month:
        // An unselected month or an empty year would turn into a 0, so the old dates stay in that
        // case. With "Mar" and "2024" chosen, the call is MonthPeriod(3, 2024).
        if (cmbMonth->currentIndex() >= 0 && !cmbYear->currentText().isEmpty())
            showPeriod(
                MonthPeriod(cmbMonth->currentData().toInt(), cmbYear->currentText().toInt()));
        break;
    case PeriodOption::FinancialYear:
        cmbFinYear_Click();
        break;
    case PeriodOption::Today:
        // The result is dereferenced unchecked, so RollingPeriod must give a value for Today.
        showPeriod(*RollingPeriod(PeriodOption::Today, reportToday()));
        break;
    default:
        break;
    }
    RestoreNormalPointer();
}

// Works from the text of the selected entry. If the text yields no period, the date boxes keep
// what they had.
void frmReport::cmbFinYear_Click() {
    if (const auto period = FiscalYearPeriod(julyMode_, cmbFinYear->currentText()))
        showPeriod(*period);
}

// Brings the controls to a common state first, with the date boxes disabled and the lists enabled
// but hidden, and each case then changes only what its option needs. A new option therefore
// inherits nothing from the one chosen before.
void frmReport::OPT_Period_Click(PeriodOption option) {
    // Changes nothing after a real click; it matters when the method is called directly, since
    // GetPeriod asks the buttons which option is set.
    OPT_Period[option]->setChecked(true);
    txtFrom->setEnabled(false);
    txtTo->setEnabled(false);
    for (QComboBox* list : {cmbFinYear, cmbMonth, cmbYear}) {
        list->setEnabled(true);
        list->hide();
    }
    switch (option) {
    case PeriodOption::Month:
        // The two lists are built a little lower than the Month button; only their height on the
        // panel changes here.
        cmbMonth->move(cmbMonth->x(), OPT_Period[PeriodOption::Month]->y());
        cmbYear->move(cmbYear->x(), OPT_Period[PeriodOption::Month]->y());
        cmbMonth->show();
        cmbYear->show();
        GetPeriod();
        break;
    case PeriodOption::FinancialYear:
        cmbFinYear->show();
        GetPeriod();
        break;
    case PeriodOption::User:
        for (QComboBox* list : {cmbFinYear, cmbMonth, cmbYear})
            list->setEnabled(false);
        // The dates of the previous option stay in the boxes as a starting point for typing.
        txtFrom->setEnabled(true);
        txtTo->setEnabled(true);
        break;
    case PeriodOption::Today:
        for (QComboBox* list : {cmbFinYear, cmbMonth, cmbYear})
            list->setEnabled(false);
        GetPeriod();
        break;
    default:
        // Reached by the six-month, one-year, two-year and All options, so RollingPeriod must have
        // a value for each of them.
        showPeriod(*RollingPeriod(option, reportToday()));
        break;
    }
}

void frmReport::OPT_Period_DblClick(PeriodOption option) {
    // Has to come first: the click handler may write dates of its own, which the two lines below
    // then replace.
    OPT_Period_Click(option);
    // Day and month are both 01, so this text means the same day whichever of the two a reader
    // expects first.
    txtFrom->setText(QStringLiteral("01/01/1900"));
    txtTo->setText(shortDate(reportToday()));
}

void frmReport::txtTo_DblClick() {
    txtTo->setText(shortDate(reportToday()));
}

// Hides the extra controls first, then shows those the report uses. The ledger accounts are read
// again at each click on General Ledger, so newly entered ones appear without reopening the
// window.
void frmReport::optReport_Click(Report report) {
    optReport[report]->setChecked(true);
    chkTrading->hide();
    fraGeneralLedger->hide();
    if (report == ProfitAndLoss) {
        chkTrading->setText(QStringLiteral("Trading"));
        chkTrading->show();
    } else if (report == GeneralLedger) {
        chkTrading->setText(QStringLiteral("All"));
        chkTrading->show();
        FillLedgerAccounts();
        fraGeneralLedger->show();
    }
}

void frmReport::FillLedgerAccounts() {
    ShowBusyPointer();
    cboAccount->clear();
    cboAccount->setEditText({});
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(AccountsDBPath);
        // The bills' accounts, then those of the finalised invoices not listed
        // yet. Not by the bills' index on the account: of names differing
        // only in letter case the list shows the spelling it always has.
        for (const char* sql : {"SELECT DISTINCT([AP-ACCOUNT]) FROM [BILL] NOT INDEXED;",
                                "SELECT DISTINCT([AP-Account]) FROM [tblInvoiceDetails] WHERE "
                                "[InvoiceStatus] = True AND [Invisible] = False;"}) {
            dao::Recordset rs = db.OpenRecordset(QString::fromLatin1(sql), dao::dbOpenSnapshot);
            RefreshDbCache();
            for (; !rs.isEOF(); rs.MoveNext())
                if (const QString name = rs[0].toString(); cboAccount->findText(name) < 0)
                    cboAccount->addItem(name);
        }
        db.Close();
    } catch (const VbError& error) {
        MsgBox(error.description(), vbExclamation, Title);
    }
    // Adding the first entry to an empty combo box makes it current and puts its text in the box.
    // Clearing that again leaves no account chosen, which cmd_OK_Click relies on to ask for one.
    cboAccount->setEditText({});
    RestoreNormalPointer();
}

QStringList frmReport::ledgerAccounts() const {
    QStringList accounts;
    for (int entry = 0; entry < cboAccount->count(); ++entry)
        accounts << cboAccount->itemText(entry);
    return accounts;
}

// Text describing the period for the income and expense report. A month gives its list entry
// alone, such as "Mar"; a user period joins the two dates with "to" and a rolling one with a dash.
QString frmReport::periodCaption() const {
    const QString from = txtFrom->text();
    const QString to = txtTo->text();
    switch (selectedPeriod()) {
    case PeriodOption::Month:
        return cmbMonth->currentText();
    case PeriodOption::FinancialYear:
        return cmbYear->currentText();
    case PeriodOption::User:
        return from + QStringLiteral(" to ") + to;
    default:
        return from + QStringLiteral(" - ") + to;
    }
}

// Checks the input, then calls the routine for the selected report. The dates go on as the text in
// the boxes. Both early returns leave before the busy pointer is switched on, so they have nothing
// to restore.
void frmReport::cmd_OK_Click() {
    const QString from = txtFrom->text();
    const QString to = txtTo->text();
    // Needed because the user option lets the boxes be edited; an empty box is refused here too.
    if (!vb::IsDate(from) || !vb::IsDate(to)) {
        MsgBox(QStringLiteral("You need to enter two Dates"), vbInformation, Title);
        return;
    }
    switch (selectedReport()) {
    case Expenses:
    case Income:
        ShowBusyPointer();
        // The kind is -1 for expenses and 0 for income.
        builders.incomeExpense(selectedReport() == Expenses ? -1 : 0, from, to, periodCaption());
        break;
    case ProfitAndLoss:
        builders.profitAndLoss(from, to, chkTrading->isChecked(),
                               QStringLiteral("Profit and Loss Report"));
        break;
    case Deductions:
        ShowBusyPointer();
        builders.deductions(from, to, from + QStringLiteral(" - ") + to);
        break;
    case GeneralLedger:
        // The ledger needs either the All tick or an account name; a name of blanks alone counts
        // as none.
        if (!chkTrading->isChecked() && cboAccount->currentText().trimmed().isEmpty()) {
            MsgBox(QStringLiteral("Please select a General Ledger Account to Tick the All option"),
                   vbOKOnly, Title);
            return;
        }
        // The routine gets the single account, the All flag and the complete list together, so it
        // can choose between them.
        builders.generalLedger(cboAccount->currentText(), from, to, chkTrading->isChecked(),
                               ledgerAccounts());
        break;
    }
    RestoreNormalPointer();
}

bool frmReport::eventFilter(QObject* watched, QEvent* event) {
    // Entering a report button or the check box changes the info text, and the event then goes on
    // to the widget as usual.
    if (event->type() == QEvent::Enter) {
        for (int i = 0; i < 5; ++i)
            if (watched == optReport[i])
                lblInfo->setText(QString::fromLatin1(ReportTips[i]));
        if (watched == chkTrading)
            lblInfo->setText(TradingTip);
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == txtTo) {
            txtTo_DblClick();
            // Returning true keeps the double click from the box, which would otherwise handle it
            // after the date has been replaced.
            return true;
        }
        for (const auto& [option, button] : OPT_Period)
            if (watched == button) {
                OPT_Period_DblClick(option);
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

void frmReport::mouseMoveEvent(QMouseEvent* event) {
    lblInfo->setText(Disclaimer);
    QDialog::mouseMoveEvent(event);
}

// Keeps the info panel reaching the right edge of the window. The constructor sets the size before
// panInfo exists, but Qt holds back the resize event of a hidden widget until it is shown, so the
// pointer is set by then.
void frmReport::resizeEvent(QResizeEvent* event) {
    panInfo->resize(width() - panInfo->x(), panInfo->height());
    QDialog::resizeEvent(event);
}

void ShowReportSelection(QWidget* parent, bool modal) {
    // An open window is reused with its current choices; parent and modal have no effect in that
    // case.
    if (openWindow) {
        openWindow->raise();
        openWindow->activateWindow();
        return;
    }
    auto* window = new frmReport(parent);
    // The window deletes itself on closing, so no caller owns it and nothing may use the pointer
    // after exec returns.
    window->setAttribute(Qt::WA_DeleteOnClose);
    openWindow = window;
    // Runs before the window appears, so the user first sees it with its lists and dates in place.
    window->Form_Load();
    if (modal)
        window->exec();
    else
        window->show();
}
