#pragma once

#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"
#include "platform/dao/Value.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace dao {

class Connection;

// The tables of an open database, read from the file each time the
// collection is asked for. Lookup by name ignores case (3265 when missing).
class TableDefs {
public:
    int Count() const { return static_cast<int>(tables_.size()); }
    TableDef operator[](int index) const;
    TableDef operator[](const QString& name) const;
    const TableDef* find(const QString& name) const;
    // Creates the table with its fields and indexes (3010 when it exists).
    void Append(const TableDef& table);
    // Drops the table with its rows (3265 when it does not exist).
    void Delete(const QString& name);
    void Refresh();

private:
    friend class Database;
    explicit TableDefs(std::shared_ptr<Connection> connection);
    std::shared_ptr<Connection> connection_;
    std::vector<TableDef> tables_;
};

// A saved query: a view of the file.
class QueryDef {
public:
    const QString& Name() const { return name_; }
    const QString& SQL() const { return sql_; }

private:
    friend class QueryDefs;
    QString name_;
    QString sql_;
};

class QueryDefs {
public:
    int Count() const { return static_cast<int>(queries_.size()); }
    const QueryDef& operator[](int index) const;
    void Delete(const QString& name);

private:
    friend class Database;
    explicit QueryDefs(std::shared_ptr<Connection> connection);
    std::shared_ptr<Connection> connection_;
    std::vector<QueryDef> queries_;
};

// Relations between tables. Files of this engine keep none, so the
// collection is always empty.
class Relations {
public:
    int Count() const { return 0; }
    void Delete(const QString& name); // always 3265
};

// An open database file. Copies share the same connection; the file closes
// with Close or when the last copy goes (its recordsets become invalid).
class Database {
public:
    Database() = default;

    // sqlOrTable: a SELECT statement or a table name. type: dbOpenSnapshot or
    // dbOpenDynaset (dbOpenTable reads as a dynaset); options: dbReadOnly.
    Recordset OpenRecordset(const QString& sqlOrTable, int type = dbOpenDynaset, int options = 0,
                            const Params& params = {}) const;
    Recordset OpenRecordset(const QString& sqlOrTable, int type, const Params& params) const {
        return OpenRecordset(sqlOrTable, type, 0, params);
    }
    Recordset CreateSnapshot(const QString& sql) const {
        return OpenRecordset(sql, dbOpenSnapshot);
    }
    // Runs an action statement; returns the number of rows it changed.
    int Execute(const QString& sql, const Params& params = {}) const;
    int RecordsAffected() const;

    int QueryTimeout() const;
    void setQueryTimeout(int seconds);

    dao::TableDefs TableDefs() const;
    dao::QueryDefs QueryDefs() const;
    dao::Relations Relations() const { return {}; }
    TableDef CreateTableDef(const QString& name) const { return TableDef(name); }

    // A transaction of this database alone, where the workspace's spans
    // every open database: BeginTrans takes the write lock at once, Close
    // rolls back one left open.
    void BeginTrans() const;
    void CommitTrans() const;
    // Nothing to undo when the engine has ended the transaction itself on a
    // failure (a full disk): that failure stays the one told.
    void Rollback() const;

    // Runs the work in a transaction of this connection alone, nested in one
    // already open on it: all of it, or on any exception none of it. The
    // exception goes on to the caller; the undoing never replaces it.
    void AllOrNothing(const std::function<void()>& work) const;
    // As AllOrNothing, but ends as writes saved one by one do: when the work
    // throws, the writes before the failing one stay, and the exception goes
    // on to the caller. earlierWritesKept tells whether they did stay: not
    // when the engine had to undo the whole transaction (a full disk). When
    // no transaction is open on the connection, the file's write lock is
    // taken at once.
    void KeepingEarlierWrites(const std::function<void()>& work, bool& earlierWritesKept) const;

    QString Name() const; // the file's path
    bool isOpen() const;
    void Close();

private:
    friend class DBEngine;
    friend class Workspace;
    explicit Database(std::shared_ptr<Connection> connection)
        : connection_(std::move(connection)) {}
    Connection& connection() const;
    std::shared_ptr<Connection> connection_;
};

} // namespace dao
