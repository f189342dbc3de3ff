/*
 * Keeps the money boxes of a record window in step, and builds, binds and watches the window's
 * other boxes. A released key passes through TaxBoxes::handle to amountTyped or totalTyped, which
 * rewrite the remaining boxes from the loaded rates. RecordForm hands its boxes to money_, ties
 * them to a DataControl and keeps a copy of their states to tell an edit from a record merely
 * shown. The calls therefore have an order: buildRecordForm, then the bindings, then
 * rememberShownRecord. The free functions serve the same windows with row writing, list filling,
 * key handling and payment checks.
 */
#include "programs/accounts/RecordBoxes.h"

#include "platform/dao/DBEngine.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/EditBoxes.h"
#include "platform/forms/MessageBox.h"
#include "platform/forms/PictureButton.h"
#include "platform/forms/Twips.h"
#include "platform/services/Launcher.h"
#include "platform/services/ProgramFolder.h"
#include "platform/vb/VbError.h"
#include "programs/accounts/basCreateAccountsDB.h"
#include "shared/dialogs/frmCalculator.h"
#include "shared/dialogs/frmCalendar.h"
#include "shared/library/DatabaseMaintenance.h"
#include "shared/library/HandOffRecord.h"
#include "shared/library/Money.h"
#include "shared/library/ParseNumber.h"
#include "shared/library/ProgramSettings.h"
#include "shared/library/basVelmo.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolButton>

// ---- TaxBoxes ----

void TaxBoxes::loadRates() {
    // Both rates are 0 until this has run, so a ticked tax would come out as 0 before then.
    firstRate = ParseNumber(GetSetupValue(QStringLiteral("GSTDEFAULT")), NumberText::Amount);
    secondRate = ParseNumber(GetSetupValue(QStringLiteral("PROVDEFAULT")), NumberText::Amount);
}

// The taxes are taken of the amounts as the boxes will keep them, to the cent.
void TaxBoxes::amountTyped() {
    const Currency base = RoundToCents(ParseMoney(amount->text()));
    // An unticked tax keeps what its box holds, and addUp still counts it.
    if (firstTick->isChecked())
        firstTax->setText(CurrencyText(TaxOf(base, firstRate)));
    if (secondTick->isChecked())
        secondTax->setText(CurrencyText(TaxOf(base, secondRate)));
    addUp();
}

// Works back from the total. With both ticks set, rates of 5 and 7 and a total of 100 give taxes
// of 5 and 7 and an amount of 88.
void TaxBoxes::totalTyped() {
    const Currency sum = RoundToCents(ParseMoney(total->text()));
    if (firstTick->isChecked())
        firstTax->setText(MoneyText(TaxOf(sum, firstRate)));
    if (secondTick->isChecked())
        secondTax->setText(MoneyText(TaxOf(sum, secondRate)));
    // The taxes are read back from their boxes, so one left in an unticked box is taken off too.
    // The total is not rewritten, which leaves the cursor alone while it is being typed.
    amount->setText(MoneyText(sum - ParseMoney(secondTax->text()) - ParseMoney(firstTax->text())));
}

namespace {

// Takes the tax of the total as it stood before the tick, so addUp has to run afterwards. With an
// amount and total of 100 and a rate of 5, ticking gives a tax of 5 and then a total of 105.
void tickReleased(const QCheckBox* tick, QLineEdit* tax, double rate, const QLineEdit* total) {
    if (tick->isChecked())
        tax->setText(MoneyText(TaxOf(ParseMoney(total->text()), rate)));
    else
        tax->clear();
}

} // namespace

void TaxBoxes::firstTickReleased() {
    tickReleased(firstTick, firstTax, firstRate, total);
    addUp();
}

void TaxBoxes::secondTickReleased() {
    tickReleased(secondTick, secondTax, secondRate, total);
    addUp();
}

