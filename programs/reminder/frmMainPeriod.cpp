// The main window's controls that choose the period on view.

#include "programs/reminder/frmMain.h"

#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/basQueries.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>

namespace {

// One period the user can choose. The word is the key for both lookups, button is the key into
// TBButtons, and rule sets the period up. Interval and offset count the reference date from today,
// so "Next Week" lies 7 days on and "Last Month" one month back.
struct PeriodChoice {
    const char* word;
    int button;
    void (*rule)();
    const char* interval; // of the reference date that the month and year boxes show
    int offset;
};

// Built on the first call and kept until the program ends, so the pointers that findChoice and
// findSelection hand out stay valid.
const std::vector<PeriodChoice>& periodChoices() {
    static const std::vector<PeriodChoice> table = {
        {"Today", 23, [] { BuildDayQueries(QStringLiteral("Today")); }, "d", 0},
        {"Tomorrow", 24, [] { BuildDayQueries(QStringLiteral("Tomorrow")); }, "d", 1},
        {"Yesterday", 22, [] { BuildDayQueries(QStringLiteral("Yesterday")); }, "d", -1},
        {"This Week", 26, SetPeriodThisWeek, "d", 0},
        {"Next Week", 27, SetPeriodNextWeek, "d", 7},
        {"Last Week", 25, SetPeriodLastWeek, "d", -7},
        {"This Month", 29, SetPeriodThisMonth, "m", 0},
        {"Next Month", 30, SetPeriodNextMonth, "m", 1},
        {"Last Month", 28, SetPeriodLastMonth, "m", -1},
        {"This Year", 32, SetPeriodThisYear, "yyyy", 0},
        {"Next Year", 33, SetPeriodNextYear, "yyyy", 1},
        {"Last Year", 31, SetPeriodLastYear, "yyyy", -1},
        {"All Records", 34, BuildAllRecordsQueries, "d", 0},
    };
    return table;
}

// Matches the exact spelling, case and blank included. RunPeriodItem looks words up this way,
// which is why SelectViewPeriod passes it the table's word and not the caller's.
const PeriodChoice* findChoice(const QString& word) {
    for (const PeriodChoice& choice : periodChoices())
        if (word == QLatin1String(choice.word))
            return &choice;
    return nullptr;
}

// The words SelectViewPeriod takes: any case, with or without the one blank.
const PeriodChoice* findSelection(const QString& word) {
    const QString upper = word.toUpper();
    for (const PeriodChoice& choice : periodChoices()) {
        const QString name = QString::fromLatin1(choice.word).toUpper();
        if (upper == name || upper == QString(name).remove(QLatin1Char(' ')))
            return &choice;
    }
    return nullptr;
}

bool holdsDate(const QString& text) {
    return !text.isEmpty() && vb::IsDate(text);
}

} // namespace

// Enables the buttons first, so the one disabled afterwards marks the new choice. A word that is
// neither a period nor "Calendar" changes no period, yet the date label is still set again from
// PeriodStart.
void frmMain::SelectViewPeriod(const QString& word) {
    for (auto& [index, button] : TBButtons)
        button->setEnabled(true);
    if (const PeriodChoice* choice = findSelection(word)) {
        TBButtons.at(choice->button)->setEnabled(false);
        RunPeriodItem(QLatin1String(choice->word));
    } else if (word.toUpper() == QLatin1String("CALENDAR")) {
        // With Timer2 stopped, no tick can start an appointment check until ShowSmallCalendar has
        // returned.
        Timer2.stop();
        ShowSmallCalendar();
        Timer2.start();
    }
    if (PeriodStart.isEmpty())
        PeriodStart = vb::Format(vb::Date(), DateDisplayFormat);
    lblSelDate->setText(vb::Format(PeriodDate(PeriodStart), DateDisplayFormat));
}

void frmMain::RunPeriodItem(const QString& word) {
    const PeriodChoice* choice = findChoice(word);
    if (!choice)
        return;
    const bool allRecords = choice->button == 34;
    lblPeriod->setText(word);
    if (!allRecords)
        SetRecordToolbar();
    TBButtons.at(choice->button)->setEnabled(false);
    choice->rule();
    listPeriod();
    // The boxes follow this date, not today's. "Next Month" chosen on 15 December gives 15
    // January, so the year box moves on together with the month box.
    const VbDate reference =
        vb::DateAdd(QLatin1String(choice->interval), choice->offset, vb::Date());
    {
        // Setting the boxes from code must not look like a choice by the user, so their signals
        // are blocked until the end of this block.
        const QSignalBlocker blockYear(cboYear);
        const QSignalBlocker blockMonth(cboMonth);
        cboYear->setCurrentText(QString::number(vb::Year(reference)));
        cboMonth->setCurrentText(vb::Format(reference, QStringLiteral("mmmm")));
    }
    PeriodYear = static_cast<short>(vb::Year(reference));
    if (allRecords) {
        // The day arrows do nothing without a date in PeriodStart, so an empty one becomes today.
        if (PeriodStart.isEmpty())
            PeriodStart = vb::Format(vb::Date(), DateDisplayFormat);
        return;
    }
    ShowPeriodInMonthPanel(reference);
}

void frmMain::cmdAdd_Click() {
    stepShownDay(1);
}

void frmMain::cmdDeduct_Click() {
    stepShownDay(-1);
}

// The arrows move from the day the label shows, so the first step after a
// week or month period goes to the day beside the one on view, not beside
// the period's first day.
void frmMain::stepShownDay(int days) {
    if (!holdsDate(PeriodStart))
        return;
    const QString shown = holdsDate(lblSelDate->text()) ? lblSelDate->text() : PeriodStart;
    showDay(ShortDateText(vb::DateAdd(QStringLiteral("d"), days, PeriodDate(shown))));
    // showDay has stored the new day in PeriodStart by now. The label must take it over, because
    // the next step counts from the label.
    lblSelDate->setText(PeriodStart);
}

// One day on view, every category: the status bar names that day, not the
// period before.
void frmMain::showDay(const QString& day) {
    CurrentCategory = QStringLiteral("All");
    DisplayCategory(QStringLiteral("All"));
    PeriodStart = day;
    PeriodEnd = PeriodStart;
    BuildDayQueries(QString());
    listPeriod();
}

// The list shows the period on view, and the status bar names it, whenever
// it changes.
void frmMain::listPeriod() {
    // ScrollMessages has to come last: it appends a tip to the text panInfo already holds, so the
    // caption must be in place before it.
    FillList();
    DisplayCaption();
    ScrollMessages();
}

void frmMain::lblSelDate_Click() {
    if (!holdsDate(PeriodStart))
        return;
    showDay(lblSelDate->text());
}

void frmMain::cboMonthOrYear_Click() {
    CurrentCategory = QStringLiteral("All");
    DisplayCategory(QStringLiteral("All"));
    PeriodYear = static_cast<short>(vb::Val(cboYear->currentText()));
    const int month = MonthNumber(cboMonth->currentText());
    const VbDate first = vb::DateSerial(PeriodYear, month, 1);
    PeriodStart = ShortDateText(first);
    // The last day is found by going one month on and one day back. For February 2024 that is 1
    // March less a day, 29 February, so month lengths and leap years need no table.
    PeriodEnd = ShortDateText(
        vb::DateAdd(QStringLiteral("d"), -1, vb::DateAdd(QStringLiteral("m"), 1, first)));
    BuildPeriodQueries();
    listPeriod();
    ShowPeriodInMonthPanel(first);
}
