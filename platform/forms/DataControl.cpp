#include "platform/forms/DataControl.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/BoundFields.h"
#include "platform/forms/MessageBox.h"
#include "platform/vb/VbError.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

DataControl::DataControl(QObject* parent) : QObject(parent) {}

DataControl::~DataControl() = default;

void DataControl::setDatabaseName(const QString& path, const QString& connect) {
    databaseName_ = path;
    connect_ = connect;
    database_ = {};
}

void DataControl::setDatabase(const dao::Database& database) {
    databaseName_.clear();
    database_ = database;
}

void DataControl::setCaption(const QString& caption) {
    caption_ = caption;
    if (errorText_.isEmpty())
        Q_EMIT captionChanged(caption_);
}

QString DataControl::Caption() const {
    return errorText_.isEmpty() ? caption_ : errorText_;
}

void DataControl::showError(const QString& text) {
    errorText_ = text;
    Q_EMIT captionChanged(Caption());
}

bool DataControl::Refresh() {
    if (isOpen() && !validate(DataAction::Refresh))
        return false;
    adding_ = false;
    pending_.clear();
    try {
        if (!database_.isOpen() && !databaseName_.isEmpty())
            database_ = dao::DBEngine::OpenDatabase(databaseName_, exclusive_, readOnly_, connect_);
        // The old rows go first: a recordset still reading would otherwise
        // read all its remaining rows when the new statement is prepared.
        recordset_.Close();
        recordset_ = database_.OpenRecordset(recordSource_, recordsetType_,
                                             readOnly_ ? dao::dbReadOnly : 0, recordSourceParams_);
        for (const Binding& b : bindings_)
            if (b.widget)
                boundfields::prepare(b.widget, recordset_.Fields(b.field));
        showError({});
    } catch (const VbError& e) {
        recordset_.Close();
        showError(e.description());
    }
    loadBindings();
    Q_EMIT recordsetReset();
    if (!isOpen())
        return false;
    Q_EMIT Reposition();
    return true;
}

bool DataControl::hasCurrentRow() const {
    return isOpen() && !recordset_.isEOF() && !recordset_.isBOF();
}

// ---- moves ----

template <class Step> bool DataControl::move(DataAction action, Step&& step) {
    if (!isOpen() || !validate(action))
        return false;
    bool moved = false;
    try {
        moved = step();
    } catch (const VbError&) {
        moved = false; // no row to go to: the current row stays
    }
    loadBindings();
    if (moved)
        Q_EMIT Reposition();
    return moved;
}

bool DataControl::MoveFirst() {
    return move(DataAction::MoveFirst, [this] {
        recordset_.MoveFirst();
        return true;
    });
}

bool DataControl::MovePrevious() {
    return move(DataAction::MovePrevious, [this] {
        recordset_.MovePrevious();
        return true;
    });
}

bool DataControl::MoveNext() {
    return move(DataAction::MoveNext, [this] {
        recordset_.MoveNext();
        return true;
    });
}

bool DataControl::MoveLast() {
    return move(DataAction::MoveLast, [this] {
        recordset_.MoveLast();
        return true;
    });
}

bool DataControl::navigateNext() {
    return move(DataAction::MoveNext, [this] {
        if (!hasCurrentRow() && eofAction_ != EofAction::AddNew)
            return false;
        const dao::Bookmark from = hasCurrentRow() ? recordset_.getBookmark() : -1;
        if (from >= 0)
            recordset_.MoveNext();
        if (!recordset_.isEOF())
            return true;
        switch (eofAction_) {
        case EofAction::MoveLast:
            recordset_.setBookmark(from);
            return false;
        case EofAction::AddNew:
            adding_ = true;
            return true;
        case EofAction::StayEof:
            return true;
        }
        return true;
    });
}

bool DataControl::navigatePrevious() {
    return move(DataAction::MovePrevious, [this] {
        const dao::Bookmark from = hasCurrentRow() ? recordset_.getBookmark() : -1;
        recordset_.MovePrevious();
        if (recordset_.isBOF() && bofAction_ == BofAction::MoveFirst && from >= 0) {
            recordset_.setBookmark(from);
            return false;
        }
        return true;
    });
}

bool DataControl::FindFirst(const QString& criteria, const dao::Params& params) {
    return move(DataAction::Find, [&] {
        recordset_.FindFirst(criteria, params);
        return !recordset_.NoMatch();
    });
}

bool DataControl::FindNext(const QString& criteria, const dao::Params& params) {
    return move(DataAction::Find, [&] {
        recordset_.FindNext(criteria, params);
        return !recordset_.NoMatch();
    });
}

