/*
 * Reads and changes the structure of an open SQLite file, and runs statements and transactions on
 * it. A Database holds a shared connection, checked by connection() before its use in nearly all
 * calls; the collections it hands out keep that same connection, read their lists when built and
 * update them after their own changes. Work of several statements goes through the connection's
 * atomically, so a raised error undoes the statements already run.
 */
#include "platform/dao/Database.h"

#include "platform/dao/Connection.h"
#include "platform/dao/ErrorNumbers.h"
#include "platform/dao/JetSql.h"
#include "platform/dao/Schema.h"

namespace dao {
namespace {

[[noreturn]] void notFound() {
    raiseError(daoerr::ItemNotFound);
}

// Picks the error number at compile time from the item type: a second field of one name raises
// FieldDefinedTwice, a second index raises ObjectExists.
template <class Item> int duplicateNumber() {
    if constexpr (std::is_same_v<Item, Field>)
        return daoerr::FieldDefinedTwice;
    else
        return daoerr::ObjectExists;
}

} // namespace

// ---- NamedList ----

template <class Item> const Item* NamedList<Item>::find(const QString& name) const {
    // The result points into items_, so an Append or Delete on the list can leave it dangling.
    for (const Item& item : items_)
        if (item.Name().compare(name, Qt::CaseInsensitive) == 0)
            return &item;
    return nullptr;
}

template <class Item> const Item& NamedList<Item>::operator[](int index) const {
    if (index < 0 || index >= Count())
        notFound();
    return items_[std::size_t(index)];
}

template <class Item> Item& NamedList<Item>::operator[](int index) {
    // as_const selects the const overload, which holds the range check; without it this operator
    // would call itself forever. Casting const away is sound because the list itself is not const
    // here.
    return const_cast<Item&>(std::as_const(*this)[index]);
}

template <class Item> const Item& NamedList<Item>::operator[](const QString& name) const {
    const Item* item = find(name);
    if (!item)
        notFound();
    return *item;
}

template <class Item> Item& NamedList<Item>::operator[](const QString& name) {
    return const_cast<Item&>(std::as_const(*this)[name]);
}

template <class Item> void NamedList<Item>::Append(const Item& item) {
    // The lookup ignores case, so "Id" is refused when "ID" is already in the list.
    if (find(item.Name()))
        raiseError(duplicateNumber<Item>());
    items_.push_back(item);
}

template <class Item> void NamedList<Item>::Delete(const QString& name) {
    const Item* item = find(name);
    if (!item)
        notFound();
    // The distance from the start of the storage is the item's position: an item found at data() +
    // 2 is erased at begin() + 2.
    items_.erase(items_.begin() + (item - items_.data()));
}

// The member bodies are in this source file alone, so other files link against these two
// instantiations. A list of another item type needs its own line here.
template class NamedList<Field>;
template class NamedList<Index>;

// ---- TableDef ----

void TableDef::setName(const QString& name) {
    // Without a connection only the name in memory changes. With one, the file is changed first,
    // and name_ is assigned only once that has succeeded, so a failure leaves the old name in
    // place.
    if (boundTo_) {
        Connection& c = *boundTo_;
        const QString old = name_;
        // Index names are unique in the whole file, so ours follow the
        // table's; SQLite moves an external index to the renamed table as it is.
        NamedList<Index> own;
        for (const Index& index : indexes_)
            if (!index.external())
                own.Append(index);
        c.atomically([&] {
            c.exec(
                QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoteName(old), quoteName(name)));
            // The physical index name is built from the table's name, so the old indexes must be
            // dropped under the old name, even though the table has already been renamed, before
            // they are created again under the new one.
            for (const Index& index : own)
                c.exec(QStringLiteral("DROP INDEX %1")
                           .arg(quoteName(physicalIndexName(old, index.Name()))));
            for (const QString& sql : createIndexSql(name, own))
                c.exec(sql);
        });
    }
    name_ = name;
}

// ---- TableDefs ----

TableDefs::TableDefs(std::shared_ptr<Connection> connection) : connection_(std::move(connection)) {
    Refresh();
}

void TableDefs::Refresh() {
    // The whole list is replaced, so pointers obtained from find no longer hold. The loop below
    // gives each table the connection, which is what makes a later setName reach the file.
    tables_ = readTableDefs(*connection_);
    for (TableDef& t : tables_)
        t.boundTo_ = connection_;
}

