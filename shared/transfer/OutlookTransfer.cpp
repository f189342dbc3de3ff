#include "shared/transfer/OutlookTransfer.h"

#include "platform/dao/Database.h"
#include "platform/services/OutlookSession.h"
#include "platform/services/outlook/StoreFile.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbDate.h"
#include "shared/transfer/TransferTransaction.h"

#include <QDateTime>

#include <algorithm>
#include <set>

namespace {

std::shared_ptr<OutlookFolder> outlookDefaultFolder(int folderType) {
    return OutlookSeam::get().getNamespace(QStringLiteral("MAPI"))->defaultFolder(folderType);
}

QString importanceText(int importance) {
    if (importance == 1)
        return QStringLiteral("1 - High");
    if (importance == 2)
        return QStringLiteral("2 - Normal");
    return QStringLiteral("3 - Low");
}

bool hasNoStartDate(const QDate& start) {
    return start == outlookNoDate() || start == QDate(1900, 1, 1);
}

// The END cell's day: an item's end when it lies more than a day after its
// start, so that a meeting past midnight keeps none. An all-day item's End
// is the midnight after its last day: its last day is shown when it is not
// its first, or a holiday of three days would become an event of four.
QDate listedEndDay(const OutlookItem& item, const QDate& startDay) {
    // Only the dates count, not the hours. An all-day item from 1 May with End on 3 May gives 2
    // May; with End on 2 May the last day equals the first and nothing is shown. A timed item from
    // 1 May shows an end from 3 May on, as daysTo must exceed 1.
    const QDate end = item.value(QStringLiteral("End")).toDateTime().date();
    if (item.value(QStringLiteral("AllDayEvent")).toBool())
        return end.addDays(-1) > startDay ? end.addDays(-1) : QDate();
    return startDay.daysTo(end) > 1 ? end : QDate();
}

// VB's Mid$ and Left$ on 1-based positions, each part trimmed for joining.
QString trimmedFrom(const QString& text, qsizetype position) {
    // For "John SMITH" and position 5 this gives "SMITH" and trimmedLeft gives "John": both parts
    // take in the blank at that position and lose it by trimming.
    return text.mid(position - 1).trimmed();
}

QString trimmedLeft(const QString& text, qsizetype count) {
    return text.left(count).trimmed();
}

QString joinedForm(const QString& first, const QString& separator, const QString& second) {
    QString form = first + separator + second;
    // A comma left over from a surname-first text is dropped, so "John SMITH," becomes "John
    // SMITH".
    if (form.endsWith(QLatin1Char(',')))
        form.chop(1);
    return form;
}

} // namespace

bool ListItem(const std::function<void()>& step, std::optional<VbError>& passedOver) {
    try {
        step();
        return true;
    } catch (const VbError& error) {
        // Only an unreadable store file is absorbed here; any other error goes on to the caller's
        // handler. The first absorbed error is kept and later ones do not replace it.
        if (!IsUnreadableStoreFile(error))
            throw;
        if (!passedOver)
            passedOver = error;
        return false;
    }
}

QString WithBackQuotes(QString text) {
    return text.replace(QLatin1Char('\''), QLatin1Char('`'));
}

OutlookListing OutlookTasksListing(int listWidthTwips) {
    OutlookListing listing;
    // The 2650 taken off covers the two fixed columns, 2500 together, and leaves 150 free.
    listing.preview.columns = {{QStringLiteral("SUBJECT"), listWidthTwips - 2650},
                               {QStringLiteral("IMPORTANCE"), 1300},
                               {QStringLiteral("COMPLETED"), 1200}};
    std::optional<VbError> passedOver;
    try {
        for (const auto& item : outlookDefaultFolder(olFolderTasks)->items()) {
            ListItem(
                [&] {
                    PreviewRow row;
                    row.cells = {item->value(QStringLiteral("Subject")).toString(),
                                 importanceText(item->value(QStringLiteral("Importance")).toInt()),
                                 item->value(QStringLiteral("complete")).toBool()
                                     ? QStringLiteral("True")
                                     : QStringLiteral("False")};
                    // The row is added as the step's last act, so an item that fails halfway
                    // leaves no partial row.
                    listing.preview.rows.push_back(row);
                },
                passedOver);
        }
    } catch (const VbError& error) {
        listing.failure = error;
    }
    // The error that stopped the listing goes before one that merely skipped an item.
    if (!listing.failure)
        listing.failure = passedOver;
    return listing;
}