void TaxBoxes::addUp() {
    // Each part is rounded before adding, so the total matches the cents of its parts: 1.004 and
    // 1.004 make 2.00, where rounding their sum would make 2.01.
    total->setText(MoneyText(RoundToCents(ParseMoney(firstTax->text())) +
                             RoundToCents(ParseMoney(secondTax->text())) +
                             RoundToCents(ParseMoney(amount->text()))));
}

void TaxBoxes::format() {
    for (QLineEdit* box : {amount, firstTax, secondTax, total})
        box->setText(CentsText(box->text()));
}

// Compares by pointer. The two ticks are not among the boxes, so handle passes over their events.
bool TaxBoxes::holds(const QObject* box) const {
    return box == amount || box == firstTax || box == secondTax || box == total;
}

bool TaxBoxes::handle(QObject* watched, QEvent* event) {
    if (!holds(watched))
        return false;
    // True reports that the focus left, not that the event was used up. An event filter that
    // returned it as its own answer would keep the FocusOut from the box, and with it the
    // editingFinished signal that MoneyBox relies on.
    if (event->type() == QEvent::FocusOut)
        return true;
    // Only a key in the amount works forward; one in either tax box or the total works back from
    // the total. Acting on keys rather than on text changes means the setText calls made here do
    // not start another round.
    if (event->type() == QEvent::FocusIn && watched == firstTax &&
        ParseMoney(firstTax->text()) == Currency())
        firstTax->clear();
    else if (event->type() == QEvent::KeyRelease)
        watched == amount ? amountTyped() : totalTyped();
    return false;
}

// ---- RecordForm ----

void RecordForm::buildRecordForm(QWidget* body, const char* contactName) {
    const int left = 240;
    HeadingLabel(body, QStringLiteral("CONTACT"), twipsRect(left, 900, 3000, 260));
    contactList = ListBox(body, contactName, twipsRect(left, 1180, 4300, 330));
    cmdContact = NamedBox<QToolButton>(body, "cmdContact", twipsRect(4600, 1180, 360, 330));
    cmdContact->setArrowType(Qt::RightArrow);
    cmdContact->setToolTip(QStringLiteral(" Display Contact "));
    HeadingLabel(body, QStringLiteral("REFERENCE #"), twipsRect(5160, 900, 2400, 260));
    TXT_Reference = NamedBox<QLineEdit>(body, "TXT_Reference", twipsRect(5160, 1180, 3500, 330));
    LimitCharacters(TXT_Reference, 50);

    HeadingLabel(body, QStringLiteral("ACCOUNT TYPE"), twipsRect(left, 1680, 3000, 260));
    cboAccountType = ListBox(body, "cboAccountType", twipsRect(left, 1960, 4300, 330));
    HeadingLabel(body, QStringLiteral("ACCOUNT NAME"), twipsRect(5160, 1680, 3000, 260));
    cboAccount = ListBox(body, "cboAccount", twipsRect(5160, 1960, 3500, 330));

    const int top = 2520;
    HeadingLabel(body, QStringLiteral("AMOUNT (EX TAX)"), twipsRect(left, top, 2000, 260));
    txtAmount = MoneyBox(body, "txtAmount", twipsRect(left, top + 280, 2000, 330));
    chkGST = TickBox(body, "chkGST", QString(), twipsRect(2400, top + 280, 300, 330));
    lblGST = HeadingLabel(body, QString(), twipsRect(2700, top, 1700, 260));
    // Replaces the shared name that HeadingLabel gives, so this label can be told from the plain
    // headings.
    lblGST->setObjectName(QStringLiteral("lblGST"));
    txtGST = MoneyBox(body, "txtGST", twipsRect(2700, top + 280, 1700, 330));
    chkPST = TickBox(body, "chkPST", QString(), twipsRect(4560, top + 280, 300, 330));
    lblOtherTax = HeadingLabel(body, QString(), twipsRect(4860, top, 1700, 260));
    lblOtherTax->setObjectName(QStringLiteral("lblOtherTax"));
    txtOtherTax = MoneyBox(body, "txtOtherTax", twipsRect(4860, top + 280, 1700, 330));
    HeadingLabel(body, QStringLiteral("TOTAL AMOUNT"), twipsRect(6720, top, 1940, 260));
    txtAmountDue = MoneyBox(body, "txtAmountDue", twipsRect(6720, top + 280, 1940, 330));
    chkGST->setChecked(true);
    chkPST->setChecked(true);
    // This assigns a whole new TaxBoxes, which sets the rates back to 0 and untickedTaxIsZero to
    // false. Load the rates and set that flag after the boxes are built, not before.
    money_ = {txtAmount, chkGST, txtGST, chkPST, txtOtherTax, txtAmountDue};
}

