/*
 * Keeps, for each rich-text box, a list of whole-document snapshots with a 1-based position in it,
 * and moves the box along that list. SaveUndoSnapshot records the present content; UndoRichText
 * and RedoRichText shift the position by one and load the snapshot found there. Afterwards the
 * window's Undo and Redo buttons are set to match the position.
 */
#include "shared/library/RichTextUndo.h"

#include "platform/richtext/Rtf.h"
#include "shared/library/RichTextToolbar.h"

#include <QApplication>
#include <QTextEdit>

namespace {

constexpr int kUndoButton = 6;
constexpr int kRedoButton = 7;

void setButtonEnabled(QWidget* window, int index, bool enabled) {
    if (QAction* button = toolbarButton(window, index))
        button->setEnabled(enabled);
}

void showHistoryState(QWidget* window, const RichTextUndoHistory& history) {
    setButtonEnabled(window, kUndoButton, history.canUndo());
    setButtonEnabled(window, kRedoButton, history.canRedo());
}

// Loads a snapshot with the box's screen updates held, so it does not flicker.
void load(QTextEdit& box, const RichTextUndoHistory::Snapshot& snapshot) {
    box.setUpdatesEnabled(false);
    rtf::read(snapshot.rtf, *box.document());
    QTextCursor cursor(box.document());
    // The count includes the document's closing paragraph mark, so the last valid caret place is
    // one less: a caret recorded at 12 lands at 9 when the loaded text counts 10.
    cursor.setPosition(std::clamp(snapshot.selStart, 0, box.document()->characterCount() - 1));
    box.setTextCursor(cursor);
    box.setUpdatesEnabled(true);
}

void step(QWidget* window, bool back) {
    QTextEdit* box = activeRichTextBox();
    if (!box)
        return;
    RichTextUndoHistory& history = RichTextUndoHistory::of(*box);
    if (const auto* snapshot = back ? history.stepBack() : history.stepForward())
        load(*box, *snapshot);
    showHistoryState(window, history);
}

} // namespace

RichTextUndoHistory& RichTextUndoHistory::of(QTextEdit& box) {
    // The history is a child of its box, so it is deleted with the box, and ClearUndoHistory finds
    // it by searching the window.
    auto* history = box.findChild<RichTextUndoHistory*>(QString(), Qt::FindDirectChildrenOnly);
    if (!history)
        history = new RichTextUndoHistory(&box);
    return *history;
}

void RichTextUndoHistory::record(Snapshot snapshot) {
    // With five snapshots and position 3, the last two go and the new one becomes the fourth, so
    // nothing is left to redo.
    snapshots_.resize(position_);
    snapshots_.push_back(std::move(snapshot));
    if (count() > kMaxSnapshots)
        snapshots_.erase(snapshots_.begin());
    // Taken after the trim, so a 501st snapshot leaves the position at 500, not past the end.
    position_ = count();
}

const RichTextUndoHistory::Snapshot* RichTextUndoHistory::stepBack() {
    if (!canUndo())
        return nullptr;
    --position_;
    // Points into the vector, so it holds only until the next record or clear.
    return &snapshots_[position_ - 1];
}

const RichTextUndoHistory::Snapshot* RichTextUndoHistory::stepForward() {
    if (!canRedo())
        return nullptr;
    ++position_;
    return &snapshots_[position_ - 1];
}

void RichTextUndoHistory::clear() {
    snapshots_.clear();
    position_ = 0;
}

void SaveUndoSnapshot(QWidget* window, QWidget* control) {
    QTextEdit* box = control ? richTextBox(control) : activeRichTextBox();
    if (!box)
        return;
    RichTextUndoHistory& history = RichTextUndoHistory::of(*box);
    history.record({rtf::write(*box->document()), box->textCursor().position()});
    showHistoryState(window, history);
}

void UndoRichText(QWidget* window) {
    step(window, true);
}

void RedoRichText(QWidget* window) {
    step(window, false);
}

void ClearUndoHistory(QWidget* window) {
    if (!window)
        return;
    for (RichTextUndoHistory* history : window->findChildren<RichTextUndoHistory*>())
        history->clear();
    setButtonEnabled(window, kUndoButton, false);
    setButtonEnabled(window, kRedoButton, false);
}