TransferResult ImportOutlookTasks(const QString& dataPath, std::vector<PreviewRow>& rows) {
    std::vector<std::size_t> added;
    TransferResult result =
        RunRowByRowImport(dataPath, [&](const dao::Database& db, ImportTally& tally) {
            std::set<QString> stored;
            for (dao::Recordset rs = db.OpenRecordset(QStringLiteral("SELECT [TODO] FROM [TODO];"),
                                                      dao::dbOpenSnapshot);
                 !rs.isEOF(); rs.MoveNext())
                stored.insert(rs[0].toString().toUpper());
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const PreviewRow& row = rows[i];
                if (!row.ticked)
                    continue;
                tally.currentRecord = static_cast<int>(i + 1);
                const QString text = WithBackQuotes(row.cells.value(0));
                // The insert both tests and records the text, so a task listed twice is added
                // once, whatever its capitals. A row passed over is not put in added.
                if (!stored.insert(text.toUpper()).second)
                    continue;
                db.Execute(QStringLiteral(
                               "INSERT INTO [TODO] ([TODO],[PRIORITY],[ACTIONED]) VALUES (?,?,?);"),
                           {text, row.cells.value(1), row.cells.value(2) == QLatin1String("True")});
                added.push_back(i);
                ++tally.added;
            }
        });
    UntickStoredRows(result, rows, added);
    return result;
}

OutlookListing OutlookCalendarListing(const QString& shortDateFormat,
                                      const ProgressReport& progress) {
    OutlookListing listing;
    listing.preview.columns = {{QStringLiteral("EVENT"), 5600},
                               {QStringLiteral("DATE"), 1100},
                               {QStringLiteral("END"), 1100},
                               {QStringLiteral("RECURRING"), 1200}};
    std::optional<VbError> passedOver;
    try {
        const auto items = outlookDefaultFolder(olFolderCalendar)->items();
        QString lastSubject;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const OutlookItem& item = *items[i];
            ListItem(
                [&] {
                    const QDateTime start = item.value(QStringLiteral("Start")).toDateTime();
                    // Returning here leaves lastSubject alone, so an undated item between two of
                    // the same subject does not split them.
                    if (hasNoStartDate(start.date()))
                        return;
                    const QString subject = item.value(QStringLiteral("Subject")).toString();
                    // Only neighbouring items of the same subject are folded into one row,
                    // whatever their capitals: Lunch, LUNCH, Golf, Lunch gives Lunch, Golf, Lunch.
                    if (subject.toUpper() != lastSubject) {
                        const QDate end = listedEndDay(item, start.date());
                        PreviewRow row;
                        row.cells = {WithBackQuotes(subject.trimmed()),
                                     vb::Format(VbDate::fromDateTime(start), shortDateFormat),
                                     end.isValid()
                                         ? vb::Format(VbDate::fromDate(end), shortDateFormat)
                                         : QString(),
                                     QString()};
                        listing.preview.rows.push_back(row);
                    }
                    lastSubject = subject.toUpper();
                },
                passedOver);
            if (progress)
                progress(static_cast<int>(100 * (i + 1) / items.size()));
        }
    } catch (const VbError& error) {
        listing.failure = error;
    }
    if (!listing.failure)
        listing.failure = passedOver;
    return listing;
}

// Turns "Smith, John`s birthday" into the ways a stored birthday may be written. The name is
// "Smith, John" and s is 7, which gives "John SMITH", "SMITH John", "SMITH, John", "John, SMITH"
// and again "SMITH, John". Nothing is returned when the text has no back-quote or no blank.
std::optional<std::array<QString, 5>> BirthdayNameForms(const QString& rowText) {
    const qsizetype quote = rowText.indexOf(QLatin1Char('`'));
    const qsizetype s = rowText.indexOf(QLatin1Char(' ')) + 1;
    if (quote < 0 || s == 0)
        return std::nullopt;
    QString name = rowText.left(quote);
    if (name.endsWith(QLatin1Char(',')))
        name.chop(1);
    std::array<QString, 5> forms;
    forms[0] =
        joinedForm(trimmedFrom(name, s), QStringLiteral(" "), trimmedLeft(name, s).toUpper());
    // joinedForm has put a blank into the first two forms, so s1 and s2 are at least 1 and the
    // cuts stay in range.
    const qsizetype s1 = forms[0].indexOf(QLatin1Char(' ')) + 1;
    forms[1] =
        joinedForm(trimmedFrom(forms[0], s1), QStringLiteral(" "), trimmedLeft(forms[0], s1));
    forms[2] =
        joinedForm(trimmedFrom(forms[0], s1), QStringLiteral(", "), trimmedLeft(forms[0], s1));
    forms[3] =
        joinedForm(trimmedLeft(forms[0], s1), QStringLiteral(", "), trimmedFrom(forms[0], s1));
    const qsizetype s2 = forms[1].indexOf(QLatin1Char(' ')) + 1;
    forms[4] =
        joinedForm(trimmedLeft(forms[1], s2), QStringLiteral(", "), trimmedFrom(forms[1], s2));
    return forms;
}

