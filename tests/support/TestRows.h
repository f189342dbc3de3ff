#pragma once

// Rows that fixtures add to a database file through the real database layer.

#include "platform/dao/DBEngine.h"

#include <QString>

#include <cstdint>
#include <utility>
#include <vector>

using RowFields = std::vector<std::pair<const char*, dao::Value>>;

// Adds a row with the fields to the table of the file and gives the row's
// ID (0 when the table has no ID column).
inline std::int64_t AddRow(const QString& path, const char* table, const RowFields& fields) {
    dao::Database db = dao::DBEngine::OpenDatabase(path);
    dao::Recordset rs =
        db.OpenRecordset(QStringLiteral("SELECT * FROM [%1] WHERE 0=1").arg(QLatin1String(table)));
    rs.AddNew();
    for (const auto& [name, value] : fields)
        rs.setValue(name, value);
    rs.Update();
    rs.setBookmark(rs.LastModified());
    std::int64_t id = 0;
    for (int i = 0; i < rs.FieldCount(); ++i)
        if (rs.Fields(i).Name().compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0)
            id = rs[i].toLong();
    db.Close();
    return id;
}

// The first column of the query's first row; null when it gives no row.
inline dao::Value FirstValue(const QString& path, const QString& sql,
                             const dao::Params& params = {}) {
    dao::Database db = dao::DBEngine::OpenDatabase(path);
    dao::Recordset rs = db.OpenRecordset(sql, dao::dbOpenSnapshot, params);
    const dao::Value value = rs.isEOF() ? dao::Value() : rs[0];
    db.Close();
    return value;
}

// The number the query gives, such as a COUNT; 0 when it gives no row.
inline int CountOf(const QString& path, const QString& sql, const dao::Params& params = {}) {
    return static_cast<int>(FirstValue(path, sql, params).toLong());
}

// A field of the table's row with the ID; null when no row has it.
inline dao::Value StoredField(const QString& path, const char* table, std::int64_t id,
                              const char* field) {
    return FirstValue(path,
                      QStringLiteral("SELECT [%1] FROM [%2] WHERE [ID]=?")
                          .arg(QLatin1String(field), QLatin1String(table)),
                      {dao::Value(id)});
}
