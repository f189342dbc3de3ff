/*
 * Gives data-entry boxes their shared behaviour: colours that follow the focus, a typing limit,
 * apostrophes turned into back-quotes and an action on double click. A window registers each box
 * through the chained FieldRules setters, which gather its choices in one Rules record. From then
 * on eventFilter looks that record up for the object an event reaches and acts on it before the
 * box does. The free functions handle the colours, kept in settings as decimal text, and the
 * apostrophes in values waiting to be saved.
 */
#include "shared/template/FieldRules.h"

#include "platform/forms/CommonDialogs.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/EditBoxes.h"
#include "platform/forms/Twips.h"
#include "shared/library/Settings.h"
#include "shared/library/SettingsFailures.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <map>

namespace {

// The characters a typed key leaves in the box besides its own: a selection
// is replaced by the key, so it does not count.
int keptTextLength(const QWidget* box) {
    // A box with 10 characters, 3 of them selected, counts as 7.
    const auto kept = [](const QString& text, const QString& selected) {
        return static_cast<int>(text.size() - selected.size());
    };
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return kept(line->text(), line->selectedText());
    if (const auto* combo = qobject_cast<const QComboBox*>(box))
        return kept(combo->currentText(),
                    combo->lineEdit() ? combo->lineEdit()->selectedText() : QString());
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(box))
        return kept(plain->toPlainText(), plain->textCursor().selectedText());
    if (const auto* rich = qobject_cast<const QTextEdit*>(box))
        return kept(rich->toPlainText(), rich->textCursor().selectedText());
    // Any other kind of widget counts as empty, so a typing limit never refuses a key there.
    return 0;
}

// Whether the key reaches the box as a character, control characters
// included (Enter, Escape), or pastes. Backspace, Delete, the keys that move
// the caret or the focus and the other Ctrl letters (select, copy, cut,
// undo) type nothing.
bool typesCharacter(const QKeyEvent& key) {
    switch (key.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    default:
        break;
    }
    const bool controlLetter = key.modifiers().testFlag(Qt::ControlModifier) &&
                               key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z;
    // Tested before the key's text, because Ctrl with a letter can carry a control character as
    // text and would otherwise count as typing.
    if (controlLetter)
        return key.matches(QKeySequence::Paste);
    return !key.text().isEmpty();
}

// A box keeps its edit colour while a list of its own or another window
// takes the keyboard for a while: it has not been left.
bool leavesTheBox(const QFocusEvent& event) {
    return event.reason() != Qt::PopupFocusReason && event.reason() != Qt::ActiveWindowFocusReason;
}

} // namespace

void BackQuotePendingTexts(DataControl& data) {
    // The loop walks a copy of the pending values, so setting one inside it cannot disturb the
    // iteration. Values that are not text, or hold no apostrophe, are left alone; "it's" becomes
    // "it`s".
    for (const auto& [field, value] : std::map<int, dao::Value>(data.pendingValues()))
        if (value.kind() == dao::Value::Kind::Text && value.toString().contains(QLatin1Char('\'')))
            data.setPendingValue(
                field, QString(value.toString()).replace(QLatin1Char('\''), QLatin1Char('`')));
}

// Accepts 0 to 16777215 (0xFFFFFF), spaces around the number allowed. Empty text, other text, "-1"
// and "16777216" all give defaultColour.
long ColourSettingValue(const QString& decimalText, long defaultColour) {
    bool ok = false;
    const long value = decimalText.trimmed().toLong(&ok);
    return ok && value >= 0 && value <= 0xFFFFFF ? value : defaultColour;
}

FieldRules::FieldRules(QObject* parent, const QString& defaultColour, const QString& editColour)
    : QObject(parent), defaultColour_(defaultColour), editColour_(editColour) {}

