#include "programs/reminder/frmDayView.h"

#include "platform/dao/DBEngine.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/Twips.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"
#include "programs/reminder/DaySchedule.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/MonthPanel.h"
#include "programs/reminder/basQueries.h"
#include "programs/reminder/setup/PeriodListReport.h"
#include "shared/library/DateTexts.h"
#include "shared/library/NameCase.h"
#include "shared/library/ProgramSettings.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kDayViewMinimumWidth = 6500;

// A date format of the hub ("dd/mm/yyyy", "mmm dd yyyy") as the date box's.
QString dateEditFormat(const QString& vbFormat) {
    QString format = vbFormat;
    format.replace(QLatin1String("mmm"), QLatin1String("MMM"));
    format.replace(QLatin1String("mm"), QLatin1String("MM"));
    return format;
}

QString storedTimeText(QTime time) {
    return vb::Format(VbDate::fromDateTime(QDateTime(QDate(1899, 12, 30), time)),
                      QStringLiteral("hh:mm AM/PM"));
}

// A stored time is kept in its full form, so "9:20" becomes "09:20 AM"; a
// text that is no time, such as "All Day", stays as it is.
void writeTimeInFull(dao::Recordset& rs, QTime time) {
    if (!time.isValid())
        return;
    const QString full = storedTimeText(time);
    if (rs[QStringLiteral("APPTIME")].toString() == full)
        return;
    try {
        rs.Edit();
        rs.setValue(QStringLiteral("APPTIME"), full);
        rs.Update();
    } catch (const std::exception&) {
        if (rs.EditMode() != dao::Editing::None)
            rs.CancelUpdate(); // the stored text stays
    }
}

} // namespace

frmDayView::frmDayView(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDayView"));
    setWindowTitle(QStringLiteral("DayView"));
    setStyleSheet(QStringLiteral("frmDayView { background: #C0C0C0; }"));
    setWindowIcon(QIcon(QPixmap::fromImage(KindPicture(QLatin1Char('1')))));
    resize(twipsToPixels(11775), twipsToPixels(7800));

    panInfo = new QWidget(this);
    panInfo->setFixedHeight(twipsToPixels(825));
    auto* top = new QHBoxLayout(panInfo);
    static const char* const kTips[] = {"Appointments ", "Bills", " Events "};
    static const char kKinds[] = {'1', '2', '4'};
    for (int i = 0; i < 3; ++i) {
        cmdCat[i] = new QPushButton(panInfo);
        cmdCat[i]->setIcon(QIcon(QPixmap::fromImage(KindPicture(QLatin1Char(kKinds[i])))));
        cmdCat[i]->setIconSize(QSize(24, 18));
        cmdCat[i]->setToolTip(QLatin1String(kTips[i]));
        top->addWidget(cmdCat[i]);
        connect(cmdCat[i], &QPushButton::clicked, this, [this, i] { cmdCat_Click(i); });
    }
    top->addSpacing(12);
    top->addWidget(new QLabel(QStringLiteral("Intervals"), panInfo));
    static const char* const kIntervals[] = {"15 minutes", "30 minutes", "60 minutes"};
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        optIntervals[i] = new QRadioButton(QLatin1String(kIntervals[i]), panInfo);
        group->addButton(optIntervals[i], i);
        top->addWidget(optIntervals[i]);
    }
    optIntervals[0]->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this, &frmDayView::optIntervals_Click);
    top->addSpacing(12);
    cmdPrevious = new QPushButton(QStringLiteral("\u25C0"), panInfo);
    cmdPrevious->setToolTip(QStringLiteral(" Find Previous "));
    txtDate = new QDateEdit(panInfo);
    txtDate->setObjectName(QStringLiteral("txtDate"));
    txtDate->setCalendarPopup(true);
    cmdAfter = new QPushButton(QStringLiteral("\u25B6"), panInfo);
    cmdAfter->setToolTip(QStringLiteral(" Find Next "));
    for (QPushButton* arrow : {cmdPrevious, cmdAfter})
        arrow->setFixedWidth(28);
    top->addWidget(cmdPrevious);
    top->addWidget(txtDate);
    top->addWidget(cmdAfter);
    top->addStretch();
    cmdPrint = new QPushButton(QStringLiteral("Print"), panInfo);
    cmdPrint->setToolTip(QStringLiteral(" Print current record "));
    top->addWidget(cmdPrint);
    connect(cmdPrevious, &QPushButton::clicked, this, &frmDayView::cmdPrevious_Click);
    connect(cmdAfter, &QPushButton::clicked, this, &frmDayView::cmdAfter_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmDayView::cmdPrint_Click);
    // No default button: Enter ends the typing in a slot and presses nothing.
    for (QPushButton* button : panInfo->findChildren<QPushButton*>())
        button->setAutoDefault(false);
    connect(txtDate, &QDateEdit::dateChanged, this, &frmDayView::txtDate_Change);

    SSDay1 = new DaySchedule(this);
    SSDay1->setPicture(windowIcon());
    SSDay1->setStyleSheet(QStringLiteral("QTableWidget { background: #FFFFC0; gridline-color: "
                                         "#A0A0A0; }"));
    SSDay1->setInterval(2);
    // An entry is stored as soon as the user leaves its slot or presses Enter.
    connect(SSDay1, &DaySchedule::entryEdited, this, [this] {
        if (!loading_)
            SaveDayViewAppointments();
    });
    panMonth = new QWidget(this);
    panMonth->hide();
    VSFlexGrid1 = new QTableWidget(panMonth);
    VSFlexGrid1->setObjectName(QStringLiteral("VSFlexGrid1"));
    VSFlexGrid1->horizontalHeader()->hide();
    VSFlexGrid1->verticalHeader()->hide();
    VSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    VSFlexGrid1->setWordWrap(true);

    // The load.
    ViewDay = vb::Date();
    setDateBox(ViewDay);
    LoadDaySchedule();
}

