#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace dao {

class Connection;

// Field types, by the engine's numbers.
inline constexpr int dbBoolean = 1;
inline constexpr int dbByte = 2;
inline constexpr int dbInteger = 3;
inline constexpr int dbLong = 4;
inline constexpr int dbCurrency = 5;
inline constexpr int dbSingle = 6;
inline constexpr int dbDouble = 7;
inline constexpr int dbDate = 8;
inline constexpr int dbText = 10;
inline constexpr int dbMemo = 12;

// Field attribute: numbered by the engine, a number never given twice.
inline constexpr int dbAutoIncrField = 16;

// A column of a table definition or of an index. Properties keep the engine's
// values for a new field until set: no default, zero-length text refused,
// not required.
class Field {
public:
    Field() = default;
    Field(const QString& name, int type, int size = 0);

    const QString& Name() const { return name_; }
    void setName(const QString& name) { name_ = name; }
    int Type() const { return type_; }
    void setType(int type) { type_ = type; }
    // Characters for Text, bytes for numbers, 0 for Memo.
    int Size() const;
    void setSize(int size) { size_ = size; }
    bool AllowZeroLength() const { return allowZeroLength_; }
    void setAllowZeroLength(bool allow) { allowZeroLength_ = allow; }
    bool Required() const { return required_; }
    void setRequired(bool required) { required_ = required; }
    // As the engine keeps it: "0", "\"abc\"", "" for none.
    const QString& DefaultValue() const { return defaultValue_; }
    void setDefaultValue(const QString& value) { defaultValue_ = value; }
    const QString& ValidationRule() const { return validationRule_; }
    void setValidationRule(const QString& rule) { validationRule_ = rule; }
    const QString& ValidationText() const { return validationText_; }
    void setValidationText(const QString& text) { validationText_ = text; }
    int Attributes() const { return attributes_; }
    void setAttributes(int attributes) { attributes_ = attributes; }

    // True for a column read from a file that an earlier version of the
    // database layer declared (text with a collation of its own, a Yes/No
    // that may hold Null): it holds its values as ever, but only a rebuild
    // gives it today's declaration.
    bool declarationOutdated() const { return declarationOutdated_; }
    void setDeclarationOutdated(bool outdated) { declarationOutdated_ = outdated; }

    bool isText() const { return type_ == dbText || type_ == dbMemo; }
    bool isAutoIncrement() const { return (attributes_ & dbAutoIncrField) != 0; }

private:
    QString name_;
    int type_ = dbText;
    int size_ = 0;
    bool allowZeroLength_ = false;
    bool required_ = false;
    QString defaultValue_;
    QString validationRule_;
    QString validationText_;
    int attributes_ = 0;
    bool declarationOutdated_ = false;
};

// An ordered collection looked up by position or by name ignoring case.
// Looking up a missing name raises VbError 3265.
template <class Item> class NamedList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    const Item& operator[](int index) const;
    Item& operator[](int index);
    const Item& operator[](const QString& name) const;
    Item& operator[](const QString& name);
    const Item* find(const QString& name) const; // nullptr when absent
    // Raises 3191 when an item of that name is already there.
    void Append(const Item& item);
    void Delete(const QString& name);

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<Item> items_;
};

class Index {
public:
    Index() = default;
    explicit Index(const QString& name) : name_(name) {}

    const QString& Name() const { return name_; }
    void setName(const QString& name) { name_ = name; }
    // A primary index is also unique and required.
    bool Primary() const { return primary_; }
    void setPrimary(bool primary) { primary_ = primary; }
    bool Unique() const { return unique_ || primary_; }
    void setUnique(bool unique) { unique_ = unique; }
    bool Required() const { return required_ || primary_; }
    void setRequired(bool required) { required_ = required; }
    // An index that another program (the sqlite3 shell, a user) made in the
    // file: it goes by its own name there, no definition names it, and
    // renaming or rebuilding its table keeps it.
    bool external() const { return external_; }
    void setExternal(bool external) { external_ = external; }

    Field CreateField(const QString& name) const { return Field(name, dbText); }
    NamedList<Field>& Fields() { return fields_; }
    const NamedList<Field>& Fields() const { return fields_; }

private:
    QString name_;
    bool primary_ = false;
    bool unique_ = false;
    bool required_ = false;
    bool external_ = false;
    NamedList<Field> fields_;
};

// A table's definition. Made by Database::CreateTableDef it stands alone
// until appended to TableDefs; taken from TableDefs it stays bound to its
// table, so setName renames the table in the file.
class TableDef {
public:
    TableDef() = default;
    explicit TableDef(const QString& name) : name_(name) {}

    const QString& Name() const { return name_; }
    void setName(const QString& name);
    // 0 for a user table.
    int Attributes() const { return 0; }

    Field CreateField(const QString& name, int type, int size = 0) const {
        return Field(name, type, size);
    }
    Index CreateIndex(const QString& name) const { return Index(name); }
    NamedList<Field>& Fields() { return fields_; }
    const NamedList<Field>& Fields() const { return fields_; }
    NamedList<Index>& Indexes() { return indexes_; }
    const NamedList<Index>& Indexes() const { return indexes_; }

private:
    friend class TableDefs;
    QString name_;
    NamedList<Field> fields_;
    NamedList<Index> indexes_;
    std::shared_ptr<Connection> boundTo_; // set once the table exists in a file
};

} // namespace dao