// Everything is read into locals first, because the new record takes over the same boxes.
void RecordForm::replicateRecord(const std::function<void()>& addNew) {
    const QString name = contactList->currentText();
    const QString id = lblAccountNumber->text();
    const QString type = cboAccountType->currentText();
    const QString account = cboAccount->currentText();
    const Currency net = ParseMoney(txtAmount->text());
    const Currency tax = ParseMoney(txtGST->text());
    const Currency total = ParseMoney(txtAmountDue->text());
    const QString memo = TXT_Memo->toPlainText();
    addNew();
    // Events still queued by addNew are handled here, before the boxes are filled rather than
    // after.
    QCoreApplication::processEvents();
    contactList->setEditText(name);
    lblAccountNumber->setText(id);
    cboAccountType->setEditText(type);
    cboAccount->setEditText(account);
    txtAmount->setText(MoneyText(net));
    txtGST->setText(MoneyText(tax));
    txtOtherTax->clear();
    txtAmountDue->setText(MoneyText(total));
    TXT_Memo->setPlainText(memo);
}

// Does nothing unless the total is zero. The lock is released and applied before the focus is set,
// since a box that is still disabled could not take it. The green background stays until another
// style sheet replaces it.
void RecordForm::warnOfZeroTotal(QCheckBox* lock, const std::function<void()>& checkLock) {
    if (ParseMoney(txtAmountDue->text()) != Currency())
        return;
    MsgBox(QStringLiteral("Zero Amount Entered"), vbOKOnly);
    lock->setChecked(false);
    checkLock();
    txtAmountDue->setStyleSheet(QStringLiteral("background: #00FF00;"));
    txtAmountDue->setFocus();
}

void RecordForm::bindRecordForm(DataControl* records) {
    const std::pair<QWidget*, const char*> boxes[] = {
        {txtDate, "Date"},
        {contactList, "Vendor"},
        {lblAccountNumber, "AccountNumber"},
        {cboAccountType, "AccountType"},
        {cboAccount, "AP-Account"},
        {TXT_Reference, "Reference"},
        {txtAmount, "Amount"},
        {txtGST, "GST"},
        {txtOtherTax, "OtherTax"},
        {txtAmountDue, "TotalAmount"},
        {TXT_Memo, "Memo"},
        {lblID, "ID"},
    };
    for (const auto& [box, field] : boxes)
        bindBox(records, box, QLatin1String(field));
}

// A control that is not open has nothing to write, so the window closes without closeRequest being
// called.
void RecordForm::closeRecordWindow(DataControl* records, QCloseEvent* event) {
    if (!records->isOpen() || records->closeRequest())
        event->accept();
    else
        event->ignore();
}

// A box's place in boundBoxes_ is also its place in shownStates_. A box bound after
// rememberShownRecord has no kept state, and shownRecordEdited then answers true.
void RecordForm::bindBox(DataControl* records, QWidget* box, const QString& field) {
    records->bind(box, field);
    boundBoxes_.push_back(box);
}

namespace {

// What a box holds: its text, its list's text or its tick.
QVariant boxState(const QWidget* box) {
    // Reads the property Qt marks as the user's, which spares a case for each widget class. A
    // QLabel has none and gives an invalid value every time, so a changed label alone does not
    // count as an edit.
    return box->metaObject()->userProperty().read(box);
}

} // namespace

