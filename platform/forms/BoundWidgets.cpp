/*
 * Edit boxes and a list that translate between what the user types or picks and what a field
 * stores. The date, number and time boxes keep no value beside their text: each reading parses the
 * text anew and raises an error if it cannot, and leaving the box rewrites the text in its display
 * form only when it parses. DataCombo pairs its items with values_ by index, so the two have to be
 * filled and emptied together.
 */
#include "platform/forms/BoundWidgets.h"

#include "platform/forms/PictureButton.h"

#include "platform/vb/Conversion.h"
#include "platform/vb/Format.h"
#include "platform/vb/TypedMoney.h"
#include "platform/vb/VbError.h"

#include <QAction>
#include <QCalendarWidget>
#include <QRegularExpression>
#include <QStyle>

namespace {

// 01/01/1900 stands for "no date" in the suite's files.
bool isNoDateMarker(VbDate date) {
    // Compares the day alone, so the marker is recognised with a time of day attached too.
    return date.datePart() == vb::DateSerial(1900, 1, 1);
}

} // namespace

// ---- DateBox ----

DateBox::DateBox(QWidget* parent) : QLineEdit(parent) {
    QAction* pop = addAction(StandardPicture(*this, QStyle::SP_ArrowDown), TrailingPosition);
    pop->setToolTip(tr("Calendar"));
    connect(pop, &QAction::triggered, this, &DateBox::showCalendar);
}

void DateBox::setDisplayFormat(const QString& pattern) {
    // isValidEntry is asked first because date() raises for an unreadable text; such a text stays
    // as typed when the format changes.
    const std::optional<VbDate> shown = isValidEntry() ? date() : std::nullopt;
    format_ = pattern;
    if (shown)
        setDate(shown);
}

bool DateBox::isValidEntry() const {
    return isEmpty() || vb::ParseDate(text().trimmed()).has_value();
}

std::optional<VbDate> DateBox::date() const {
    if (isEmpty())
        return std::nullopt;
    const std::optional<VbDate> date = vb::ParseDate(text().trimmed());
    if (!date)
        vberr::raiseTypeMismatch();
    if (isNoDateMarker(*date))
        return std::nullopt;
    // A time typed along with the date is dropped.
    return date->datePart();
}

void DateBox::setDate(std::optional<VbDate> date) {
    setText(date && !isNoDateMarker(*date) ? vb::Format(*date, format_) : QString());
}

void DateBox::showCalendar() {
    if (isReadOnly())
        return; // a locked box keeps its date
    // Built on first use and kept for later ones; as a child of the box it is deleted with it.
    if (!calendar_) {
        calendar_ = new QCalendarWidget(this);
        calendar_->setWindowFlags(Qt::Popup);
        calendar_->setGridVisible(true);
        connect(calendar_, &QCalendarWidget::clicked, this, [this](QDate picked) {
            setDate(VbDate::fromDate(picked));
            calendar_->hide();
            setFocus();
        });
    }
    const std::optional<VbDate> shown = isValidEntry() ? date() : std::nullopt;
    // Without a readable date in the box the calendar opens on today.
    calendar_->setSelectedDate(shown ? shown->date() : vb::Date().date());
    calendar_->adjustSize();
    // A pop-up is placed in screen coordinates, so the box's lower left corner has to be mapped to
    // them.
    calendar_->move(mapToGlobal(QPoint(0, height())));
    calendar_->show();
}

void DateBox::focusOutEvent(QFocusEvent* event) {
    // A typed 01/01/1900 reads as no date, so leaving the box empties it.
    if (!isEmpty() && isValidEntry())
        setDate(date());
    // The base class emits editingFinished from here, so its listeners already find the rewritten
    // text.
    QLineEdit::focusOutEvent(event);
}

// ---- NumberBox ----

