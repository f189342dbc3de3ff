/*
 * Moves a field's value into a widget and back, choosing the treatment by trying one widget class
 * after another. prepare sets the limits from the field, show puts a value in, and read takes out
 * the value to store. Between the two, the caller keeps what state returned after show and hands
 * it to changed, which tells whether the user or the code altered the widget. The order of the
 * casts matters: DateBox, NumberBox and TimeBox are also QLineEdits, DataCombo is a QComboBox and
 * BoundLabel a QLabel, so a derived class has to be tested before its base.
 */
#include "platform/forms/BoundFields.h"

#include "platform/dao/TableDef.h"
#include "platform/forms/BoundWidgets.h"
#include "platform/forms/EditBoxes.h"
#include "platform/richtext/Rtf.h"
#include "platform/vb/Characters.h"
#include "platform/vb/Format.h"
#include "platform/vb/LineEnds.h"
#include "platform/vb/VbDate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>

namespace boundfields {

namespace {

// A date box bound to a text field: the field holds the date as text.
constexpr const char* kStoresText = "boundStoresText";

// A multi-line text box has no length limit of its own: typing past the
// field's size is undone as it happens, a whole character at a time.
void limitPlainText(QPlainTextEdit* edit, int size) {
    // Kept as a property so that a later call for the same box changes the limit the connected
    // handler reads, without connecting a second handler.
    edit->setProperty("boundMaxLength", size);
    if (edit->property("boundLimitWatched").toBool())
        return;
    edit->setProperty("boundLimitWatched", true);
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit] {
        const int limit = edit->property("boundMaxLength").toInt();
        QString text = edit->toPlainText();
        // Each line end is stored as two characters.
        qsizetype excess = vb::characterCount(text) + text.count(u'\n') - limit;
        // With limit 10, "abcd\nefghij" counts 11 characters plus 1 for its line end, so excess is
        // 2; with the cursor at the end, "j" and then "i" are taken off.
        if (limit <= 0 || excess <= 0)
            return;
        // Removes the one character ending at end and returns where the text before it now ends. A
        // line end lowers excess by 2, as it was counted twice, so excess may finish at -1.
        const auto takeOff = [&text, &excess](qsizetype end) {
            const qsizetype units = vb::unitsBefore(text, end);
            excess -= text[end - 1] == u'\n' ? 2 : 1;
            text.remove(end - units, units);
            return end - units;
        };
        // What was typed or pasted goes first: it lies just before the cursor;
        // a text set whole loses its end.
        qsizetype at = edit->textCursor().position();
        while (excess > 0 && at > 0)
            at = takeOff(at);
        // Reached with excess left only when everything before the cursor is gone. The text cannot
        // run out here: limit is above 0, so an empty text has no excess.
        while (excess > 0)
            takeOff(text.size());
        SayTypingLimit(edit, limit);
        // This emits textChanged again and runs the handler a second time from within; that run
        // finds no excess and returns. It also resets the cursor, which is why the position is put
        // back afterwards.
        edit->setPlainText(text);
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(int(std::min(at, text.size())));
        edit->setTextCursor(cursor);
    });
}

} // namespace

void prepare(QWidget* widget, const dao::FieldRef& field) {
    if (qobject_cast<DateBox*>(widget))
        widget->setProperty(kStoresText, field.Type() == dao::dbText);
    // Only a Text field has a size to keep to; any other type gives 0 and leaves the widget
    // unlimited.
    const int size = field.Type() == dao::dbText ? field.Size() : 0;
    if (size <= 0)
        return;
    // A DateBox or NumberBox matches neither branch and gets no limit, while a TimeBox is limited
    // like a plain text box.
    if (auto* line = qobject_cast<QLineEdit*>(widget);
        line && !qobject_cast<DateBox*>(widget) && !qobject_cast<NumberBox*>(widget))
        LimitFieldCharacters(line, size);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        limitPlainText(plain, size);
}

