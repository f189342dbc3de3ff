#pragma once

// What the accounts record windows (bills and expenses, income) share: the
// money boxes with their two tax ticks, the contact list with its hand-off to
// the contacts program, and the window's key preview.

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/vb/Currency.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QVariantList>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

class DataControl;
class DataNavigator;
class DateBox;
class QCheckBox;
class QCloseEvent;
class QComboBox;
class QEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class QObject;
class QWidget;

// The amount, the two taxes and the total of a record. A tax is its rate in
// percent of a base, and applies while its tick is ticked; every part is
// rounded to the cent and the total is the sum of the parts.
struct TaxBoxes {
    QLineEdit* amount = nullptr;
    QCheckBox* firstTick = nullptr;
    QLineEdit* firstTax = nullptr;
    QCheckBox* secondTick = nullptr;
    QLineEdit* secondTax = nullptr;
    QLineEdit* total = nullptr;
    double firstRate = 0;
    double secondRate = 0;
    // Whether an unticked tax becomes 0 (income) or, as on bills, is kept
    // when an amount or total is typed and emptied when its tick is released.
    bool untickedTaxIsZero = false;

    // The rates of the Setup row (GSTDEFAULT, PROVDEFAULT).
    void loadRates();
    // A typed amount: its ticked taxes in the currency form, and the total.
    void amountTyped();
    // A typed total: its ticked taxes taken of it, the amount the rest.
    void totalTyped();
    // A tick released: its tax taken of the total, or emptied; then the total.
    void firstTickReleased();
    void secondTickReleased();
    void addUp();
    // The four boxes in the money format.
    void format();
    bool holds(const QObject* box) const;
    // The money boxes' own events: keys released work out the taxes, the
    // first tax empties on entry when it is 0. True when the focus left one
    // of the boxes, so the window formats its money.
    bool handle(QObject* watched, QEvent* event);

private:
    void tickReleased(const QCheckBox* tick, QLineEdit* tax, double rate);
    // A tax worked out: the ticked text when its tick is ticked.
    void setTax(const QCheckBox* tick, QLineEdit* tax, const QString& ticked,
                const QString& unticked) const;
};

// Adds a row of these values to a window's records, then copies the row's
// own ID, known once it is written, into idCopy (BillID, IncomeID). The ID;
// nothing when the database refused the row, which the user is told.
using RowValues = std::initializer_list<std::pair<const char*, dao::Value>>;
std::optional<dao::Value> AddNumberedRow(dao::Recordset& rows, RowValues values,
                                         const char* idCopy);

// The boxes both record windows show in the same places, from the contact
// down to the total, with the memo and the hidden contact ID label that the
// windows place themselves; the controls both have elsewhere; and what the
// windows do with them alike. The windows take it as a base, so the
// controls go by their control names.
struct RecordForm {
    DataNavigator* navigator = nullptr;
    DateBox* txtDate = nullptr;
    QCheckBox* CHK_Lock = nullptr;
    QLabel* lblID = nullptr;
    QLineEdit* txtSearch = nullptr;
    QToolButton* cmdReplicate = nullptr;
    QToolButton* cmdInfo = nullptr;
    QToolButton* cmdDelete = nullptr;
    QToolButton* cmdUpdate = nullptr;
    QToolButton* cmdNew = nullptr;
    QToolButton* cmdReport = nullptr;
    QToolButton* cmdCalculator = nullptr;
    QToolButton* cmdCalendar = nullptr;

