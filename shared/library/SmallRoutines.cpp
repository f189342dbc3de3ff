/*
 * Small helpers for forms: an Esc check for long loops, reading, undoing and clearing edit
 * controls, finding tree nodes by tag, and cleaning text. The control helpers take a plain QWidget
 * and find its real type by casts, so one call serves several kinds of box. The only state kept
 * between calls is EscapeQuestionAsked, which is set here and never reset here.
 */
#include "shared/library/SmallRoutines.h"

#include "platform/forms/FlatTreeView.h"
#include "platform/forms/MessageBox.h"
#include "platform/services/MailCompose.h"
#include "platform/vb/Strings.h"
#include "shared/library/SystemUtilities.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>

bool EscapeQuestionAsked = false;

namespace {

// Catches Esc while the pending input is let through; other keys pass on.
class EscapeCatcher final : public QObject {
public:
    bool seen = false;

protected:
    // Returning true swallows the Esc press, so no window acts on it as well; false lets the event
    // go on to its receiver.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        seen = true;
        return true;
    }
};

// Tries the known edit types in turn and falls back to the "text" property for others. The control
// must not be null, as the fallback dereferences it.
QString controlText(const QWidget* control) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(control))
        return combo->currentText();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(control))
        return plain->toPlainText();
    if (const auto* rich = qobject_cast<const QTextEdit*>(control))
        return rich->toPlainText();
    return control->property("text").toString();
}

bool hasControlCharacters(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

// Event handlers run inside this call, so a calling loop must expect its windows and data to
// change meanwhile.
bool EscapePressed(const QString& prompt) {
    EscapeCatcher catcher;
    // The filter covers just this one round of events; once removed, Esc works normally again,
    // including in the question box below.
    QCoreApplication::instance()->installEventFilter(&catcher);
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&catcher);
    if (!catcher.seen)
        return false;
    if (prompt.isEmpty())
        return true;
    const int answer = MsgBox(prompt, vbYesNo | vbQuestion);
    // Set after either answer, so it records that the question was put, not that the user said
    // Yes.
    EscapeQuestionAsked = true;
    return answer == vbYes;
}

bool FileExists(const QString& path) {
    return !path.isEmpty() && QFileInfo::exists(path);
}

void UndoEdit(QWidget* control) {
    // A combo box that is not editable has no line edit; it fails the remaining casts too, and
    // nothing happens.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->undo();
    else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        combo->lineEdit()->undo();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->undo();
    else if (auto* rich = qobject_cast<QTextEdit*>(control))
        rich->undo();
}

void OpenMailTo(QWidget* control) {
    const QString address = controlText(control);
    // Text that fails the test is dropped without a message.
    if (!address.contains('@') || hasControlCharacters(address))
        return;
    MailDraft draft;
    draft.to << address;
    SendToMailProgram(draft);
}

QString ShortPathName(const QString& path) {
    return FileExists(path) ? path : QString();
}

void ClearFormFields(QWidget* form) {
    // An editable combo box holds a QLineEdit child of its own; it is skipped here because the
    // combo loop below clears it.
    for (QLineEdit* edit : form->findChildren<QLineEdit*>()) {
        if (!qobject_cast<QComboBox*>(edit->parentWidget()))
            edit->clear();
    }
    for (QPlainTextEdit* edit : form->findChildren<QPlainTextEdit*>())
        edit->clear();
    for (QComboBox* combo : form->findChildren<QComboBox*>()) {
        if (combo->isEditable())
            combo->setEditText(QString());
        else
            combo->setCurrentIndex(-1);
    }
}

void SelectTreeNodeByTag(QWidget* form, const QString& key) {
    auto* tree = form->findChild<FlatTreeView*>(QStringLiteral("TreeView"));
    if (!tree || tree->nodeCount() == 0)
        return;
    // A negative result for "not found" is raised to 0, the first node; the empty-tree test above
    // keeps that index valid.
    tree->revealNode(std::max(tree->firstNodeTagged(key), 0));
}

bool ShowTreeNodeByTag(FlatTreeView* tree, const QString& key) {
    // A null tree is treated like a missing key.
    const int found = tree ? tree->firstNodeTagged(key) : -1;
    if (found < 0)
        return false;
    tree->revealNode(found);
    tree->scrollNodeToTop(found);
    return true;
}

void PrepareForm(QWidget*) {}

QString BlankOutChars(const QString& text, const QString& characters) {
    return ReplaceChars(text, characters, QStringLiteral(" "));
}

QString ReplaceChars(const QString& text, const QString& characters, const QString& replacement) {
    QString result = text;
    if (!replacement.isEmpty()) {
        // One character replaces one character: "it's" with set "'" and replacement "`" becomes
        // "it`s". Just the front of a longer replacement is used.
        for (QChar& c : result) {
            if (characters.contains(c))
                c = replacement.front();
        }
    }
    return vb::Trim(result);
}

// Version "2.10.3" gives 2; an empty version gives 0, as toInt does for text that is no number.
QString ProductTitle() {
    const int major =
        QCoreApplication::applicationVersion().section(QLatin1Char('.'), 0, 0).toInt();
    return QGuiApplication::applicationDisplayName() + QLatin1Char(' ') + QString::number(major);
}
