// The person tree under initials, the tree click and the search.

#include "programs/health/frmHealth.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/vb/VbError.h"
#include "shared/library/SmallRoutines.h"
#include "shared/template/LetterTree.h"

#include <QLineEdit>

void frmHealth::FillHealthTree() {
    std::vector<TreeNode> nodes;
    try {
        if (HowToDb.isOpen())
            nodes = RecordLetterTree(HowToDb, QStringLiteral("HEALTH"), QStringLiteral("USERNAME"));
    } catch (const VbError&) {
        // An unreadable table shows an empty tree; the load said why.
    }
    TreeView->fill(std::move(nodes));
    if (currentId() != 0)
        SelectTreeNodeByTag(this, QString::number(currentId()));
}

void frmHealth::findPerson(int id) {
    dtaHealth->FindFirst(QStringLiteral("ID=?"), {dao::Value(id)});
}

void frmHealth::TreeView_NodeClick(int node) {
    // A refused save keeps the person and what was typed.
    if (node < 0 || !dtaHealth->UpdateRecord())
        return;
    const int id = TreeView->nodeTag(node).toInt();
    if (id > 0)
        findPerson(id);
}

void frmHealth::cmdAll_Click() {
    FillHealthTree();
}

void frmHealth::txtSearch_Enter() {
    finder_->findFirst(txtSearch->text());
}

void frmHealth::cmdNext_Click() {
    finder_->setText(txtSearch->text());
    finder_->findNext();
}

void frmHealth::cmdPrevious_Click() {
    finder_->setText(txtSearch->text());
    finder_->findPrevious();
}