const TableDef* TableDefs::find(const QString& name) const {
    for (const TableDef& t : tables_)
        if (t.Name().compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

TableDef TableDefs::operator[](int index) const {
    if (index < 0 || index >= Count())
        notFound();
    // A copy is returned: renaming through it changes the file, but this collection lists the old
    // name until Refresh.
    return tables_[std::size_t(index)];
}

TableDef TableDefs::operator[](const QString& name) const {
    const TableDef* t = find(name);
    if (!t)
        notFound();
    return *t;
}

void TableDefs::Append(const TableDef& table) {
    if (table.Name().isEmpty())
        raiseError(daoerr::InvalidName);
    if (find(table.Name()))
        raiseError(daoerr::TableExists, table.Name());
    Connection& c = *connection_;
    c.atomically([&] {
        c.exec(createTableSql(table));
        // An index that names an unknown field raises inside the atomic work, so the table created
        // just above is undone with it.
        for (const Index& index : table.Indexes())
            for (const Field& f : index.Fields())
                if (!table.Fields().find(f.Name()))
                    raiseError(daoerr::ItemNotFound);
        for (const QString& sql : createIndexSql(table.Name(), table.Indexes()))
            c.exec(sql);
    });
    Refresh();
}

void TableDefs::Delete(const QString& name) {
    const TableDef* t = find(name);
    if (!t)
        notFound();
    // Uses the name as stored, not as the caller spelled it. The pointer t is dead after the
    // Refresh below.
    connection_->exec(QStringLiteral("DROP TABLE ") + quoteName(t->Name()));
    Refresh();
}

// ---- QueryDefs and Relations ----

QueryDefs::QueryDefs(std::shared_ptr<Connection> connection) : connection_(std::move(connection)) {
    CachedStatement views = connection_->prepare(
        QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type='view' ORDER BY rowid"));
    while (views.step() == SQLITE_ROW) {
        QueryDef q;
        q.name_ = views.column(0).toString();
        q.sql_ = views.column(1).toString();
        queries_.push_back(q);
    }
}

const QueryDef& QueryDefs::operator[](int index) const {
    if (index < 0 || index >= Count())
        notFound();
    return queries_[std::size_t(index)];
}

void QueryDefs::Delete(const QString& name) {
    for (auto it = queries_.begin(); it != queries_.end(); ++it) {
        if (it->Name().compare(name, Qt::CaseInsensitive) == 0) {
            connection_->exec(QStringLiteral("DROP VIEW ") + quoteName(it->Name()));
            // Reached only when the drop did not raise, so the list keeps a view that is still in
            // the file. Erasing invalidates the iterator, hence the immediate return.
            queries_.erase(it);
            return;
        }
    }
    notFound();
}

void Relations::Delete(const QString&) {
    notFound();
}

// ---- Database ----

Connection& Database::connection() const {
    // Covers both a default-constructed Database, which has no connection, and one whose
    // connection was closed, possibly through another copy.
    if (!connection_ || !connection_->isOpen())
        raiseError(daoerr::ObjectInvalid);
    return *connection_;
}

int Database::Execute(const QString& sql, const Params& params) const {
    Connection& c = connection();
    const TranslatedSql translated = translateJetSql(sql);
    CachedStatement statement = c.prepare(translated.sql);
    // A statement with result columns is refused before its first step, so nothing of it has run.
    if (sqlite3_column_count(statement.get()) > 0)
        raiseError(daoerr::CannotExecuteSelect);
    statement.bind(params);
    statement.step();
    c.recordsAffected = sqlite3_changes(c.handle());
    return c.recordsAffected;
}

int Database::RecordsAffected() const {
    return connection().recordsAffected;
}
int Database::QueryTimeout() const {
    return connection().queryTimeout;
}

void Database::setQueryTimeout(int seconds) {
    connection().queryTimeout = seconds;
    // SQLite takes milliseconds, so 5 seconds become 5000. Zero or a negative value removes the
    // wait, and a locked file then fails at once.
    sqlite3_busy_timeout(connection().handle(), seconds > 0 ? seconds * 1000 : 0);
}

TableDefs Database::TableDefs() const {
    // Called only for its check, so that no collection is built on a missing or closed connection.
    connection();
    return dao::TableDefs(connection_);
}

QueryDefs Database::QueryDefs() const {
    connection();
    return dao::QueryDefs(connection_);
}

void Database::BeginTrans() const {
    Connection& c = connection();
    // SQLite refuses a BEGIN inside an open transaction, so this call does not nest. The depth is
    // set only after the statement has succeeded.
    c.exec(QStringLiteral("BEGIN IMMEDIATE"));
    c.transactionDepth = 1;
}

void Database::CommitTrans() const {
    Connection& c = connection();
    c.exec(QStringLiteral("COMMIT"));
    c.transactionDepth = 0;
}

void Database::Rollback() const {
    Connection& c = connection();
    c.rollBack(QStringLiteral("ROLLBACK"));
    c.transactionDepth = 0;
}

void Database::AllOrNothing(const std::function<void()>& work) const {
    connection().atomically(work);
}

void Database::KeepingEarlierWrites(const std::function<void()>& work,
                                    bool& earlierWritesKept) const {
    Connection& c = connection();
    // Cleared first, so the caller reads false even when opening the transaction raises.
    earlierWritesKept = false;
    // Outermost, it takes the file's write lock at once, so that what the
    // work reads stays true until it has written.
    const bool outermost = !c.inTransaction();
    c.exec(outermost ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("SAVEPOINT dao_kept"));
    const auto keep = [&] {
        if (!outermost) {
            // Releasing the savepoint hands its writes to the enclosing transaction, which can
            // still undo them.
            c.release(QStringLiteral("dao_kept"));
            return;
        }
        try {
            c.exec(QStringLiteral("COMMIT"));
        } catch (...) {
            // A failed COMMIT can leave the transaction open, with the write lock held, so it is
            // rolled back before the error goes on.
            c.rollBackAfterFailure(QStringLiteral("ROLLBACK"));
            throw;
        }
    };
    try {
        work();
    } catch (...) {
        // The engine has undone the failing write alone, or everything.
        try {
            // If the work's third insert fails, the first two are committed here, the flag becomes
            // true and the third's error still reaches the caller.
            keep();
            earlierWritesKept = true;
        } catch (...) {
            // Nothing is kept; the work's failure is the one told.
        }
        // The inner handler has ended by now, so this rethrows the work's own exception, not one
        // from keep.
        throw;
    }
    keep();
    earlierWritesKept = true;
}

QString Database::Name() const {
    return connection().path();
}
bool Database::isOpen() const {
    // Does not raise, unlike connection(), so it can be asked of a Database that was never opened.
    return connection_ && connection_->isOpen();
}

void Database::Close() {
    if (connection_)
        connection_->close();
}

} // namespace dao