// Null reaches the text widgets as the empty text, through toString. The date box and the tick box
// test for it first, because toDate and toBool raise VbError 94 on Null.
void show(QWidget* widget, const dao::Value& value) {
    if (auto* box = qobject_cast<DateBox*>(widget)) {
        // A text field's text that is no date shows as it is stored.
        if (value.kind() == dao::Value::Kind::Text && !vb::ParseDate(value.toString()))
            box->setText(value.toString());
        else
            box->setDate(value.isNull() || value.kind() == dao::Value::Kind::Text
                             ? std::optional<VbDate>(vb::ParseDate(value.toString()))
                             : std::optional<VbDate>(value.toDate()));
    } else if (auto* number = qobject_cast<NumberBox*>(widget)) {
        number->setValue(value);
    } else if (auto* time = qobject_cast<TimeBox*>(widget)) {
        time->setTime(value.toString());
    } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        line->setText(value.toString());
        // Setting the text leaves the cursor at its end; moving it back shows the beginning of a
        // text wider than the box.
        line->setCursorPosition(0);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        plain->setPlainText(value.toString());
    } else if (auto* rich = qobject_cast<QTextEdit*>(widget)) {
        rtf::setTextRtf(*rich->document(), value.toString());
        // changed goes by this flag for rich text, so a mark left over from loading would count as
        // an edit.
        rich->document()->setModified(false);
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        check->setChecked(!value.isNull() && value.toBool());
    } else if (auto* list = qobject_cast<DataCombo*>(widget)) {
        list->setBoundValue(value);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        const int index = combo->findText(value.toString(), Qt::MatchFixedString);
        // A fixed list selects the entry that matches without regard to case, or nothing. An
        // editable one takes the stored text itself, and takes it last, since changing the index
        // also changes the edit text.
        combo->setCurrentIndex(combo->isEditable() ? -1 : index);
        if (combo->isEditable())
            combo->setEditText(value.toString());
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setTextFormat(Qt::PlainText); // record text, never markup
        label->setText(value.toString());
    }
}

// Takes the text as it stands and not the parsed value, so a date box holding "abc" can be
// compared without raising. Rich text gives an empty QVariant here, as changed does not use state
// for it.
QVariant state(QWidget* widget) {
    if (auto* label = qobject_cast<BoundLabel*>(widget))
        return label->text();
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return plain->toPlainText();
    if (auto* check = qobject_cast<QCheckBox*>(widget))
        return check->isChecked();
    if (auto* list = qobject_cast<DataCombo*>(widget))
        return list->currentIndex();
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentText();
    return {};
}

bool changed(QWidget* widget, const QVariant& shown) {
    if (isDisplayOnly(widget))
        return false;
    if (auto* rich = qobject_cast<QTextEdit*>(widget))
        return rich->document()->isModified();
    return state(widget) != shown;
}

dao::Value read(QWidget* widget) {
    if (auto* label = qobject_cast<BoundLabel*>(widget))
        return label->text();
    if (auto* box = qobject_cast<DateBox*>(widget)) {
        // An empty box gives an empty text for a text field and Null for a date field; a text that
        // is no date raises here.
        const std::optional<VbDate> date = box->date();
        // Into a text field in the short date form, which the locale reads back.
        if (box->property(kStoresText).toBool())
            return date ? dao::Value(vb::Format(*date, QStringLiteral("Short Date"))) : QString();
        return date ? dao::Value(*date) : dao::Value();
    }
    if (auto* number = qobject_cast<NumberBox*>(widget))
        return number->value();
    if (auto* time = qobject_cast<TimeBox*>(widget))
        return time->time();
    if (auto* line = qobject_cast<QLineEdit*>(widget))
        return line->text();
    // The widget separates lines with a single "\n", while the stored form takes two characters,
    // as limitPlainText counts them.
    if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
        return vb::StoredLineEnds(plain->toPlainText());
    if (auto* rich = qobject_cast<QTextEdit*>(widget))
        return rtf::textRtf(*rich->document());
    // Gives True or False, never Null. As show leaves the box unticked for Null, such a field
    // counts as unchanged until the tick differs.
    if (auto* check = qobject_cast<QCheckBox*>(widget))
        return check->isChecked();
    if (auto* list = qobject_cast<DataCombo*>(widget))
        return list->boundValue();
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        return combo->currentText();
    return {};
}

bool isDisplayOnly(QWidget* widget) {
    return qobject_cast<QLabel*>(widget) != nullptr && !qobject_cast<BoundLabel*>(widget);
}

} // namespace boundfields