void frmDayView::setDateBox(VbDate day) {
    const QSignalBlocker block(txtDate);
    txtDate->setDisplayFormat(dateEditFormat(DateDisplayFormat));
    txtDate->setDate(day.date());
}

// The schedule shows the stored appointments of ViewDay in the order of
// their texts; the shared period becomes that day, so Print and the main
// window's list show the day on view.
void frmDayView::LoadDaySchedule() {
    loading_ = true;
    SSDay1->show();
    SSDay1->clearEntries();
    setWindowTitle(QStringLiteral("Day View - Appointments for  ") +
                   vb::Format(ViewDay, DateDisplayFormat));
    PeriodStart = ShortDateText(ViewDay);
    PeriodEnd = PeriodStart;
    BuildDayQueries(QString());
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
        dao::Recordset rs =
            db.OpenRecordset(QStringLiteral("select * from APPOINTMENTS where [DATE] = ") +
                                 JetDate(ViewDay) + QStringLiteral(" ORDER BY [APPOINTMENT]"),
                             dao::dbOpenDynaset);
        for (; !rs.isEOF(); rs.MoveNext()) {
            const QTime time = ReadAppointmentTime(rs[QStringLiteral("APPTIME")].toString());
            writeTimeInFull(rs, time);
            QString text = rs[QStringLiteral("APPOINTMENT")].toString();
            SSDay1->addEntry(time, ProperCaseName(text), rs[QStringLiteral("ID")].toString());
        }
    } catch (const std::exception&) {
        // The schedule stays as far as it was filled.
    }
    loading_ = false;
}