void RecordForm::rememberShownRecord() {
    shownStates_.clear();
    for (const QWidget* box : boundBoxes_)
        shownStates_.append(boxState(box));
}

// Compares the present states with the kept ones, text by text: 100 against a kept 100.00 is an
// edit, so the money has to be formatted before rememberShownRecord. Typing that is put back as it
// was is no edit.
bool RecordForm::shownRecordEdited() const {
    for (std::size_t i = 0; i < boundBoxes_.size(); ++i)
        if (i >= std::size_t(shownStates_.size()) || boxState(boundBoxes_[i]) != shownStates_[i])
            return true;
    return false;
}

// ---- Rows, lists and contacts ----

std::optional<dao::Value> AddNumberedRow(dao::Recordset& rows, RowValues values,
                                         const char* idCopy) {
    try {
        rows.AddNew();
        for (const auto& [field, value] : values)
            rows.setValue(field, value);
        rows.Update();
        // Adding a row does not make it the current one in DAO. The bookmark moves to it, so that
        // the ID read next and the second edit belong to the new row.
        rows.setBookmark(rows.LastModified());
        const dao::Value id = rows["ID"];
        rows.Edit();
        rows.setValue(idCopy, id);
        rows.Update();
        return id;
    } catch (const VbError& error) {
        // A refused write can leave the row buffer open. It is dropped here so the window's
        // records can be used again; an error raised outside an edit has nothing to cancel.
        if (rows.EditMode() != dao::Editing::None)
            rows.CancelUpdate();
        MsgBox(error.description(), vbExclamation);
        return std::nullopt;
    }
}

// Opens its own connection for the one query and copies the texts out before closing it. Errors go
// to the caller, and RefreshContactList depends on that when the database cannot be read.
QStringList ColumnTexts(const QString& path, const QString& sql, const dao::Params& params) {
    QStringList texts;
    dao::Database db = dao::DBEngine::OpenDatabase(path);
    dao::Recordset rows = db.OpenRecordset(sql, dao::dbOpenSnapshot, params);
    RefreshDbCache();
    for (; !rows.isEOF(); rows.MoveNext())
        texts << rows[0].toString();
    db.Close();
    return texts;
}

// Clearing an editable list empties its text, and adding items to an empty list shows the first of
// them. The text is therefore read first and put back last, whether or not it is among the new
// items.
void FillList(QComboBox* list, const QStringList& items) {
    const QString text = list->currentText();
    list->clear();
    list->addItems(items);
    list->setEditText(text);
}

void RefreshContactList(QComboBox* list) {
    try {
        FillList(list, ColumnTexts(ContactsDBPath,
                                   QStringLiteral(
                                       "SELECT [SORTNAME] FROM [CONTACTS] ORDER BY [SORTNAME];")));
    } catch (const VbError&) {
        list->clear(); // no contacts database yet: the name is typed
    }
}

void CheckContactBox(QComboBox* list, QWidget* parent) {
    // Kept before the refresh, because RefreshContactList clears the text as well as the items
    // when the contacts cannot be read.
    const QString name = list->currentText();
    CheckContactListed(name, parent);
    RefreshContactList(list);
    list->setEditText(name);
}

QString BackQuoted(const QString& text) {
    // Works on a copy, as replace changes the string it is called on: O'BRIEN becomes O`BRIEN.
    return QString(text).replace(QLatin1Char('\''), QLatin1Char('`'));
}