bool DataControl::FindPrevious(const QString& criteria, const dao::Params& params) {
    return move(DataAction::Find, [&] {
        recordset_.FindPrevious(criteria, params);
        return !recordset_.NoMatch();
    });
}

bool DataControl::FindLast(const QString& criteria, const dao::Params& params) {
    return move(DataAction::Find, [&] {
        recordset_.FindLast(criteria, params);
        return !recordset_.NoMatch();
    });
}

bool DataControl::FindText(const dao::TextFind& find, dao::FindFrom from) {
    return move(DataAction::Find, [&] {
        recordset_.FindText(find, from);
        return !recordset_.NoMatch();
    });
}

bool DataControl::setBookmark(dao::Bookmark bookmark) {
    return move(DataAction::Bookmark, [&] {
        recordset_.setBookmark(bookmark);
        return true;
    });
}

bool DataControl::AddNew() {
    return move(DataAction::AddNew, [this] {
        adding_ = true;
        return true;
    });
}

// ---- saves ----

bool DataControl::Update() {
    if (!isOpen() || !validate(DataAction::Update))
        return false;
    loadBindings();
    return true;
}

bool DataControl::UpdateRecord() {
    return isOpen() && writeBack(WriteFailure::Report);
}

void DataControl::UpdateControls() {
    pending_.clear();
    loadBindings();
}

bool DataControl::Delete() {
    if (!isOpen())
        return false;
    ValidateEvent event{DataAction::Delete, false};
    Q_EMIT Validate(event);
    if (event.cancel)
        return false;
    if (adding_) {
        dropEdits();
        loadBindings();
        return true;
    }
    if (!hasCurrentRow())
        return false;
    pending_.clear();
    const dao::Bookmark bookmark = recordset_.getBookmark();
    try {
        recordset_.Delete();
    } catch (const VbError& e) {
        reportRefusal(e.number(), e.description(), WriteFailure::Report);
        return false;
    }
    for (Binding& b : bindings_)
        if (b.widget)
            b.shown = boundfields::state(b.widget);
    Q_EMIT rowDeleted(bookmark);
    return true;
}

bool DataControl::closeRequest() {
    if (!isOpen())
        return true;
    ValidateEvent event{DataAction::Close, needsWrite()};
    Q_EMIT Validate(event);
    if (event.cancel)
        return false;
    if (!event.save)
        return true;
    return writeBack(WriteFailure::OfferClose);
}

bool DataControl::validate(DataAction action) {
    ValidateEvent event{action, needsWrite()};
    Q_EMIT Validate(event);
    if (event.cancel)
        return false;
    if (event.save)
        return writeBack(WriteFailure::Report);
    dropEdits();
    return true;
}

bool DataControl::needsWrite() const {
    return DataChanged() || !pending_.empty();
}

bool DataControl::DataChanged() const {
    for (const Binding& b : bindings_)
        if (b.widget && boundfields::changed(b.widget, b.shown))
            return true;
    return false;
}

void DataControl::dropEdits() {
    pending_.clear();
    adding_ = false;
}

bool DataControl::writeBack(WriteFailure failure) {
    if (!needsWrite() || (!adding_ && !hasCurrentRow()))
        return true;
    try {
        writeRow();
        return true;
    } catch (const VbError& e) {
        const bool carryOn = reportRefusal(e.number(), e.description(), failure);
        if (carryOn)
            dropEdits();
        return carryOn;
    }
}

void DataControl::writeRow() {
    const bool added = adding_;
    if (added)
        recordset_.AddNew();
    else
        recordset_.Edit();
    try {
        for (const auto& [column, value] : pending_)
            recordset_.Fields(column).setValue(value);
        for (const Binding& b : bindings_)
            if (b.widget && boundfields::changed(b.widget, b.shown))
                recordset_.Fields(b.field).setValue(boundfields::read(b.widget));
        recordset_.Update();
    } catch (const VbError&) {
        if (recordset_.EditMode() != dao::Editing::None)
            recordset_.CancelUpdate();
        throw;
    }
    const dao::Bookmark written = recordset_.LastModified();
    if (added)
        recordset_.setBookmark(written);
    adding_ = false;
    pending_.clear();
    loadBindings();
    Q_EMIT rowWritten(written, added);
}

bool DataControl::reportRefusal(int number, const QString& description, WriteFailure failure) {
    DataErrorEvent event{number, description};
    Q_EMIT Error(event);
    if (failure == WriteFailure::OfferClose)
        return MsgBox(description + QStringLiteral("\n\nClose without saving the changes?"),
                      vbYesNo | vbExclamation | vbDefaultButton2) == vbYes;
    if (event.display)
        MsgBox(description, vbExclamation);
    return false;
}

