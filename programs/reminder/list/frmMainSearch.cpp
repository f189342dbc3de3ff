// The status bar's search box: search as you type, find next and previous,
// and Enter to take the found record.

#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/FlatTreeView.h"
#include "platform/vb/Strings.h"
#include "platform/vb/VbError.h"
#include "programs/reminder/HubState.h"
#include "programs/reminder/frmMain.h"
#include "programs/reminder/list/RecordSearch.h"
#include "shared/library/SmallRoutines.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The box's keys and focus, passed on to the window's handlers.
class SearchBoxEvents : public QObject {
public:
    // The box becomes the parent and so deletes this filter with itself. The window is only
    // pointed to and must outlive the box.
    SearchBoxEvents(QLineEdit* box, frmMain* window) : QObject(box), window_(window) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            window_->txtSearch_GotFocus();
        } else if (event->type() == QEvent::KeyRelease) {
            // Handled on release, when the box has already taken in the key, so the handler reads
            // the new text.
            window_->txtSearch_KeyUp(static_cast<QKeyEvent*>(event)->key());
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // The main and the keypad Enter are different Qt keys; both go on as character code
            // 13.
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                window_->txtSearch_KeyPress(13);
        }
        // Nothing is swallowed, so the box still edits its text and moves its cursor as usual.
        return false;
    }

private:
    frmMain* window_;
};

} // namespace

void frmMain::buildSearchBox() {
    // Set before textChanged is connected below, so the prompt does not start a search for itself.
    txtSearch->setText(QStringLiteral(" enter search text"));
    // Scoped to the box, so that its tool tip keeps the tip's own colours.
    txtSearch->setStyleSheet(QStringLiteral("QLineEdit { color: #C0C0C0; background: #FFFFFF; }"));
    txtSearch->setToolTip(QStringLiteral(" Enter your Search Criteria Press ENTER to Edit "));
    cmdSearchPrevious->setToolTip(QStringLiteral(" Find Previous "));
    cmdSearchNext->setToolTip(QStringLiteral(" Find Next "));
    // Both buttons stay off until txtSearch_KeyUp finds text to search for.
    cmdSearchPrevious->setEnabled(false);
    cmdSearchNext->setEnabled(false);
    connect(txtSearch, &QLineEdit::textChanged, this, &frmMain::txtSearch_Change);
    connect(cmdSearchNext, &QToolButton::clicked, this, &frmMain::cmdSearchNext_Click);
    connect(cmdSearchPrevious, &QToolButton::clicked, this, &frmMain::cmdSearchPrevious_Click);
    new SearchBoxEvents(txtSearch, this);
}

// Runs on each change of the text, by typing or by code. The reminder views search the rows of lv,
// the others the data control's records.
void frmMain::txtSearch_Change() {
    if (IsReminderListView(CurrentCategory))
        selectListMatch();
    else
        findSearchMatch(SearchStep::First);
}

void frmMain::txtSearch_GotFocus() {
    // Clearing a box that holds text fires textChanged, so txtSearch_Change runs once with an
    // empty text.
    txtSearch->clear();
    txtSearch->setStyleSheet(QStringLiteral("QLineEdit { color: #000000; background: #FFFF00; }"));
}

void frmMain::txtSearch_KeyUp(int key) {
    // The arrow keys call the handlers directly, so they work even while the buttons are disabled.
    if (key == Qt::Key_Right) {
        cmdSearchNext_Click();
    } else if (key == Qt::Key_Left) {
        cmdSearchPrevious_Click();
    } else if (!txtSearch->text().isEmpty()) {
        // A text of blanks alone turns both buttons off.
        const bool searchable = !txtSearch->text().trimmed().isEmpty();
        cmdSearchNext->setEnabled(searchable);
        cmdSearchPrevious->setEnabled(searchable);
    }
}

void frmMain::txtSearch_KeyPress(int keyAscii) {
    // Enter acts as a click on the tree, where findSearchMatch has moved to the found record; the
    // reminder views ignore it.
    if (keyAscii == 13 && !IsReminderListView(CurrentCategory))
        TreeView_Click();
}

void frmMain::cmdSearchNext_Click() {
    findSearchMatch(SearchStep::Next);
}

void frmMain::cmdSearchPrevious_Click() {
    findSearchMatch(SearchStep::Previous);
}

void frmMain::ShowFoundTreeNode(const QString& key) {
    ShowTreeNodeByTag(TreeView, key);
}

void frmMain::selectListMatch() {
    // Apostrophes compare as the back-quotes the stored texts hold.
    const QString pattern = SearchPattern(txtSearch->text());
    try {
        // The first matching row from the top wins. Without a match the earlier selection stays.
        for (int i = 0; i < lv->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = lv->topLevelItem(i);
            if (vb::Like(row->text(2).toUpper().replace(u'\'', u'`'), pattern)) {
                // Selected quietly: the list's click handling does not run.
                lv->setCurrentItem(row);
                lv->scrollToItem(row);
                return;
            }
        }
    } catch (const VbError&) {
        // A text that is no valid pattern (an unclosed "[") selects nothing.
    }
}

void frmMain::findSearchMatch(SearchStep step) {
    // A category without a search entry, or a closed data control, ends the search with nothing
    // moved.
    const SearchCategory* category = FindSearchCategory(CurrentCategory);
    if (!category || !dtaData->isOpen())
        return;
    QString criteria = SearchCriteria(*category);
    dao::Params params = SearchParams(*category, txtSearch->text());
    if (category->code == QLatin1String("W")) {
        // The list masks the passwords, so the match is made on the table.
        criteria = passwordMatchCriteria(criteria, params);
        // The criteria now carry the IDs themselves, so no placeholder is left for these values.
        params.clear();
        if (criteria.isEmpty())
            return;
    }
    // First starts the search afresh, while Next and Previous go on from the current record.
    const bool found = step == SearchStep::First  ? dtaData->FindFirst(criteria, params)
                       : step == SearchStep::Next ? dtaData->FindNext(criteria, params)
                                                  : dtaData->FindPrevious(criteria, params);
    // The tree finds its node by letter and number: "Y" and ID 15 give "Y15". Categories without a
    // letter move the data control alone.
    if (found && !category->tagLetter.isEmpty())
        ShowFoundTreeNode(category->tagLetter + dtaData->Recordset()["ID"].toString());
}

QString frmMain::passwordMatchCriteria(const QString& criteria, const dao::Params& params) {
    // The user name must come first, because its placeholder stands before those of the criteria
    // in the SQL.
    dao::Params userAndPatterns{dao::Value(CurrentUserName)};
    userAndPatterns.insert(userAndPatterns.end(), params.begin(), params.end());
    QStringList ids;
    try {
        // The brackets around the criteria keep an OR inside them from reaching past the user
        // condition to other users' rows.
        dao::Recordset rows = dtaData->Database().OpenRecordset(
            QStringLiteral("SELECT [ID] FROM [PASSWORDS] WHERE [USERSNAME]=? AND (%1)")
                .arg(criteria),
            dao::dbOpenSnapshot, userAndPatterns);
        for (; !rows.isEOF(); rows.MoveNext())
            ids << QString::number(rows["ID"].toLong());
    } catch (const std::exception&) {
        return {}; // an invalid pattern matches nothing
    }
    // IDs 4 and 9 give "[ID] IN (4,9)". No IDs give an empty text, on which findSearchMatch stops,
    // since "IN ()" would not be valid SQL.
    return ids.isEmpty() ? QString() : QStringLiteral("[ID] IN (%1)").arg(ids.join(u','));
}