bool TypeUpperCase(QObject* watched, QKeyEvent* key) {
    const QString upper = key->text().toUpper();
    // Keys without text, such as the arrows, are left to the box, and so are digits and capitals,
    // which equal their own upper case. The empty test has to come before at(0), which needs a
    // character.
    if (key->text().isEmpty() || upper == key->text() || !key->text().at(0).isPrint())
        return false;
    // An editable list takes its keys for its text box.
    QObject* target = watched;
    if (auto* list = qobject_cast<QComboBox*>(watched); list && list->lineEdit())
        target = list->lineEdit();
    if (auto* line = qobject_cast<QLineEdit*>(target); line && !line->isReadOnly()) {
        // Inserting replaces the selection, as typing would. The true that follows tells the
        // caller to stop the key, or the small letter would be typed as well.
        line->insert(upper);
        return true;
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(target); memo && !memo->isReadOnly()) {
        memo->insertPlainText(upper);
        return true;
    }
    return false;
}

// ---- Controls ----

QLabel* HeadingLabel(QWidget* parent, const QString& text, QRect twips) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("Label2")); // the headings' control array
    label->setGeometry(twips);
    label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return label;
}

QLineEdit* MoneyBox(QWidget* parent, const char* name, QRect twips) {
    auto* line = NamedBox<QLineEdit>(parent, name, twips);
    line->setAlignment(Qt::AlignRight);
    // Runs when Return is pressed or the focus leaves. The box is also the connection's context
    // object, so the connection ends with it.
    QObject::connect(line, &QLineEdit::editingFinished, line, [line] { LeaveMoneyBox(line); });
    return line;
}

Currency LeaveMoneyBox(QLineEdit* box) {
    const QString kept = CentsText(box->text());
    // Text already in the kept form is not set again, which would move the cursor and clear the
    // undo history for nothing.
    if (box->text() != kept)
        box->setText(kept);
    return ParseMoney(kept);
}

QString PaymentRefusal(Currency amount, Currency owing) {
    if (amount == Currency())
        return QStringLiteral("You have a zero value!");
    // A negative payment would add to what the bill or invoice owes.
    if (amount < Currency())
        return QStringLiteral("You have a negative value!");
    // Paying exactly what is owing is allowed: with 50.00 owing, 50.00 passes and 50.01 is
    // refused. When nothing is owing, any positive amount is refused.
    if (owing < amount)
        return QStringLiteral("The value you have entered exceeds the amount owing!");
    return {};
}

QCheckBox* TickBox(QWidget* parent, const char* name, const QString& text, QRect twips) {
    auto* check = NamedBox<QCheckBox>(parent, name, twips);
    check->setText(text);
    return check;
}

QComboBox* ListBox(QWidget* parent, const char* name, QRect twips) {
    auto* list = NamedBox<QComboBox>(parent, name, twips);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    return list;
}

void BuildButtonColumn(QWidget* parent, int windowWidthTwips,
                       std::initializer_list<ColumnButton> buttons) {
    const int buttonWidth = 1500;
    const int buttonHeight = 700;
    int top = 20;
    // Each button is stored through the pointer in its row, which sets the window's own member. In
    // a window 12000 twips wide the buttons stand at 10360 from the left, with tops at 20, 740,
    // 1460 and so on.
    for (const ColumnButton& row : buttons) {
        *row.button = PictureButton(parent, QString::fromLatin1(row.caption), row.picture,
                                    QString::fromLatin1(row.tip));
        (*row.button)->setObjectName(QString::fromLatin1(row.name));
        (*row.button)
            ->setGeometry(twipsRect(windowWidthTwips - 20 - buttonWidth - 120, top, buttonWidth,
                                    buttonHeight));
        top += buttonHeight + 20;
    }
}

namespace {

// Centres by the size the dialog has before it is shown, so the dialog must be sized by then. exec
// returns only once it is closed, which lets the callers keep it on the stack.
void showCentred(QDialog& dialog) {
    dialog.move(dialog.screen()->availableGeometry().center() - dialog.rect().center());
    dialog.exec();
}

} // namespace

void ShowCalculator(QWidget* parent) {
    frmCalculator calculator(parent);
    showCentred(calculator);
}

void ShowRemindersCalendar(QWidget* parent) {
    frmCalendar calendar(parent);
    showCentred(calendar);
}
