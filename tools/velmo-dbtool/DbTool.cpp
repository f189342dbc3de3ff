/*
 * Gives command-line access to database files: it prints a schema or a table's rows, runs one SQL
 * statement, or synchronises a suite file. runDbTool takes the options out of the arguments first
 * and then checks the count of what is left. The schema, rows and sql commands share one sequence
 * of open, run and close, in which a VbError becomes text on err. Synchronising goes its own way
 * through syncFile, with ConsoleDialogs answering the message boxes. The result is 0 for success,
 * 1 for a failure and 2 for a command line that is not accepted.
 */
#include "tools/velmo-dbtool/DbTool.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/MessageBox.h"
#include "platform/vb/VbError.h"
#include "shared/database/SuiteDatabases.h"
#include "shared/database/basDatabase.h"

#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace {

// The count must match exactly before run is called, and run receives only the words after the
// file. A command that declares 1 can therefore read args[0] without a check.
struct Command {
    int arguments; // after the file
    std::function<void(dao::Database&, const QStringList&, QTextStream&)> run;
};

QString typeName(int type) {
    static const std::map<int, QString> names = {
        {dao::dbBoolean, QStringLiteral("YesNo")},     {dao::dbByte, QStringLiteral("Byte")},
        {dao::dbInteger, QStringLiteral("Integer")},   {dao::dbLong, QStringLiteral("Long")},
        {dao::dbCurrency, QStringLiteral("Currency")}, {dao::dbSingle, QStringLiteral("Single")},
        {dao::dbDouble, QStringLiteral("Double")},     {dao::dbDate, QStringLiteral("Date")},
        {dao::dbText, QStringLiteral("Text")},         {dao::dbMemo, QStringLiteral("Memo")},
    };
    const auto found = names.find(type);
    // A type outside the table is still shown, by its number: 99 would print as Type99.
    return found == names.end() ? QStringLiteral("Type%1").arg(type) : found->second;
}

// Position, name, type and size are always printed; the rest appears only when set, so a plain
// field gives "FIELD 3 SEEN YesNo 1".
QString fieldLine(int position, const dao::Field& f) {
    QStringList parts{QString::number(position), f.Name(), typeName(f.Type()),
                      QString::number(f.Size())};
    if (f.isAutoIncrement())
        parts << QStringLiteral("AutoIncrement");
    if (f.AllowZeroLength())
        parts << QStringLiteral("AllowZeroLength");
    if (f.Required())
        parts << QStringLiteral("Required");
    if (!f.DefaultValue().isEmpty())
        parts << QStringLiteral("Default=") + f.DefaultValue();
    if (!f.ValidationRule().isEmpty())
        parts << QStringLiteral("Rule=") + f.ValidationRule();
    if (!f.ValidationText().isEmpty())
        parts << QStringLiteral("RuleText=") + f.ValidationText();
    return QStringLiteral("  FIELD ") + parts.join(QLatin1Char(' '));
}

// Columns keep the order of the index and are joined without blanks, so two fields A and B print
// as (A,B).
QString indexLine(const dao::Index& index) {
    QStringList columns;
    for (const dao::Field& f : index.Fields())
        columns << f.Name();
    QStringList parts{index.Name(),
                      QLatin1Char('(') + columns.join(QLatin1Char(',')) + QLatin1Char(')')};
    if (index.Primary())
        parts << QStringLiteral("Primary");
    if (index.Unique())
        parts << QStringLiteral("Unique");
    if (index.Required())
        parts << QStringLiteral("Required");
    return QStringLiteral("  INDEX ") + parts.join(QLatin1Char(' '));
}

void printSchema(dao::Database& db, const QStringList&, QTextStream& out) {
    const dao::TableDefs tables = db.TableDefs();
    for (int t = 0; t < tables.Count(); ++t) {
        const dao::TableDef table = tables[t];
        out << "TABLE " << table.Name() << '\n';
        // Positions are printed from 1 while the collection counts from 0.
        for (int i = 0; i < table.Fields().Count(); ++i)
            out << fieldLine(i + 1, table.Fields()[i]) << '\n';
        for (const dao::Index& index : table.Indexes())
            out << indexLine(index) << '\n';
    }
}

// Reads forward from the current row to the end and closes the recordset; an empty one prints
// nothing.
void printRows(dao::Recordset rs, QTextStream& out) {
    for (; !rs.isEOF(); rs.MoveNext()) {
        QStringList fields;
        for (int i = 0; i < rs.FieldCount(); ++i)
            fields << rs[i].toString();
        out << fields.join(QLatin1Char('|')) << '\n';
    }
    rs.Close();
}

void printTable(dao::Database& db, const QStringList& args, QTextStream& out) {
    db.TableDefs()[args[0]]; // 3265 for a table the file lacks
    printRows(db.OpenRecordset(args[0], dao::dbOpenSnapshot), out);
}

void runSql(dao::Database& db, const QStringList& args, QTextStream& out) {
    // Trimmed first, since leading blanks would otherwise hide the SELECT from the test below.
    const QString statement = args[0].trimmed();
    // Only text that starts with SELECT, in any case, is opened as a recordset and printed.
    // Everything else is executed and leaves the output empty.
    if (statement.startsWith(QStringLiteral("SELECT"), Qt::CaseInsensitive))
        printRows(db.OpenRecordset(statement, dao::dbOpenSnapshot), out);
    else
        db.Execute(statement);
}

// Built on the first call and shared afterwards. sync is not in the map, because runDbTool handles
// it before looking here.
const std::map<QString, Command>& commands() {
    static const std::map<QString, Command> all = {
        {QStringLiteral("schema"), {0, printSchema}},
        {QStringLiteral("rows"), {1, printTable}},
        {QStringLiteral("sql"), {1, runSql}},
    };
    return all;
}

