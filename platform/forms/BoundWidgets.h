#pragma once

#include "platform/dao/Database.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <optional>
#include <vector>

class QCalendarWidget;

// A date box. An empty box is no date, and so is 01/01/1900, which the
// suite's files use for "no date". Dates show in the display format (a VB
// Format pattern, "Short Date" unless set); a typed date is read in the
// user's date order and shown again in that format on leaving. A text that
// is no date stays as typed, and reading it raises VbError 13, so a save
// refuses it instead of losing it.
class DateBox : public QLineEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);

    void setDisplayFormat(const QString& pattern);
    const QString& displayFormat() const { return format_; }

    std::optional<VbDate> date() const; // raises 13 for a text that is no date
    void setDate(std::optional<VbDate> date);
    bool isEmpty() const { return text().trimmed().isEmpty(); }
    bool isValidEntry() const;

    // The pop-up calendar the button beside the text opens; none while the
    // box is read-only.
    void showCalendar();
    QCalendarWidget* calendar() const { return calendar_; }

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString format_ = QStringLiteral("Short Date");
    QCalendarWidget* calendar_ = nullptr;
};

// A number box: a typed number is read as VB reads it and shown on leaving
// in its Format pattern ("" shows the number as it stands). Empty is Null;
// a text that is no number raises VbError 13 when read. A money box keeps a
// typed amount to the cent (vb::TypedMoney), as it is left and as it is read.
class NumberBox : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberBox(QWidget* parent = nullptr);

    void setFormat(const QString& pattern);
    // Makes the box a money box shown in that pattern.
    void setMoneyFormat(const QString& pattern);
    const QString& format() const { return format_; }
    dao::Value value() const;
    void setValue(const dao::Value& value);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString format_;
    bool money_ = false;
};

// A time box holding times as "hh:mm AM/PM" texts. It takes "9", "9:30",
// "930 pm", "21:30" and shows them as "09:30 PM" on leaving; empty is "".
class TimeBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TimeBox(QWidget* parent = nullptr);

    QString time() const; // raises 13 for a text that is no time
    void setTime(const QString& text);
    // The "hh:mm AM/PM" text of a typed time, nothing when it is no time.
    static std::optional<QString> normalise(const QString& text);

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

// A list filled from another record source: it shows one column (the list
// field) and its value is another (the bound column) of the chosen row.
class DataCombo : public QComboBox {
    Q_OBJECT
public:
    explicit DataCombo(QWidget* parent = nullptr);

    // Reads the rows now; a source that cannot be read leaves the list empty
    // and returns false.
    bool setRowSource(const dao::Database& database, const QString& sql, const QString& listField,
                      const QString& boundColumn);
    dao::Value boundValue() const; // Null when nothing is chosen
    void setBoundValue(const dao::Value& value);

private:
    std::vector<dao::Value> values_; // the bound column, one per item
};

// A label whose caption the window's code sets (an ID, a composed name, an
// import mark). Bound, it shows its field as any label does and, unlike a
// plain label, a caption the code changed is written back to the row.
class BoundLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
};
