#include "platform/forms/EditBoxes.h"

#include "platform/forms/Twips.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolTip>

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

} // namespace

bool RetypeApostrophe(QObject* target, const QKeyEvent& key) {
    if (key.text() != QLatin1String("'"))
        return false;
    QKeyEvent replaced(QEvent::KeyPress, key.key(), key.modifiers(), QStringLiteral("`"),
                       key.isAutoRepeat(), static_cast<ushort>(key.count()));
    QCoreApplication::sendEvent(target, &replaced);
    return true;
}

void TypeApostrophesAsBackQuotes(QWidget* box) {
    // An editable combo box takes the keys itself and hands them to its line
    // edit directly; a line edit with the focus takes them itself.
    auto* typing = new BackQuoteTyping(box);
    box->installEventFilter(typing);
    if (QWidget* target = boxTypingTarget(box); target != box)
        target->installEventFilter(typing);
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
    if (auto* area = qobject_cast<QAbstractScrollArea*>(box))
        area->viewport()->setPalette(palette);
}

void SayTypingLimit(QWidget* box, int characters) {
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())),
                       QStringLiteral("This box holds at most %1 characters.").arg(characters),
                       box);
}
