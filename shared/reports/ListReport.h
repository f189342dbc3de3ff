#pragma once

// The list-report pattern every list of the suite follows: one query's rows
// as a ruled table under a centred title, with repeated headings on each new
// page, column lines, a closing count line and the page number. A list states
// only what varies (its ListReport); PrintListReport runs the steps.

#include "platform/dao/Database.h"

#include <QString>

#include <functional>
#include <vector>

struct ListColumn {
    QString heading;
    double percent = 0;                      // left edge at this share of the width
    QString alignment = QStringLiteral("L"); // of the heading
};

// The page of the list in hand, as a row printer sees it.
struct ListLayout {
    int sw = 0;                   // the printable width, whole twips
    std::vector<int> x;           // the columns' positions
    int at(double percent) const; // percent / 100 x sw, halves to even
};

struct ListReport {
    // The database, opened for this list and released after it; the query
    // with its bound values, read as a snapshot.
    std::function<dao::Database()> openDatabase;
    QString sql;
    dao::Params params;
    QString title; // the whole title line
    short fontSize = 8;
    short orientation = 1; // 1 portrait, 2 landscape
    short titleSize = 10;
    short headingSize = 0; // 0: the headings and rows keep the title's size
    short rowSize = 0;     // 0: the rows keep the headings' size
    std::vector<ListColumn> columns;
    // Prints one row from the current position; false when it printed
    // nothing, so it gets no rule (it still takes its place on the page and
    // in the count).
    std::function<bool(const dao::Recordset&, const ListLayout&)> printRow;
    short rowsPerPage = 27;
    bool heightTest = true; // a new page once 90 % of the page is used
    // With it, in place of the 90 % test: the text lines a row takes, and a
    // new page before a row that would pass the page's bottom.
    std::function<int(const dao::Recordset&)> rowLines;
    bool countRowsRead = false; // the count line: the rows read, not the query's count
    QString countLabel = QStringLiteral("NUMBER OF RECORDS LISTED:"); // the count follows it
    QString noRowsMessage = QStringLiteral("No Records Applicable for this Report");
    // The x of the column lines; by default the left edge, sw - 10 and 70
    // twips left of every column after the first.
    std::function<std::vector<int>(const ListLayout&)> columnLines;
    // Where the count line starts (x(0) when negative) and what ends it
    // (nothing more when unset: the count ends the line).
    int countX = -1;
    std::function<void(const ListLayout&)> finishCountLine;
    // The count line is followed by a rule and the page number; without
    // it the count line is the report's last.
    bool pageNumberLast = true;
    // A rule over the count line (else the last row's rule stands above it),
    // and the space between the count line and the rule under it.
    bool ruleOverCountLine = true;
    float spaceBeforeClosingRule = 0;
    // Runs once the query has rows, before the report starts.
    std::function<void()> beforeReport;
    // Printed under the last row, inside the column lines (a sums line).
    std::function<void(const ListLayout&)> afterRows;
    // A page of its own before the list (it starts the list's page itself).
    std::function<void(const ListLayout&)> coverPage;
};

// Runs the pattern. A database that cannot be opened, a query that fails or
// a row that cannot be read ends the list with a message naming the error:
// nothing is previewed and the pointer is back to normal.
void PrintListReport(const ListReport& report);

// The report's pages without a query: each the headings over rowsPerPage
// empty ruled rows with the column lines; no count line. A report with no
// rows per page ends its lines at the headings' rule.
void PrintBlankListPages(const ListReport& report, int pages);

// name " as at " today as dd/MM/yyyy.
QString ListTitle(const QString& name);

// The database at path, shared and writable.
std::function<dao::Database()> OpenShared(const QString& path);

// Runs a report's build: an error ends it with a message naming the error,
// its recording discarded and the pointer normal. False when it failed.
bool RunReportBuild(const std::function<void()>& build);

// "PAGE:" and the page number on a line of their own, bold, at x 50.
void PrintPageNumber();
// Within five text lines of the page's end: a rule, "PAGE: n      Dated:
// <today>" and a new page; otherwise nothing.
void CheckPageFooter();
