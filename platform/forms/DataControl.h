#pragma once

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <map>
#include <vector>

class QLabel;
class QToolButton;

// What a data control is about to do when it asks Validate.
enum class DataAction {
    MoveFirst,
    MovePrevious,
    MoveNext,
    MoveLast,
    AddNew,
    Update,
    Delete,
    Find,
    Bookmark,
    Refresh,
    Close,
};

// Validate: a handler may cancel the action (nothing moves, the edits stay)
// or clear save to drop the edits of the row being left.
struct ValidateEvent {
    DataAction action;
    bool save;
    bool cancel = false;
};

// Error: a write of the control's own that the database refused. A handler
// that shows its own message clears display.
struct DataErrorEvent {
    int number;
    QString description;
    bool display = true;
};

// What the navigator's arrows do past either end.
enum class EofAction { MoveLast, StayEof, AddNew };
enum class BofAction { MoveFirst, StayBof };

// The data control: one recordset of a database and its current row, the
// widgets bound to that row's fields, and the save points at which their
// edits are written (a move, Update, UpdateRecord, closing the window).
//
// Every move made through the control runs the same cycle: Validate (save
// set when a bound value changed), the write-back, the move, the bound
// widgets reloaded, Reposition. A write the database refuses raises Error,
// shows the database's message and leaves the row and what was typed as they
// were; the move does not happen.
//
// Moves made directly on Recordset() skip that cycle; call UpdateControls()
// afterwards, or Refresh() after adding or deleting rows behind a grid.
class DataControl : public QObject {
    Q_OBJECT
public:
    explicit DataControl(QObject* parent = nullptr);
    ~DataControl() override;