// The classing of a calendar text, a product heuristic kept in this one
// place: birthdays by the possessive with a back-quote, named days yearly,
// moving feasts and observed days never.
CalendarEventClass ClassifyCalendarText(const QString& rowText) {
    CalendarEventClass result;
    const QString upper = rowText.toUpper();
    const bool birthday = upper.contains(QLatin1String("BIRTHDAY"));
    result.event = rowText;
    if (rowText.trimmed().isEmpty())
        return result;
    // The Queen's birthday is tested first, as it has a back-quote and would otherwise be taken
    // for a person's and split into name forms. A birthday of two people, or one without a
    // back-quote, is returned before importable is set.
    if (birthday && upper.contains(QLatin1String("QUEEN`S BIRTHDAY"))) {
        result.blockingEvents = {upper};
    } else if (birthday &&
               (upper.contains(QLatin1Char('&')) || upper.contains(QLatin1String(" AND ")) ||
                !rowText.contains(QLatin1Char('`')))) {
        return result;
    } else if (birthday) {
        const auto forms = BirthdayNameForms(rowText);
        if (!forms)
            return result;
        for (const QString& form : *forms)
            result.blockingEvents << form.toUpper();
        result.blockedByBirthdaysOnly = true;
        // For "Smith, John`s birthday" form5 is "SMITH, John"; the part before the comma is all
        // capitals, so this form becomes the event. Otherwise the fourth form is used.
        const QString form5 = (*forms)[4];
        const QString beforeComma = form5.section(QLatin1Char(','), 0, 0);
        result.event = beforeComma == beforeComma.toUpper() ? form5 : (*forms)[3];
    } else {
        result.blockingEvents = {upper};
    }
    // This has to come before the test for DAY: Easter Monday and Good Friday contain it and would
    // otherwise be marked as recurring.
    for (const char* excluded : {"EASTER", "GOOD FRIDAY", "FIRST", "OBSERVED"}) {
        if (upper.contains(QLatin1String(excluded)))
            return result;
    }
    if (result.event.right(11).toUpper() == QLatin1String("`S BIRTHDAY"))
        result.event = rowText.left(rowText.size() - 11);
    // Halloween is named because it has no DAY in it. A text that matches none of these tests is
    // still importable, with no subject set here.
    if (birthday)
        result.subject = QStringLiteral("Birthday");
    else if (upper.contains(QLatin1String("HALLOWEEN")) || upper.contains(QLatin1String("DAY"))) {
        result.subject = QStringLiteral("Special Day");
        result.recurring = true;
    }
    result.importable = true;
    return result;
}

namespace {

// The stored events as the duplicate tests compare them.
struct StoredEvent {
    QString event;
    bool birthday;
};

// The comparison minds capitals, so both sides must be held in capitals. For a person's birthday
// only stored birthdays block: another event that happens to bear the name does not.
bool isBlocked(const CalendarEventClass& kind, const std::vector<StoredEvent>& stored) {
    return std::any_of(stored.begin(), stored.end(), [&](const StoredEvent& row) {
        return (row.birthday || !kind.blockedByBirthdaysOnly) &&
               kind.blockingEvents.contains(row.event);
    });
}

} // namespace

TransferResult ImportCalendarEvents(const QString& dataPath, std::vector<PreviewRow>& rows) {
    std::vector<std::size_t> added;
    TransferResult result = RunRowByRowImport(dataPath, [&](const dao::Database& db,
                                                            ImportTally& tally) {
        std::vector<StoredEvent> stored;
        for (dao::Recordset rs = db.OpenRecordset(
                 QStringLiteral("SELECT [EVENT],[SUBJECT] FROM [EVENTS];"), dao::dbOpenSnapshot);
             !rs.isEOF(); rs.MoveNext())
            stored.push_back({rs[0].toString().toUpper(),
                              rs[1].toString().toUpper() == QLatin1String("BIRTHDAY")});
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const PreviewRow& row = rows[i];
            if (!row.ticked)
                continue;
            tally.currentRecord = static_cast<int>(i + 1);
            const CalendarEventClass kind = ClassifyCalendarText(row.cells.value(0));
            // A row that is not importable or is blocked does not reach added and is not counted.
            if (!kind.importable || isBlocked(kind, stored))
                continue;
            const VbDate date = vb::CDate(row.cells.value(1));
            const QString end = row.cells.value(2);
            db.Execute(QStringLiteral("INSERT INTO [EVENTS] ([DATE],[DAY],[EVENT],[SUBJECT],"
                                      "[DATETO],[Recurring]) VALUES (?,?,?,?,?,?);"),
                       {date, vb::Format(date, QStringLiteral("ddd")), kind.event,
                        kind.subject.isEmpty() ? dao::Value() : dao::Value(kind.subject),
                        vb::IsDate(end) ? dao::Value(end) : dao::Value(), kind.recurring});
            // The new event joins the list in capitals, so that later rows are tested against it
            // as well as against the events read at the start.
            stored.push_back({kind.event.toUpper(), kind.subject == QLatin1String("Birthday")});
            added.push_back(i);
            ++tally.added;
        }
    });
    UntickStoredRows(result, rows, added);
    return result;
}
