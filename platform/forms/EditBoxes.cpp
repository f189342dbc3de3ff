/*
 * Changes how edit boxes take typing and show focus by attaching helper objects to them instead of
 * subclassing. Event filters swap apostrophes and switch colours, and a validator enforces the
 * character limits. Each helper is a child of the box or of its typing target, so Qt deletes it
 * along with that widget. Both limit setters work on the one validator installed in a line edit,
 * so a later setValidator from elsewhere would drop the limits.
 */
#include "platform/forms/EditBoxes.h"

#include "platform/forms/Twips.h"
#include "platform/vb/Characters.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QToolTip>
#include <QValidator>

#include <algorithm>

namespace {

// The widget that receives the typing: a combo box's line edit.
QWidget* boxTypingTarget(QWidget* box) {
    if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit())
        return combo->lineEdit();
    return box;
}

class BackQuoteTyping final : public QObject {
public:
    using QObject::QObject;

protected:
    // True swallows the original key. The replacement passes through this filter as well, but its
    // text is a back-quote, so it goes on to the box and nothing loops.
    bool eventFilter(QObject* watched, QEvent* event) override {
        return event->type() == QEvent::KeyPress &&
               RetypeApostrophe(watched, *static_cast<QKeyEvent*>(event));
    }
};

class FocusColourWatch final : public QObject {
public:
    FocusColourWatch(QObject* parent, long defaultColour, long editColour)
        : QObject(parent), defaultColour_(defaultColour), editColour_(editColour) {}

protected:
    // Colours the parent, not watched: for an editable combo box the focus events can come from
    // its line edit, while the colour belongs to the whole box.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn)
            SetBackColour(static_cast<QWidget*>(parent()), editColour_);
        else if (event->type() == QEvent::FocusOut)
            SetBackColour(static_cast<QWidget*>(parent()), defaultColour_);
        return QObject::eventFilter(watched, event);
    }

private:
    long defaultColour_;
    long editColour_;
};

// Keeps a line box within its character limits. What an edit brought
// beyond them is taken off just before the cursor, where it was typed or
// pasted, one whole character at a time.
class CharacterLimitValidator final : public QValidator {
public:
    CharacterLimitValidator(QLineEdit* box, const QValidator* own)
        : QValidator(box), box_(box), own_(own) {}

    int windowLimit = 0;
    int fieldLimit = 0;

    // Zero means unlimited, so the smaller value counts only when both are set: 10 and 0 give 10,
    // 10 and 6 give 6.
    int limit() const {
        if (windowLimit > 0 && fieldLimit > 0)
            return std::min(windowLimit, fieldLimit);
        return std::max(windowLimit, fieldLimit);
    }

    State validate(QString& input, int& pos) const override {
        // The box's earlier validator goes first; it may refuse the edit outright or change the
        // text before it is counted.
        const State state = own_ ? own_->validate(input, pos) : Acceptable;
        const int most = limit();
        if (state == Invalid || most <= 0)
            return state;
        qsizetype excess = vb::characterCount(input) - most;
        if (excess <= 0)
            return state;
        // With a limit of 5, "abXYZcd" and the cursor after Z, the excess is 2: from steps back
        // from 5 to 3, YZ goes, and "abXcd" is left with the cursor at 3.
        qsizetype from = pos;
        for (; excess > 0 && from > 0; --excess)
            from -= vb::unitsBefore(input, from);
        input.remove(from, pos - from);
        pos = int(from);
        // The characters before the cursor ran out, so the rest comes off the end.
        if (excess > 0)
            input.truncate(vb::unitsOfCharacters(input, most));
        if (box_->hasFocus()) // typed or pasted, not a text the window set
            SayTypingLimit(box_, most);
        return state;
    }

private:
    QLineEdit* box_;
    // Not owned here; if the earlier validator is deleted, the pointer turns null and validate()
    // treats its verdict as Acceptable.
    QPointer<const QValidator> own_;
};

// The first call wraps the validator the box has; later calls find the wrapper again, so both
// limits meet in one object.
CharacterLimitValidator* characterLimitOf(QLineEdit* box) {
    if (auto* limit =
            dynamic_cast<CharacterLimitValidator*>(const_cast<QValidator*>(box->validator())))
        return limit;
    auto* limit = new CharacterLimitValidator(box, box->validator());
    box->setValidator(limit);
    return limit;
}

} // namespace

bool RetypeApostrophe(QObject* target, const QKeyEvent& key) {
    // Compares the typed text, not the key code, so the keyboard layout does not matter.
    if (key.text() != QLatin1String("'"))
        return false;
    QKeyEvent replaced(QEvent::KeyPress, key.key(), key.modifiers(), QStringLiteral("`"),
                       key.isAutoRepeat(), static_cast<ushort>(key.count()));
    QCoreApplication::sendEvent(target, &replaced);
    return true;
}

void TypeApostrophesAsBackQuotes(QWidget* box) {
    QWidget* target = boxTypingTarget(box);
    target->installEventFilter(new BackQuoteTyping(target));
}

void UseFocusColours(QWidget* box, long defaultColour, long editColour) {
    auto* colours = new FocusColourWatch(box, defaultColour, editColour);
    box->installEventFilter(colours);
    if (QWidget* typing = boxTypingTarget(box); typing != box)
        typing->installEventFilter(colours);
}

void SetBackColour(QWidget* box, long colour) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, colorFromVb(colour));
    palette.setColor(QPalette::Window, colorFromVb(colour));
    box->setPalette(palette);
    // A scroll area shows its content on a separate viewport widget, which gets the palette too.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(box))
        area->viewport()->setPalette(palette);
}

void SayTypingLimit(QWidget* box, int characters) {
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())),
                       QStringLiteral("This box holds at most %1 characters.").arg(characters),
                       box);
}

void LimitCharacters(QLineEdit* box, int characters) {
    characterLimitOf(box)->windowLimit = characters;
}

void LimitFieldCharacters(QLineEdit* box, int characters) {
    characterLimitOf(box)->fieldLimit = characters;
}

int CharacterLimit(const QLineEdit* box) {
    // Only looks, unlike the setters: asking for the limit installs no validator.
    const auto* limit = dynamic_cast<const CharacterLimitValidator*>(box->validator());
    return limit ? limit->limit() : 0;
}
