/*
 * Passes the calls made on a Recordset, and on the FieldRefs it hands out, to one RecordsetData
 * shared by the copies of that Recordset. Navigation, editing and finds go through data(), which
 * refuses a recordset that is not open. The questions that must not raise test isOpen() first and
 * answer false or nullopt instead.
 */
#include "platform/dao/Recordset.h"

#include "platform/dao/Database.h"
#include "platform/dao/ErrorNumbers.h"
#include "platform/dao/RecordsetData.h"

#include "platform/vb/VbError.h"

// A recordset as the programs hold it: a handle on its rows and their state,
// which RecordsetData keeps behind its own methods.
namespace dao {

// Every call makes a RecordsetData of its own, so two recordsets opened on one table move
// independently, while copies of one Recordset move together.
Recordset Database::OpenRecordset(const QString& sqlOrTable, int type, int options,
                                  const Params& params) const {
    connection();
    return Recordset(
        std::make_shared<RecordsetData>(connection_, sqlOrTable, type, options, params));
}

// Covers both a Recordset never opened, where data_ is null, and one closed since, where data_ is
// still set. The null test has to come first.
inline RecordsetData& Recordset::data() const {
    if (!data_ || !data_->isOpen()) [[unlikely]]
        RecordsetData::raiseClosed();
    return *data_;
}

void Recordset::MoveFirst() {
    data().moveFirst();
}

void Recordset::MoveLast() {
    data().moveLast();
}

void Recordset::MoveNext() {
    data().moveNext();
}

void Recordset::MovePrevious() {
    data().movePrevious();
}

bool Recordset::isEOF() const {
    return data().pastLast();
}

bool Recordset::isBOF() const {
    return data().beforeFirst();
}

int Recordset::RecordCount() const {
    return data().recordCount();
}

int Recordset::FieldCount() const {
    return data().columnCount();
}

// The index is checked here, once; the FieldRef then uses it as it stands. It keeps a column and
// no row, so after MoveNext the same FieldRef reads the new row. Its pointer owns nothing: some
// copy of the Recordset must outlive it.
FieldRef Recordset::Fields(int index) const {
    RecordsetData& d = data();
    return FieldRef(&d, d.checkedColumn(index));
}

FieldRef Recordset::Fields(QAnyStringView name) const {
    RecordsetData& d = data();
    return FieldRef(&d, d.columnIndex(name));
}

Value Recordset::operator[](QAnyStringView name) const {
    return data().columnValue(name);
}

void Recordset::AddNew() {
    data().beginAdd();
}

void Recordset::Edit() {
    data().beginEdit();
}

void Recordset::Update() {
    data().update();
}

void Recordset::CancelUpdate() {
    data().cancelUpdate();
}

void Recordset::Delete() {
    data().deleteCurrent();
}

Editing Recordset::EditMode() const {
    return data().editing();
}

// The four finds by criteria differ only in their FindFrom. They name no columns and no sought
// text, so criteria and params alone carry the test.
void Recordset::FindFirst(const QString& criteria, const Params& params) {
    FindText({{}, {}, false, criteria, params}, FindFrom::First);
}

void Recordset::FindLast(const QString& criteria, const Params& params) {
    FindText({{}, {}, false, criteria, params}, FindFrom::Last);
}

void Recordset::FindNext(const QString& criteria, const Params& params) {
    FindText({{}, {}, false, criteria, params}, FindFrom::Next);
}

void Recordset::FindPrevious(const QString& criteria, const Params& params) {
    FindText({{}, {}, false, criteria, params}, FindFrom::Previous);
}

void Recordset::FindText(const TextFind& find, FindFrom from) {
    data().findText(find, from);
}

bool Recordset::NoMatch() const {
    return data().noMatchFound();
}

Bookmark Recordset::getBookmark() const {
    return data().bookmark();
}

void Recordset::setBookmark(Bookmark bookmark) {
    data().moveToBookmark(bookmark);
}

// Raises where lastModifiedBookmark() gives nullopt, both when no row was changed and, through
// data(), when the recordset is not open.
Bookmark Recordset::LastModified() const {
    if (const std::optional<Bookmark> last = data().lastModifiedBookmark())
        return *last;
    raiseError(daoerr::InvalidBookmark);
}

bool Recordset::hasCurrentRecord() const {
    return isOpen() && data_->hasCurrentRecord();
}

std::optional<Bookmark> Recordset::currentBookmark() const {
    return hasCurrentRecord() ? std::optional(data_->bookmark()) : std::nullopt;
}

bool Recordset::isValidBookmark(Bookmark bookmark) const {
    return isOpen() && data_->isValidBookmark(bookmark);
}

std::optional<Bookmark> Recordset::lastModifiedBookmark() const {
    return isOpen() ? data_->lastModifiedBookmark() : std::nullopt;
}

void Recordset::Requery() {
    data().requery();
}

// data_ is kept, not reset, so the other copies find the recordset closed too and a FieldRef still
// points at an existing object. Closing a Recordset never opened does nothing.
void Recordset::Close() {
    if (data_)
        data_->close();
}

bool Recordset::isOpen() const {
    return data_ && data_->isOpen();
}

// ---- FieldRef ----

QString FieldRef::Name() const {
    return data_->column(column_).name;
}

int FieldRef::Type() const {
    return data_->column(column_).type;
}

int FieldRef::Size() const {
    const RecordsetData::Column& c = data_->column(column_);
    // A column that comes from no table field has no declared size, so a Field made from its name
    // and type supplies one.
    return c.fromTable ? c.field.Size() : Field(c.name, c.type).Size();
}

Value FieldRef::Value() const {
    // A FieldRef does not pass through Recordset::data() and may be used after Close, hence a
    // check of its own.
    data_->requireOpen();
    return data_->columnValue(column_);
}

std::optional<QByteArrayView> FieldRef::Utf8Text() const {
    return data_->currentUtf8Text(column_);
}

void FieldRef::setValue(const dao::Value& value) const {
    data_->setColumnValue(column_, value);
}

} // namespace dao
