#include "shared/library/SmallRoutines.h"

#include "platform/forms/MessageBox.h"
#include "platform/services/MailCompose.h"
#include "platform/vb/Strings.h"
#include "shared/library/SystemUtilities.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <optional>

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

// The first node of a tree for each tag, in tree order (a node, then the
// nodes inside it), so that finding a record's node again takes no walk over
// the nodes. It grows as look-ups walk further, so a look-up never walks past
// its node, and starts again when the tree's nodes or tags change.
class TreeTagIndex final : public QObject {
public:
    explicit TreeTagIndex(QTreeWidget& tree) : QObject(&tree), tree_(tree) {
        setObjectName(QStringLiteral("treeTagIndex"));
        const QAbstractItemModel* model = tree.model();
        const auto drop = [this] { walked_.reset(); };
        connect(model, &QAbstractItemModel::rowsInserted, this, drop);
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, drop);
        connect(model, &QAbstractItemModel::rowsMoved, this, drop);
        connect(model, &QAbstractItemModel::modelReset, this, drop);
        connect(model, &QAbstractItemModel::layoutChanged, this, drop);
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                    if (roles.isEmpty() || roles.contains(TreeTagRole))
                        walked_.reset();
                });
    }

    static TreeTagIndex& of(QTreeWidget& tree) {
        auto* index = dynamic_cast<TreeTagIndex*>(
            tree.findChild<QObject*>(QStringLiteral("treeTagIndex"), Qt::FindDirectChildrenOnly));
        return index ? *index : *new TreeTagIndex(tree);
    }

    // The first node whose tag is the key (case counting).
    QTreeWidgetItem* first(const QString& key) {
        if (!walked_)
            walked_.emplace(tree_);
        if (QTreeWidgetItem* found = walked_->firstTagged.value(key))
            return found;
        for (QTreeWidgetItemIterator& next = walked_->next; *next; ++next) {
            QTreeWidgetItem* node = *next;
            const QString tag = node->data(0, TreeTagRole).toString();
            QTreeWidgetItem*& first = walked_->firstTagged[tag];
            if (first)
                continue;
            first = node;
            if (tag == key) {
                ++next;
                return node;
            }
        }
        return nullptr;
    }

private:
    // The nodes walked so far, by tag, and the next node to walk.
    struct Walk {
        explicit Walk(QTreeWidget& tree) : next(&tree) {}
        QHash<QString, QTreeWidgetItem*> firstTagged;
        QTreeWidgetItemIterator next;
    };

    QTreeWidget& tree_;
    std::optional<Walk> walked_;
};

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
    QTreeWidgetItem* chosen = TreeTagIndex::of(*tree).first(key);
    revealTreeNode(*tree, chosen ? chosen : tree->topLevelItem(0));
}

bool ShowTreeNodeByTag(QTreeWidget* tree, const QString& key) {
    QTreeWidgetItem* found = tree ? TreeTagIndex::of(*tree).first(key) : nullptr;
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