NumberBox::NumberBox(QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void NumberBox::setFormat(const QString& pattern) {
    format_ = pattern;
}

void NumberBox::setMoneyFormat(const QString& pattern) {
    format_ = pattern;
    // Nothing sets this back: a later setFormat changes the pattern, but the box stays a money
    // box.
    money_ = true;
}

dao::Value NumberBox::value() const {
    const QString typed = text().trimmed();
    if (typed.isEmpty())
        return {};
    if (!vb::IsNumeric(typed))
        vberr::raiseTypeMismatch();
    if (!money_)
        return vb::CDbl(typed);
    // The text has passed IsNumeric by now, so an amount that TypedMoney refuses is reported as an
    // overflow and not as a wrong type.
    const std::optional<Currency> amount = vb::TypedMoney(typed);
    if (!amount)
        vberr::raiseOverflow();
    return amount->toDouble();
}

void NumberBox::setValue(const dao::Value& value) {
    if (value.isNull()) {
        clear();
        return;
    }
    const double number = value.toDouble();
    setText(format_.isEmpty() ? vb::CStr(number) : vb::Format(number, format_));
}

// Repeats the tests of value() before calling it, since an error raised here would come up merely
// from leaving the box.
void NumberBox::focusOutEvent(QFocusEvent* event) {
    // An amount too large to keep stays as typed; reading it says why.
    if (vb::IsNumeric(text().trimmed()) && (!money_ || vb::TypedMoney(text())))
        setValue(value());
    QLineEdit::focusOutEvent(event);
}

// ---- TimeBox ----

TimeBox::TimeBox(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(11);
}

// "930 pm" first tries hour 93, cannot match the rest, and falls back to hour 9 and minute 30; the
// "p" makes it 21:30, shown as "09:30 PM". "9" has no minutes, which read as 0, giving "09:00 AM".
// With a half of the day the hour must be 1 to 12, so "13 pm" and "0 am" are refused.
std::optional<QString> TimeBox::normalise(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*(\d{1,2})(?:[:.]?(\d{2}))?\s*([ap])?\.?\s*m?\.?\s*$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    int hour = m.captured(1).toInt();
    const int minute = m.captured(2).toInt();
    const QString half = m.captured(3).toLower();
    if (minute > 59 || hour > 23 || (!half.isEmpty() && (hour == 0 || hour > 12)))
        return std::nullopt;
    // 12 is the exception in both halves: "12 pm" stays 12 and "12 am" becomes 0.
    if (half == QLatin1String("p") && hour < 12)
        hour += 12;
    else if (half == QLatin1String("a") && hour == 12)
        hour = 0;
    return vb::Format(vb::TimeSerial(hour, minute, 0), QStringLiteral("hh:nn AM/PM"));
}

QString TimeBox::time() const {
    // Tested first because the pattern needs a digit, so a blank text would otherwise raise.
    if (text().trimmed().isEmpty())
        return {};
    const std::optional<QString> time = normalise(text());
    if (!time)
        vberr::raiseTypeMismatch();
    return *time;
}

void TimeBox::setTime(const QString& text) {
    // A stored text that is no time is shown unchanged, and raises only when time() reads it.
    setText(normalise(text).value_or(text));
}

void TimeBox::focusOutEvent(QFocusEvent* event) {
    if (const std::optional<QString> time = normalise(text()))
        setText(*time);
    QLineEdit::focusOutEvent(event);
}

// ---- DataCombo ----

DataCombo::DataCombo(QWidget* parent) : QComboBox(parent) {}

bool DataCombo::setRowSource(const dao::Database& database, const QString& sql,
                             const QString& listField, const QString& boundColumn) {
    clear();
    values_.clear();
    try {
        dao::Recordset rs = database.OpenRecordset(sql, dao::dbOpenSnapshot);
        for (; !rs.isEOF(); rs.MoveNext()) {
            // The value goes in before its item: adding the first item makes it current, and a
            // listener may ask for boundValue at once.
            values_.push_back(rs[boundColumn]);
            addItem(rs[listField].toString());
        }
    } catch (const VbError&) {
        // Rows read before the error are dropped as well, so a half-filled list is never left
        // behind.
        clear();
        values_.clear();
        return false;
    }
    // Undoes the selection that adding the first item made, so nothing counts as chosen.
    setCurrentIndex(-1);
    return true;
}

dao::Value DataCombo::boundValue() const {
    const int index = currentIndex();
    return index < 0 || index >= int(values_.size()) ? dao::Value() : values_[std::size_t(index)];
}

// Comparing the texts too lets a Text "5" find a Long 5. The first match wins among duplicates;
// Null or an unknown value leaves nothing chosen.
void DataCombo::setBoundValue(const dao::Value& value) {
    int found = -1;
    for (std::size_t i = 0; i < values_.size() && found < 0 && !value.isNull(); ++i)
        if (values_[i] == value || values_[i].toString() == value.toString())
            found = int(i);
    setCurrentIndex(found);
}