void DataControl::setPendingValue(int column, const dao::Value& value) {
    pending_[column] = value;
}

int DataControl::fieldIndex(const QString& name) const {
    if (!isOpen())
        return -1;
    for (int i = 0; i < recordset_.FieldCount(); ++i)
        if (recordset_.Fields(i).Name().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

dao::Value DataControl::rowValue(int column) const {
    if (const auto edited = pending_.find(column); edited != pending_.end())
        return edited->second;
    if (adding_ || !hasCurrentRow())
        return {};
    return recordset_.Fields(column).Value();
}

// ---- bound widgets ----

void DataControl::bind(QWidget* widget, const QString& field) {
    bindings_.push_back({widget, field, {}});
    if (isOpen()) {
        try {
            boundfields::prepare(widget, recordset_.Fields(field));
        } catch (const VbError&) {
            // a field the source lacks shows nothing
        }
    }
    loadBindings(bindings_.size() - 1); // the widgets bound before show what they showed
}

QWidget* DataControl::boundWidget(const QString& field) const {
    for (const Binding& binding : bindings_)
        if (binding.field.compare(field, Qt::CaseInsensitive) == 0)
            return binding.widget;
    return nullptr;
}

std::map<QString, dao::Value> DataControl::newRowDefaults() {
    std::map<QString, dao::Value> defaults;
    try {
        recordset_.AddNew();
        for (const Binding& b : bindings_)
            defaults[b.field] = recordset_[b.field];
        recordset_.CancelUpdate();
    } catch (const VbError&) {
        if (recordset_.isOpen() && recordset_.EditMode() != dao::Editing::None)
            recordset_.CancelUpdate();
    }
    return defaults;
}

void DataControl::loadBindings(std::size_t first) {
    const bool onRow = hasCurrentRow();
    const std::map<QString, dao::Value> defaults =
        adding_ ? newRowDefaults() : std::map<QString, dao::Value>{};
    for (std::size_t i = first; i < bindings_.size(); ++i) {
        Binding& b = bindings_[i];
        if (!b.widget)
            continue;
        dao::Value value;
        if (adding_) {
            const auto found = defaults.find(b.field);
            if (found != defaults.end())
                value = found->second;
        } else if (onRow) {
            try {
                value = recordset_[b.field];
            } catch (const VbError&) {
                // a deleted row or a field the source lacks shows nothing
            }
        }
        boundfields::show(b.widget, value);
        b.shown = boundfields::state(b.widget);
    }
}

// ---- DataNavigator ----

DataNavigator::DataNavigator(DataControl* control, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const Qt::ArrowType arrows[] = {Qt::LeftArrow, Qt::LeftArrow, Qt::RightArrow, Qt::RightArrow};
    const char* const tips[] = {"First", "Previous", "Next", "Last"};
    for (int i = 0; i < 4; ++i) {
        buttons_[i] = new QToolButton(this);
        buttons_[i]->setArrowType(arrows[i]);
        buttons_[i]->setToolTip(tr(tips[i]));
        buttons_[i]->setFixedWidth(18);
        buttons_[i]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    }
    // The outer arrows go to the ends: they carry a bar against the arrow.
    buttons_[0]->setText(QStringLiteral("|<"));
    buttons_[3]->setText(QStringLiteral(">|"));
    buttons_[0]->setToolButtonStyle(Qt::ToolButtonTextOnly);
    buttons_[3]->setToolButtonStyle(Qt::ToolButtonTextOnly);
    caption_ = new QLabel(control->Caption(), this);
    caption_->setTextFormat(Qt::PlainText); // "<Pre - Next>" is a caption, not markup
    caption_->setAlignment(Qt::AlignCenter);
    caption_->setFrameShape(QFrame::Panel);
    caption_->setFrameShadow(QFrame::Sunken);
    row->addWidget(buttons_[0]);
    row->addWidget(buttons_[1]);
    row->addWidget(caption_, 1);
    row->addWidget(buttons_[2]);
    row->addWidget(buttons_[3]);
    connect(buttons_[0], &QToolButton::clicked, control, &DataControl::MoveFirst);
    connect(buttons_[1], &QToolButton::clicked, control, &DataControl::navigatePrevious);
    connect(buttons_[2], &QToolButton::clicked, control, &DataControl::navigateNext);
    connect(buttons_[3], &QToolButton::clicked, control, &DataControl::MoveLast);
    connect(control, &DataControl::captionChanged, caption_, &QLabel::setText);
}