// Prints every message of the synchronisation on err and answers its
// questions from the command line, so that it runs without a window system.
class ConsoleDialogs final : public DialogService {
public:
    ConsoleDialogs(QTextStream& err, std::optional<bool> yes)
        : err_(err), yes_(yes), seam_(*this) {}

    int messageBox(const QString& prompt, int flags, const QString&) override {
        QString text = prompt;
        err_ << text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")) << '\n';
        // The low three bits hold the set of buttons; icon and default-button flags lie above
        // them. A yes/no box with a question icon is 4 + 32 = 36, and 36 & 7 gives 4 again.
        switch (flags & 7) {
        case vbYesNo:
        case vbYesNoCancel:
            // With no option given the answer is still No; this line only tells the user why. A
            // Yes/No/Cancel box gets No as well, not Cancel.
            if (!yes_)
                err_ << "(refused: answer with --yes or --no)\n";
            return yes_.value_or(false) ? vbYes : vbNo;
        // Retry is never the answer, because a caller that tries again on it could go on asking
        // without end.
        case vbRetryCancel:
        case vbOKCancel:
            return vbCancel;
        case vbAbortRetryIgnore:
            return vbAbort;
        default:
            return vbOK;
        }
    }
    std::optional<QString> inputBox(const QString& prompt, const QString&,
                                    const QString&) override {
        err_ << prompt << "\n(refused: no input without a window)\n";
        return std::nullopt;
    }

private:
    QTextStream& err_;
    // Empty when neither --yes nor --no was given.
    std::optional<bool> yes_;
    // Declared last, so it is set up after the members that messageBox uses and is taken down
    // before them.
    DialogSeam::Override seam_;
};

// Brings the file up to the suite's definition of the file of its name
// (VELMO.MDB, CONTACTS.MDB ...), creating it when it is missing. A protected
// file is opened with password, or the suite's database password setting.
int syncFile(const QString& path, const QString& password, std::optional<bool> yes,
             QTextStream& out, QTextStream& err) {
    // Only the name decides which definition applies, whatever the folder and the case of the
    // letters.
    const QString name = QFileInfo(path).fileName();
    for (int i = 0; i < SuiteFileCount; ++i) {
        DatabaseInstance instance = SuiteDatabaseInstance(static_cast<SuiteFile>(i));
        if (instance.fileName.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        instance.password = password;
        // Read before the synchronisation, while the file still has its old version. No password
        // is passed to this call, so a protected file counts as 0 and never gets the message about
        // a newer version.
        const std::int64_t found = instance.passwordProtected ? 0 : GetDatabaseVersion(path);
        if (found > instance.version)
            err << path << " was made by a newer version of the program (" << found
                << "); it keeps that version.\n";
        // Has to stay alive through the call below, so that its questions come to err instead of a
        // window.
        const ConsoleDialogs dialogs(err, yes);
        if (SynchroniseDatabase(instance, path) != SyncEnd::Replaced) {
            err << "Not synchronised: " << path << '\n';
            return 1;
        }
        // The higher version is the one the file ends with: 400 found against 339 prints 400, and
        // 0 found prints 339.
        out << "Synchronised " << path << " at version " << std::max(found, instance.version)
            << '\n';
        return 0;
    }
    err << "No suite database is named " << name << '\n';
    return 1;
}

// Takes the option out of args; true when it was there.
bool takeFlag(QStringList& args, const QString& flag) {
    // Repeated options are removed together, so --yes given twice counts as once.
    return args.removeAll(flag) > 0;
}

// Returns the result code too, so that a caller can end with one return statement.
int usage(QTextStream& err) {
    err << "usage: velmo-dbtool schema FILE [--key PASSWORD]\n"
           "       velmo-dbtool rows FILE TABLE [--key PASSWORD]\n"
           "       velmo-dbtool sql FILE STATEMENT [--key PASSWORD]\n"
           "       velmo-dbtool sync FILE [--yes|--no] [--key PASSWORD]\n";
    return 2;
}

} // namespace

int runDbTool(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    QStringList args = arguments;
    QString connect;
    QString password;
    // The option may stand anywhere. It is cut out together with its value before the words are
    // counted, so the command is then at 0 and the file at 1.
    const qsizetype key = args.indexOf(QStringLiteral("--key"));
    if (key >= 0) {
        if (key + 1 >= args.size())
            return usage(err);
        password = args[key + 1];
        connect = QStringLiteral(";pwd=") + password;
        args.remove(key, 2);
    }
    if (args.size() < 2)
        return usage(err);
    if (args[0] == QStringLiteral("sync")) {
        const bool yes = takeFlag(args, QStringLiteral("--yes"));
        const bool no = takeFlag(args, QStringLiteral("--no"));
        // Only the command and the file may be left; an unknown option would make the count 3.
        if (args.size() != 2 || (yes && no))
            return usage(err);
        // Three cases come out of two flags: --yes gives true, --no gives false, and neither gives
        // an empty value.
        return syncFile(args[1], password, yes || no ? std::optional(yes) : std::nullopt, out, err);
    }
    const auto command = commands().find(args[0]);
    // For rows this asks for 2 + 1 = 3 words: the command, the file and the table.
    if (command == commands().end() || args.size() != 2 + command->second.arguments)
        return usage(err);
    try {
        dao::Database db = dao::DBEngine::OpenDatabase(args[1], !connect.isEmpty(), false, connect);
        command->second.run(db, args.mid(2), out);
        db.Close();
    } catch (const VbError& error) {
        // Rows may already have been printed when the error comes, so they are written out ahead
        // of the message.
        out.flush();
        err << "Error " << error.number() << ": " << error.description() << '\n';
        return 1;
    }
    return 0;
}
