#pragma once

// What every administration tool shares: one write transaction on one open
// database, the progress window while a tool walks its rows, the contact name
// rules in force whatever module is on view, and the report of a failure.

#include "platform/dao/Database.h"

#include <QString>

class VbError;

// One transaction on one connection, taken for writing at once. It commits
// only when told to; leaving its scope before that rolls everything back.
// Other connections of the program are not part of it.
class FileTransaction {
public:
    explicit FileTransaction(const dao::Database& db);
    ~FileTransaction();
    FileTransaction(const FileTransaction&) = delete;
    FileTransaction& operator=(const FileTransaction&) = delete;
    void commit();

private:
    dao::Database db_;
    bool open_ = false;
};

// The contact name rules of ProperCaseName for as long as the object lives,
// whatever module of the hub is on view.
class ContactNameRulesInForce {
public:
    ContactNameRulesInForce();
    ~ContactNameRulesInForce();
    ContactNameRulesInForce(const ContactNameRulesInForce&) = delete;
    ContactNameRulesInForce& operator=(const ContactNameRulesInForce&) = delete;

private:
    QString category_;
};

// The progress window for as long as the object lives, with the hourglass and
// the contact name rules.
class ToolRun {
public:
    ToolRun();
    ~ToolRun();
    ToolRun(const ToolRun&) = delete;
    ToolRun& operator=(const ToolRun&) = delete;
    // Sets the bar to the whole part of done / total x 100 and lets pending
    // window events run.
    static void step(long long done, long long total);

private:
    ContactNameRulesInForce rules_;
};

// The number of rows: moves to the last to count them and back to the first.
long long countRows(dao::Recordset& rs);

// A field's text, Null reading as the empty text.
QString fieldText(const dao::Recordset& rs, const QString& field);

// A path setting of section "Settings" as the settings file holds it now.
QString pathSetting(const QString& key);

// A stored picture path names a file: backslashes read as "/", a folder or a
// hidden file does not count.
bool pictureFileExists(const QString& storedPath);

// Tells the user that the tool stopped on an error and that its changes were
// rolled back: "<tool> stopped: <description>" and "Nothing was changed.".
void ReportToolFailure(const QString& tool, const VbError& error);

// The question every tool asks before it changes anything: Yes and No with
// the question icon under the program's title. True on Yes.
bool ConfirmTool(const QString& question);
