/*
 * Writes one month's reminders into a text box as centred, coloured headings with left-aligned
 * rows, and collects the distinct event subjects. ListCalendarMonth opens the database once and
 * passes each query, with a small formatting function, to listRows, which writes the records
 * through one shared ListingWriter. YearlyEventConditions supplies the SQL that brings back events
 * of earlier years. Database errors arrive as VbError and are caught here instead of reaching the
 * caller.
 */
#include "shared/dialogs/CalendarListing.h"

#include "platform/dao/DBEngine.h"
#include "platform/vb/Format.h"
#include "platform/vb/VbError.h"
#include "shared/dialogs/CalendarMonth.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/DateTexts.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/Settings.h"
#include "shared/library/basVelmo.h"

#include <QTextCursor>
#include <QTextEdit>

namespace {

const QString crlf = QStringLiteral("\r\n");

QString displayDateFormat() {
    const QString format = ReadIniValue(SettingsFilePath, QStringLiteral("Settings"),
                                        QStringLiteral("DateDisplay"), {});
    // A missing or empty DateDisplay setting falls back to the short date format.
    return format.isEmpty() ? ShortDateFormat : format;
}

class ListingWriter {
public:
    explicit ListingWriter(QTextEdit* box) : cursor_(box->document()) {
        cursor_.movePosition(QTextCursor::End);
        format_.setFontFamilies({QStringLiteral("Arial")});
        setAlignment(Qt::AlignHCenter);
    }
    void setColour(const QColor& colour) { format_.setForeground(colour); }
    void setBold(bool on) { format_.setFontWeight(on ? QFont::Bold : QFont::Normal); }
    void setAlignment(Qt::Alignment alignment) {
        // Alignment belongs to the block the cursor stands in, so it has to be set before the next
        // line's text goes in. insertBlock hands it on to the following block, which is why
        // heading and row each set their own.
        QTextBlockFormat block = cursor_.blockFormat();
        block.setAlignment(alignment);
        cursor_.setBlockFormat(block);
    }
    void line(const QString& text) {
        cursor_.insertText(text, format_);
        cursor_.insertBlock();
    }
    void heading(const QString& text, const QColor& colour) {
        setAlignment(Qt::AlignHCenter);
        setColour(colour);
        setBold(true);
        line(text);
        // Bold and colour are put back so that the rows after the heading come out plain and
        // black.
        setBold(false);
        setColour(Qt::black);
    }
    void row(const QString& text) {
        setBold(false);
        setAlignment(Qt::AlignLeft);
        line(text);
    }

private:
    QTextCursor cursor_;
    QTextCharFormat format_;
};

// Runs one query and writes a row for each record, with text choosing the wording; a query without
// records leaves just its heading. Errors pass to the caller.
void listRows(ListingWriter& out, const dao::Database& db, const QString& sql,
              const std::function<QString(const dao::Recordset&)>& text) {
    dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot, dao::dbReadOnly);
    RefreshDbCache();
    for (; !rs.isEOF(); rs.MoveNext())
        out.row(text(rs));
}

QString monthRange(int year, int month) {
    return SqlMonthStart(year, month) + QStringLiteral(" and ") + SqlMonthEnd(year, month);
}

} // namespace

QString YearlyEventConditions(int year, int month, const QStringList& kinds) {
    QString sql;
    // AND binds tighter than OR in SQL, so each kind stands as an alternative of its own without
    // brackets, and the result must follow a complete condition. For March 2005 a birthday of 12
    // March 1990 is moved to 12 March 2005 and matches. The [DATE]< test keeps out events first
    // dated in later years, whose moved date would fit as well.
    for (const QString& kind : kinds)
        sql += QStringLiteral(" OR [DATE]<") + SqlMonthStart(year, month) +
               QStringLiteral(" AND ") + kind + QStringLiteral(" AND DATESERIAL( ") +
               QString::number(year) + QStringLiteral(",MONTH([DATE]),DAY([DATE])) between ") +
               monthRange(year, month);
    return sql;
}

void ListCalendarMonth(QTextEdit* box, int year, int month) {
    SetCalendarPeriod(year, month);
    box->clear();
    // Created after the clear, so writing starts in an empty document.
    ListingWriter out(box);
    out.line(CalendarMonthTitle(year, month));
    const QString dateFormat = displayDateFormat();
    const auto date = [&](const dao::Recordset& rs) -> QString {
        const dao::Value value = rs[QStringLiteral("DATE")];
        return value.isNull() ? QString() : vb::Format(value.toDate(), dateFormat);
    };
    const auto text = [](const dao::Recordset& rs, const char* field) {
        return rs[QString::fromLatin1(field)].toString();
    };
    try {
        const dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
        const QString range = monthRange(year, month);

        out.heading(QStringLiteral("APPOINTMENTS"), Qt::red);
        listRows(out, db,
                 QStringLiteral("select * from APPOINTMENTS where [DATE] between ") + range +
                     QStringLiteral(" ORDER BY [DATE],JETDATE([APPTIME]),[APPOINTMENT] DESC"),
                 [&](const dao::Recordset& rs) -> QString {
                     return date(rs) + QStringLiteral("  ") + text(rs, "APPTIME") +
                            QStringLiteral(" - ") + text(rs, "APPOINTMENT");
                 });

        out.heading(QStringLiteral("BILLS"), Qt::blue);
        listRows(out, db,
                 QStringLiteral("select * from BILLS where [DATE] between ") + range +
                     QStringLiteral(" ORDER BY [DATE],[BILL] DESC"),
                 [&](const dao::Recordset& rs) -> QString {
                     return date(rs) + QStringLiteral("  ") + text(rs, "BILL");
                 });

        out.heading(QStringLiteral("EVENTS"), Qt::magenta);
        listRows(out, db,
                 QStringLiteral("select * from EVENTS where [DATE] between ") + range +
                     YearlyEventConditions(year, month,
                                           {QStringLiteral("[SUBJECT]='ANNIVERSARY'"),
                                            QStringLiteral("[SUBJECT]='BIRTHDAY'"),
                                            QStringLiteral("[RECURRING]=True")}) +
                     QStringLiteral(" ORDER BY [Date],[Subject],[Event]"),
                 [&](const dao::Recordset& rs) -> QString {
                     return date(rs) + QStringLiteral("  ") + text(rs, "SUBJECT") +
                            QStringLiteral("  ") + text(rs, "EVENT");
                 });
    } catch (const VbError& error) {
        // Headings and rows written before the error stay above this line.
        out.row(QStringLiteral("The reminders cannot be read: ") + error.description());
    }
    box->show();
}

QStringList EventCategories() {
    QStringList subjects{QStringLiteral("ALL")};
    // Subjects read before an error stay in the list, after "ALL".
    try {
        const dao::Database db = dao::DBEngine::OpenDatabase(DataPath);
        dao::Recordset rs = db.OpenRecordset(
            QStringLiteral("SELECT distinct([SUBJECT]) FROM [EVENTS] ORDER BY [SUBJECT]"),
            dao::dbOpenSnapshot, dao::dbReadOnly);
        RefreshDbCache();
        // The one selected column is read by its position, so the query's expression needs no
        // name.
        for (; !rs.isEOF(); rs.MoveNext())
            subjects << rs[0].toString();
    } catch (const VbError&) {
        // No subjects to offer: the list keeps "ALL".
    }
    return subjects;
}