    // Where the rows come from: a file (with ";pwd=..." for a protected one),
    // or a database the caller already holds open, whose transaction the
    // control's writes then join.
    void setDatabaseName(const QString& path, const QString& connect = {});
    void setDatabase(const dao::Database& database);
    dao::Database Database() const { return database_; }
    // A table name or a SELECT statement, with the values its "?" take.
    void setRecordSource(const QString& source, const dao::Params& params = {}) {
        recordSource_ = source;
        recordSourceParams_ = params;
    }
    const QString& RecordSource() const { return recordSource_; }
    void setExclusive(bool exclusive) { exclusive_ = exclusive; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
    // dao::dbOpenDynaset (the default) or dao::dbOpenSnapshot.
    void setRecordsetType(int type) { recordsetType_ = type; }
    void setEOFAction(EofAction action) { eofAction_ = action; }
    void setBOFAction(BofAction action) { bofAction_ = action; }

    // The text the navigator shows. A source that cannot be opened puts the
    // engine's error text here.
    QString Caption() const;
    void setCaption(const QString& caption);

    // Opens the source again and shows its first row; the recordset before
    // it is closed (copies of it included). A source that cannot be opened
    // leaves the control empty, its error text in the caption.
    bool Refresh();
    bool isOpen() const { return recordset_.isOpen(); }
    // The rows themselves, for reading and for writes of the caller's own.
    dao::Recordset& Recordset() { return recordset_; }
    // True while a row is current (neither before the first nor after the last).
    bool hasCurrentRow() const;
    // The current row is a new one, not yet written (EOFAction AddNew, the
    // grid's new-row line).
    bool isAdding() const { return adding_; }

    // Moves through the save cycle; each returns false when it did not move
    // (cancelled, a refused write, no row to go to).
    bool MoveFirst();
    bool MovePrevious();
    bool MoveNext();
    bool MoveLast();
    bool FindFirst(const QString& criteria, const dao::Params& params = {});
    bool FindNext(const QString& criteria, const dao::Params& params = {});
    bool FindPrevious(const QString& criteria, const dao::Params& params = {});
    bool FindLast(const QString& criteria, const dao::Params& params = {});
    bool FindText(const dao::TextFind& find, dao::FindFrom from);
    bool setBookmark(dao::Bookmark bookmark);
    // The navigator's arrows: as MoveNext and MovePrevious, then the
    // EOFAction or BOFAction past either end.
    bool navigateNext();
    bool navigatePrevious();
    // Starts a new row: the bound widgets show the field defaults and the
    // row is written at the next save point.
    bool AddNew();
    // Saves the edits of the current row (Validate first).
    bool Update();
    // Deletes the current row; the widgets keep showing it until a move.
    bool Delete();
    // Writes the bound edits now, without Validate.
    bool UpdateRecord();
    // Reloads the bound widgets from the row, dropping their edits.
    void UpdateControls();
    // For the window's close: Validate, then the write-back. A refused
    // write asks whether to close without saving (No by default); false
    // keeps the window open.
    bool closeRequest();

    // Binds a widget to a field of the row; the kind follows the widget:
    // QLineEdit and QPlainTextEdit (text, length limited by the field),
    // QLabel (shown only), BoundLabel (written when the code changed it), QCheckBox (Yes/No),
    // QComboBox (its text), DataCombo (a value from another source), QTextEdit (RTF in a memo),
    // DateBox, NumberBox, TimeBox.
    void bind(QWidget* widget, const QString& field);
    // The first widget bound to the field, its name matched without regard
    // to case; nullptr when none is.
    QWidget* boundWidget(const QString& field) const;
    // True when a bound widget holds an edit not yet written.
    bool DataChanged() const;

    // A value waiting for the current row, written at its next save point
    // together with the bound widgets (the grid's cell edits).
    void setPendingValue(int column, const dao::Value& value);
    const std::map<int, dao::Value>& pendingValues() const { return pending_; }
    // The recordset's column of the field, its name matched without regard to
    // case; -1 when the recordset has no such field.
    int fieldIndex(const QString& name) const;
    // The value the current row will be written with: its pending edit, else
    // the stored value (Null on a new row).
    dao::Value rowValue(int column) const;

Q_SIGNALS:
    void Validate(ValidateEvent& event);
    void Reposition();
    void Error(DataErrorEvent& event);
    void captionChanged(const QString& caption);
    // A row was written (added or changed) at the given bookmark.
    void rowWritten(dao::Bookmark bookmark, bool added);
    void rowDeleted(dao::Bookmark bookmark);
    // The recordset was opened again: its bookmarks are new.
    void recordsetReset();

private:
    struct Binding {
        QPointer<QWidget> widget;
        QString field;
        QVariant shown; // the widget's state as last loaded
    };
    template <class Move> bool move(DataAction action, Move&& doMove);
    bool validate(DataAction action);
    enum class WriteFailure { Report, OfferClose };
    bool writeBack(WriteFailure failure);
    void writeRow();
    bool reportRefusal(int number, const QString& description, WriteFailure failure);
    // Shows the current row (or a new row's defaults) in the bound widgets
    // from first on.
    void loadBindings(std::size_t first = 0);
    void dropEdits();
    bool needsWrite() const;
    std::map<QString, dao::Value> newRowDefaults();
    void showError(const QString& text);

    dao::Database database_;
    QString databaseName_;
    QString connect_;
    QString recordSource_;
    dao::Params recordSourceParams_;
    bool exclusive_ = false;
    bool readOnly_ = false;
    int recordsetType_ = dao::dbOpenDynaset;
    EofAction eofAction_ = EofAction::MoveLast;
    BofAction bofAction_ = BofAction::MoveFirst;
    QString caption_;
    QString errorText_;
    dao::Recordset recordset_;
    bool adding_ = false;
    std::vector<Binding> bindings_;
    std::map<int, dao::Value> pending_;
};

// The navigator: first, previous, next and last arrows around the caption.
class DataNavigator : public QWidget {
    Q_OBJECT
public:
    explicit DataNavigator(DataControl* control, QWidget* parent = nullptr);

    QToolButton* firstButton() const { return buttons_[0]; }
    QToolButton* previousButton() const { return buttons_[1]; }
    QToolButton* nextButton() const { return buttons_[2]; }
    QToolButton* lastButton() const { return buttons_[3]; }
    QLabel* captionLabel() const { return caption_; }

private:
    QToolButton* buttons_[4];
    QLabel* caption_;
};
