#pragma once

#include "platform/dao/Value.h"

#include <QAnyStringView>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

namespace dao {

class Connection;
class RecordsetData;

inline constexpr int dbOpenTable = 1;
inline constexpr int dbOpenDynaset = 2;
inline constexpr int dbOpenSnapshot = 4;
// Option of OpenRecordset.
inline constexpr int dbReadOnly = 4;

// A position in a recordset, valid for as long as the recordset is open.
using Bookmark = std::int64_t;

// What the current row is in the middle of: nothing, an Edit or an AddNew.
enum class Editing { None, Edit, Add };

class Recordset;

// Where a find starts: at the first row on, the row after the current one
// on, the row before it back, or the last row back.
enum class FindFrom { First, Next, Previous, Last };

// A find of the rows whose text in any of the columns, upper-cased as UCASE
// does and each back-quote read as an apostrophe, holds sought (UTF-8, upper
// case, apostrophes for back-quotes), or begins with it when atStart. It is
// tried on the values the recordset holds, with no statement; where one of
// the columns holds other than a text or Null, criteria with params, the
// same test in SQL, is tried instead.
struct TextFind {
    QStringList columns;
    QByteArray sought;
    bool atStart = false;
    QString criteria;
    Params params;
};

// One column of the current row, as rs.Fields("Name") gives it.
class FieldRef {
public:
    QString Name() const;
    int Type() const; // the engine's type number
    int Size() const;
    dao::Value Value() const;
    // The current row's text as read from the file, its UTF-8 bytes not
    // decoded; nullopt for any other value (Null, a number, a text the
    // program gave, a row being edited or added), which Value() gives.
    // The bytes stay until the recordset is closed or read again.
    std::optional<QByteArrayView> Utf8Text() const;
    void setValue(const dao::Value& value) const;

private:
    friend class Recordset;
    FieldRef(RecordsetData* data, int column) : data_(data), column_(column) {}
    RecordsetData* data_;
    int column_;
};

// The rows of a query or table, read when it opens. A snapshot is read-only;
// a dynaset over one table writes its edits, additions and deletions through
// to that table, and rows it adds join it at the end. Copies share the same
// recordset.
class Recordset {
public:
    Recordset() = default;

    // Navigation. Moving past either end, or moving in an empty recordset,
    // raises 3021.
    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    bool isEOF() const; // EOF: the standard library keeps that name
    bool isBOF() const;
    // As the engine counts: the rows reached so far (so 1 right after opening
    // a recordset that has rows), the total after MoveLast, 0 when empty.
    int RecordCount() const;

    // Columns of the current row, by position or by name ignoring case
    // (3265 for a name the recordset lacks). A name may be given as any kind
    // of string, so rs["NAME"] builds no QString.
    int FieldCount() const;
    FieldRef Fields(int index) const;
    FieldRef Fields(QAnyStringView name) const;
    Value operator[](QAnyStringView name) const;
    Value operator[](int index) const { return Fields(index).Value(); }
    void setValue(QAnyStringView name, const Value& value) { Fields(name).setValue(value); }

    // Editing (dynaset only; 3027 on a read-only recordset). Assignment
    // converts as the engine does: a text becomes a date by the short date
    // format, True becomes -1, Currency keeps four places; a text longer than
    // its field raises 3163, a refused zero-length text 3315, Null in a
    // required field 3314, a duplicate key 3022.
    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    void Delete();
    Editing EditMode() const;

    // Criteria as a WHERE clause without the word: "[ID] = 12",
    // "UCASE([TITLE]) LIKE '*PIE*'". NoMatch tells whether the last find
    // failed; a failed find leaves the current row where it was.
    void FindFirst(const QString& criteria, const Params& params = {});
    void FindNext(const QString& criteria, const Params& params = {});
    void FindPrevious(const QString& criteria, const Params& params = {});
    void FindLast(const QString& criteria, const Params& params = {});
    void FindText(const TextFind& find, FindFrom from);
    bool NoMatch() const;

    Bookmark getBookmark() const;
    void setBookmark(Bookmark bookmark);
    // The row last added or changed through this recordset.
    Bookmark LastModified() const;

    // Questions that never raise. Whether the recordset is open and on a
    // row that is not deleted (a row just deleted is current no more).
    bool hasCurrentRecord() const;
    // The current row's bookmark; nullopt where there is no current row.
    std::optional<Bookmark> currentBookmark() const;
    // Whether setBookmark(bookmark) would stand on a row.
    bool isValidBookmark(Bookmark bookmark) const;
    // The row last added or changed; nullopt where none was.
    std::optional<Bookmark> lastModifiedBookmark() const;

    // Reads the rows again, back at the first.
    void Requery();
    void Close();
    bool isOpen() const;

private:
    friend class Database;
    explicit Recordset(std::shared_ptr<RecordsetData> data) : data_(std::move(data)) {}
    RecordsetData& data() const;
    std::shared_ptr<RecordsetData> data_;
};

} // namespace dao