// Finds the box's rules or starts them, so several setters called for one box add to the same
// record. An editable combo box must have its line edit before the first call: later calls return
// early and watch nothing new.
FieldRules::Rules& FieldRules::rulesOf(QWidget* box) {
    if (Rules* known = watched_.value(box))
        return *known;
    rules_.push_back(std::make_unique<Rules>());
    Rules* rules = rules_.back().get();
    rules->box = box;
    // Keys typed in an editable combo box go to its line edit, and mouse events in a scrolling
    // text box go to its viewport, so these inner widgets are watched under the same rules.
    QList<QObject*> receivers{box};
    if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit())
        receivers << combo->lineEdit();
    if (auto* area = qobject_cast<QAbstractScrollArea*>(box))
        receivers << area->viewport();
    for (QObject* receiver : receivers) {
        watched_.insert(receiver, rules);
        receiver->installEventFilter(this);
        // Drops the entry with its object, so a new object at the same address does not inherit
        // the old rules.
        connect(receiver, &QObject::destroyed, this,
                [this](QObject* gone) { watched_.remove(gone); });
    }
    return *rules;
}

FieldRules& FieldRules::focusColours(QWidget* box) {
    rulesOf(box).focusColours = true;
    return *this;
}

FieldRules& FieldRules::backQuotes(QWidget* box) {
    rulesOf(box).backQuotes = true;
    return *this;
}

// A limit of 0 or less means no limit.
FieldRules& FieldRules::typingLimit(QWidget* box, int characters) {
    rulesOf(box).limit = characters;
    return *this;
}

FieldRules& FieldRules::onDoubleClick(QWidget* box, std::function<void()> action) {
    rulesOf(box).doubleClick = std::move(action);
    return *this;
}

// The event must be a key event, as the cast is unchecked. With a limit of 5, a box holding 5
// characters refuses a letter, but takes it when 2 of them are selected (3 kept).
bool FieldRules::refusesKey(const Rules& rules, const QEvent* event) const {
    const auto& key = *static_cast<const QKeyEvent*>(event);
    return rules.limit > 0 && typesCharacter(key) && keptTextLength(rules.box) >= rules.limit;
}

// Returning true keeps the event from the box; false lets the box handle it as well, as after a
// focus change or a double click.
bool FieldRules::eventFilter(QObject* watched, QEvent* event) {
    const Rules* rules = watched_.value(watched);
    if (!rules)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        if (rules->focusColours)
            SetBackColour(rules->box, ColourSettingValue(editColour_, DefaultEditColour));
        break;
    case QEvent::FocusOut:
        if (rules->focusColours && leavesTheBox(*static_cast<QFocusEvent*>(event)))
            SetBackColour(rules->box, ColourSettingValue(defaultColour_, DefaultBackColour));
        break;
    case QEvent::KeyPress:
        // The length is tested before the apostrophe is retyped, so a
        // back-quote at the limit is refused like any other key.
        if (refusesKey(*rules, event)) {
            SayTypingLimit(rules->box, rules->limit);
            return true;
        }
        if (rules->backQuotes && RetypeApostrophe(watched, *static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::MouseButtonDblClick:
        if (rules->doubleClick)
            rules->doubleClick();
        break;
    default:
        break;
    }
    return false;
}

void SetAreaBackColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
    // Qt does not paint a child widget's Window colour by itself unless its background is filled
    // automatically.
    if (role == QPalette::Window)
        widget->setAutoFillBackground(true);
}

void SetBoxColours(QWidget* box, const QString& back, long backDefault, long text) {
    SetAreaBackColour(box, QPalette::Base, colorFromVb(ColourSettingValue(back, backDefault)));
    // Read again after the background is set; a palette copied earlier would put the old
    // background back.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, colorFromVb(text));
    box->setPalette(palette);
}

// Cancelling returns false and leaves both window and setting as they were. True means a colour
// was chosen, whatever the outcome of saving it.
bool ChooseWindowColour(QWidget& window, const QString& settingKey) {
    CommonDialog dialog;
    dialog.Flags = 259; // full dialog, any colour, the current one chosen
    dialog.Color = vbFromColor(window.palette().color(QPalette::Window));
    if (!dialog.ShowColor())
        return false;
    SetAreaBackColour(&window, QPalette::Window, colorFromVb(dialog.Color));
    SettingsSaved(WriteSetting(settingKey, QString::number(dialog.Color)), window.windowTitle());
    return true;
}