// Only entries the user typed or changed are written, upper-cased and with
// the logged-in user. A changed entry keeps its stored time; a new entry
// gets its slot's time and takes its new ID at once, so a later save edits
// it instead of adding it again. An entry the database
// refuses (a text longer than its field) is named in a message and stays
// marked, so it is never dropped silently; returns whether all were written.
bool frmDayView::SaveDayViewAppointments() {
    bool anyChanged = false;
    for (int i = 0; i < SSDay1->count(); ++i)
        anyChanged = anyChanged || SSDay1->entry(i).changed;
    if (!anyChanged)
        return true;
    QStringList refused;
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
        dao::Recordset rs =
            db.OpenRecordset(QStringLiteral("select * from [Appointments];"), dao::dbOpenDynaset);
        for (int i = 0; i < SSDay1->count(); ++i) {
            ScheduleEntry& entry = SSDay1->entry(i);
            if (!entry.changed)
                continue;
            try {
                saveEntry(rs, entry);
                entry.changed = false;
            } catch (const std::exception& error) {
                if (rs.EditMode() != dao::Editing::None) // an add or edit is pending
                    rs.CancelUpdate();
                refused << QString::fromUtf8(error.what()) + QStringLiteral("\n  ") +
                               entry.text.left(60);
            }
        }
    } catch (const std::exception& error) {
        refused << QString::fromUtf8(error.what());
    }
    if (refused.isEmpty())
        return true;
    MsgBox(QStringLiteral("These appointments could not be saved:\n\n") +
               refused.join(QLatin1Char('\n')) +
               QStringLiteral("\n\nShorten or change them and try again."),
           vbExclamation, windowTitle());
    return false;
}

void frmDayView::saveEntry(dao::Recordset& rs, ScheduleEntry& entry) {
    const QString tag = entry.tag.trimmed();
    bool found = false;
    if (!tag.isEmpty()) {
        rs.FindFirst(QStringLiteral("[ID] = ?"),
                     {dao::Value(static_cast<std::int64_t>(tag.toLongLong()))});
        found = !rs.NoMatch();
    }
    if (entry.text.isEmpty()) {
        if (found)
            rs.Delete();
        return;
    }
    if (found) {
        rs.Edit();
    } else {
        // A row deleted elsewhere meanwhile is added again, never written
        // into another row.
        rs.AddNew();
        rs.setValue(QStringLiteral("DATE"), ViewDay);
        rs.setValue(QStringLiteral("APPTIME"), storedTimeText(entry.start));
    }
    rs.setValue(QStringLiteral("APPOINTMENT"), vb::UCase(entry.text));
    rs.setValue(QStringLiteral("UsersName"), CurrentUserName);
    rs.Update();
    if (!found) {
        rs.setBookmark(rs.LastModified());
        entry.tag = rs[QStringLiteral("ID")].toString();
    }
}

void frmDayView::RefreshDayView() {
    SaveDayViewAppointments();
    panMonth->hide();
    SSDay1->hide();
    switch (ViewKind) {
    case 1:
        ShowBillsMonth();
        break;
    case 2:
        ShowEventsMonth();
        break;
    default:
        LoadDaySchedule();
        break;
    }
}

void frmDayView::cmdCat_Click(int index) {
    ViewKind = static_cast<short>(index);
    RefreshDayView();
}

// A new slot length or a new day: what was typed is saved first.
void frmDayView::optIntervals_Click(int index) {
    if (index < 0 || index > 2)
        return;
    SaveDayViewAppointments();
    SSDay1->setInterval(index + 2);
    LoadDaySchedule();
}

void frmDayView::cmdPrevious_Click() {
    txtDate->setDate(txtDate->date().addDays(-1));
}

void frmDayView::cmdAfter_Click() {
    txtDate->setDate(txtDate->date().addDays(1));
}

void frmDayView::txtDate_Change() {
    SaveDayViewAppointments();
    ViewDay = VbDate::fromDate(txtDate->date());
    LoadDaySchedule();
}

void frmDayView::cmdPrint_Click() {
    static const char* const kCodes[] = {"A", "B", "E"};
    PrintPeriodList(QLatin1String(kCodes[ViewKind >= 0 && ViewKind <= 2 ? ViewKind : 0]));
}

void frmDayView::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (isMinimized())
        return;
    if (width() < twipsToPixels(kDayViewMinimumWidth)) {
        resize(twipsToPixels(kDayViewMinimumWidth), height());
        return;
    }
    panInfo->setGeometry(0, 0, width(), panInfo->height());
    const int top = panInfo->height();
    SSDay1->setGeometry(0, top, width(), height() - top);
    panMonth->setGeometry(0, top, width(), height() - top);
    VSFlexGrid1->setGeometry(0, 0, panMonth->width(), panMonth->height());
    RefreshDayView();
}

// A schedule that could not be saved keeps the window open with the work.
void frmDayView::done(int result) {
    if (SaveDayViewAppointments())
        QDialog::done(result);
}
