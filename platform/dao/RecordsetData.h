#pragma once

#include "platform/dao/Connection.h"
#include "platform/dao/Recordset.h"

#include <optional>
#include <vector>

namespace dao {

// The rows of an open recordset and its editing state.
class RecordsetData {
public:
    struct Column {
        QString name;
        int type = 0; // 0: computed, not a field of a table
        Field field;  // the table's field behind the column, when there is one
        bool fromTable = false;
    };
    // What the recordset keeps of each row besides its values.
    struct Row {
        std::int64_t rowid = 0;
        bool deleted = false;
        bool added = false;
    };

    RecordsetData(std::shared_ptr<Connection> connection, const QString& sqlOrTable, int type,
                  int options, const Params& params);

    void load();
    Connection& connection() const;
    void requireOpen() const;
    int columnIndex(const QString& name) const; // 3265 when absent
    qsizetype currentRow() const;               // 3021 / 3167
    Value* valuesOf(qsizetype row) { return values.data() + row * qsizetype(columns.size()); }
    const Value* valuesOf(qsizetype row) const {
        return values.data() + row * qsizetype(columns.size());
    }
    void moveTo(qsizetype index);
    qsizetype nextLive(qsizetype from, int step) const;
    void requireWritable() const;
    Value convertForColumn(int column, const Value& value) const;
    std::optional<qsizetype> find(const QString& criteria, const Params& params, qsizetype from,
                                  int step);

    std::shared_ptr<Connection> conn;
    QString sql; // in SQLite's dialect, the row id first when rows map to a table
    Params params;
    bool readOnly = true;
    bool hasRowIds = false;
    QString table; // the one table behind the rows
    std::vector<Column> columns;
    std::vector<Row> rows;
    std::vector<Value> values; // row after row, one per column
    qsizetype pos = -1;
    qsizetype maxVisited = -1;
    int liveVisited = 0;
    int liveAddedBeyond = 0;
    int editMode = 0;
    std::vector<Value> buffer;
    std::vector<bool> changed;
    bool noMatch = false;
    Bookmark lastModified = -1;
    bool open = true;
};

} // namespace dao
