#include "shared/library/SmallRoutines.h"

#include "platform/forms/MessageBox.h"
#include "platform/services/MailCompose.h"
#include "platform/vb/Strings.h"
#include "shared/library/SystemUtilities.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTreeWidget>

bool EscapeQuestionAsked = false;

namespace {

// Catches Esc while the pending input is let through; other keys pass on.
class EscapeCatcher final : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
            return false;
        seen = true;
        return true;
    }
};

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

// The first node in tree order, the node itself then the nodes inside it,
// whose tag is the key (case counting).
QTreeWidgetItem* firstNodeTagged(QTreeWidgetItem* node, const QString& key) {
    if (node->data(0, TreeTagRole).toString() == key)
        return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (QTreeWidgetItem* found = firstNodeTagged(node->child(i), key))
            return found;
    return nullptr;
}

QTreeWidgetItem* firstTreeNodeTagged(const QTreeWidget& tree, const QString& key) {
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        if (QTreeWidgetItem* found = firstNodeTagged(tree.topLevelItem(i), key))
            return found;
    return nullptr;
}

// Opens the node's parents, selects it and scrolls it into view.
void revealTreeNode(QTreeWidget& tree, QTreeWidgetItem* node) {
    for (QTreeWidgetItem* parent = node->parent(); parent; parent = parent->parent())
        parent->setExpanded(true);
    tree.setCurrentItem(node);
    node->setSelected(true);
    tree.scrollToItem(node);
}

} // namespace

bool EscapePressed(const QString& prompt) {
    EscapeCatcher catcher;
    QCoreApplication::instance()->installEventFilter(&catcher);
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&catcher);
    if (!catcher.seen)
        return false;
    if (prompt.isEmpty())
        return true;
    const int answer = MsgBox(prompt, vbYesNo | vbQuestion);
    EscapeQuestionAsked = true;
    return answer == vbYes;
}

bool FileExists(const QString& path) {
    return !path.isEmpty() && QFileInfo::exists(path);
}

void UndoEdit(QWidget* control) {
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
    auto* tree = form->findChild<QTreeWidget*>(QStringLiteral("TreeView"));
    if (!tree || tree->topLevelItemCount() == 0)
        return;
    QTreeWidgetItem* chosen = firstTreeNodeTagged(*tree, key);
    revealTreeNode(*tree, chosen ? chosen : tree->topLevelItem(0));
}

bool ShowTreeNodeByTag(QTreeWidget* tree, const QString& key) {
    QTreeWidgetItem* found = tree ? firstTreeNodeTagged(*tree, key) : nullptr;
    if (!found)
        return false;
    revealTreeNode(*tree, found);
    tree->scrollToItem(found, QAbstractItemView::PositionAtTop);
    return true;
}

void PrepareForm(QWidget*) {}

QString BlankOutChars(const QString& text, const QString& characters) {
    return ReplaceChars(text, characters, QStringLiteral(" "));
}

QString ReplaceChars(const QString& text, const QString& characters, const QString& replacement) {
    QString result = text;
    if (!replacement.isEmpty()) {
        for (QChar& c : result) {
            if (characters.contains(c))
                c = replacement.front();
        }
    }
    return vb::Trim(result);
}