    QComboBox* contactList = nullptr; // the window's own name for it
    QToolButton* cmdContact = nullptr;
    QLineEdit* TXT_Reference = nullptr;
    QComboBox* cboAccountType = nullptr;
    QComboBox* cboAccount = nullptr;
    QLineEdit* txtAmount = nullptr;
    QCheckBox* chkGST = nullptr;
    QLineEdit* txtGST = nullptr;
    QLabel* lblGST = nullptr;
    QCheckBox* chkPST = nullptr;
    QLineEdit* txtOtherTax = nullptr;
    QLabel* lblOtherTax = nullptr;
    QLineEdit* txtAmountDue = nullptr;
    QLabel* lblAccountNumber = nullptr;
    QPlainTextEdit* TXT_Memo = nullptr;

protected:
    // Builds the boxes from the contact down to the total.
    void buildRecordForm(QWidget* body, const char* contactName);
    // Keeps the contact, its ID, the account type and account, the amount,
    // first tax and total and the memo; runs New; writes them into the new
    // record. The second tax, the reference and the rest are not copied.
    void replicateRecord(const std::function<void()>& addNew);
    // After a save: a zero total is named, the record unlocked (checkLock
    // applies the lock box) and its total marked for typing.
    void warnOfZeroTotal(QCheckBox* lock, const std::function<void()>& checkLock);
    // Binds the date, the boxes above and the record number to the fields
    // both tables name alike.
    void bindRecordForm(DataControl* records);
    // Binds a box to its field of the records, one of the boxes that
    // rememberShownRecord watches.
    void bindBox(DataControl* records, QWidget* box, const QString& field);
    // What the boxes hold once the window has shown a record (its money
    // formatted, what it owes worked out), so that a save point finding
    // them so writes nothing: only an edit is written.
    void rememberShownRecord();
    bool shownRecordEdited() const;
    // Every save point of the record shown (a move, Update, New, Report, Pay
    // Bill) runs the window's step first, its money boxes made numbers
    // (beforeSave, set by the window); then only an edited record is written.
    bool readyToSave();
    // For the commands that save before they act: the record shown saved as
    // a record move saves it. False when the write was refused (the data
    // control told why; the typing stays).
    bool saveShownRecord(DataControl* records);
    // The window's close: the typing written first; a refused write keeps
    // the window open, the typing with it (the message said why).
    static void closeRecordWindow(DataControl* records, QCloseEvent* event);

    TaxBoxes money_;
    std::function<void()> beforeSave;

private:
    std::vector<QWidget*> boundBoxes_;
    QVariantList shownStates_;
};

// The texts of the first column of a query.
QStringList ColumnTexts(const QString& path, const QString& sql, const dao::Params& params = {});
// A list's items replaced, its text kept.
void FillList(QComboBox* list, const QStringList& items);
// The contacts' sort names; without a contacts database the list is empty
// and names are typed.
void RefreshContactList(QComboBox* list);
// Leaving the contact box of an unlocked record: a name that is no contact
// is offered as a new one, then the list is read again, the text kept.
void CheckContactBox(QComboBox* list, QWidget* parent);

// A text as the accounts tables store names: apostrophes as back-quotes.
QString BackQuoted(const QString& text);

// The record windows see every key first: a letter typed into an editable
// box goes in upper case. True when the key was taken so.
bool TypeUpperCase(QObject* watched, QKeyEvent* key);

// The record windows' controls, placed in twips and named for their code.
QLabel* HeadingLabel(QWidget* parent, const QString& text, QRect twips);
template <class Box> Box* NamedBox(QWidget* parent, const char* name, QRect twips) {
    auto* widget = new Box(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(twips);
    return widget;
}
// A money box: right-aligned, a typed amount kept to the cent as the box is
// left (CentsText).
QLineEdit* MoneyBox(QWidget* parent, const char* name, QRect twips);
// The amount of a money box as leaving it keeps it, for a command that reads
// the box while the typing is still in it.
Currency LeaveMoneyBox(QLineEdit* box);
// Why the payment windows refuse to record the amount towards what is owing,
// in their words: no amount, a negative one, or more than is owing. Empty
// when it may be recorded.
QString PaymentRefusal(Currency amount, Currency owing);
QCheckBox* TickBox(QWidget* parent, const char* name, const QString& text, QRect twips);
// An editable list whose typing adds no item.
QComboBox* ListBox(QWidget* parent, const char* name, QRect twips);

// The column of picture buttons at a record window's right edge, 20 twips
// apart, in the order given.
struct ColumnButton {
    QToolButton** button;
    const char* name;
    const char* caption;
    QStyle::StandardPixmap picture;
    const char* tip;
};
void BuildButtonColumn(QWidget* parent, int windowWidthTwips,
                       std::initializer_list<ColumnButton> buttons);

// The calculator and the reminders' calendar, centred on the screen, modal.
void ShowCalculator(QWidget* parent);
void ShowRemindersCalendar(QWidget* parent);
